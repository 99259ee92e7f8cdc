# Runs one simulator script and compares its answers with the "#> " lines in it.
# Usage: cmake -DSIM=<orbovarn-sim> -DSCRIPT=<file.sim> -P run_script.cmake
file(STRINGS "${SCRIPT}" lines ENCODING UTF-8)
set(expected "")
set(status 0)
foreach(line IN LISTS lines)
  if(line MATCHES "^#> ?(.*)$")
    string(APPEND expected "${CMAKE_MATCH_1}\n")
  elseif(line STREQUAL "#>")
    string(APPEND expected "\n")
  elseif(line MATCHES "^#! status ([0-9]+)")
    set(status "${CMAKE_MATCH_1}")
  endif()
endforeach()

execute_process(COMMAND "${SIM}" INPUT_FILE "${SCRIPT}" OUTPUT_VARIABLE actual ERROR_VARIABLE errors
                RESULT_VARIABLE result)
if(NOT result STREQUAL status)
  message(FATAL_ERROR "exit status ${result}, expected ${status}\nstderr:\n${errors}")
endif()
if(NOT actual STREQUAL expected)
  message(FATAL_ERROR "answers differ\n--- expected\n${expected}--- actual\n${actual}--- stderr\n${errors}")
endif()
