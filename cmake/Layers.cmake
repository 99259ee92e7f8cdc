# Layers the build enforces: each folder of the game is one library whose
# headers are reached only through its own include root, a folder in the build
# that holds a single link to the sources:
#   <build>/include/<target>/ui  ->  <source>/ui
# So "ui/platform.h" resolves in the layer itself and in whatever links it,
# while a header of a layer that is not linked does not exist: an include that
# runs back up a layer fails to compile.
#
#   orbovarn_layer(<target> SOURCES <file>... [DEPENDS <target>...] [PRIVATE_DEPENDS <target>...])
#
# The folder is the one of the calling CMakeLists.txt, and its includes are
# spelled from the top of the tree. A frontend and its backends call it the
# same way, e.g. in frontend/sdl/CMakeLists.txt:
#   orbovarn_layer(orbovarn_sdl SOURCES canvas.cpp ... DEPENDS orbovarn_frontend SDL2::SDL2)
# and then include "frontend/sdl/canvas.h".
function(orbovarn_layer target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  get_filename_component(parent "${root}/${folder}" DIRECTORY)
  file(MAKE_DIRECTORY "${parent}")
  set(link "${root}/${folder}")
  if(IS_SYMLINK "${link}")
    file(READ_SYMLINK "${link}" points_to)
    if(NOT points_to STREQUAL CMAKE_CURRENT_SOURCE_DIR)
      file(REMOVE "${link}")  # a build folder reused for another checkout
    endif()
  endif()
  if(NOT IS_SYMLINK "${link}")
    file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${link}" SYMBOLIC)
  endif()

  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC "${root}")
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()
