# Runs COMMAND (a list) and passes when it fails with status 1 and its output holds each of SAYS (a list).
#   cmake -DCOMMAND="prog;arg" -DSAYS="first;second" -P fails_saying.cmake
execute_process(COMMAND ${COMMAND} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT status EQUAL 1)
  message(FATAL_ERROR "status ${status}, not 1:\n${out}${err}")
endif()
foreach(said IN LISTS SAYS)
  string(FIND "${out}${err}" "${said}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "it does not say \"${said}\":\n${out}${err}")
  endif()
endforeach()
