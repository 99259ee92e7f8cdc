# Layers the build enforces: each folder of the game is one library whose
# files are reached only through its own include root, a folder in the build
# that holds a link to each of the layer's files and to nothing else:
#   <build>/include/<target>/ui/platform.h  ->  <source>/ui/platform.h
# The layer's sources are compiled from there as well. So "ui/platform.h"
# resolves in the layer itself and in whatever links it, while
#  - a header of a layer that is not linked does not exist,
#  - a folder nested in a layer's folder (frontend/sdl in frontend/) is a layer
#    of its own, with its own root, and is not found through the parent's, and
#  - "../" from a layer's file leads into its root, where nothing else lies:
# an include that runs back up a layer, into a nested one or out of the
# layer's folder fails to compile.
#
#   orbovarn_layer(<target> SOURCES <file>... [HEADERS <file>...]
#                  [DEPENDS <target>...] [PRIVATE_DEPENDS <target>...])
#
# The folder is the one of the calling CMakeLists.txt, and its includes are
# spelled from the top of the tree. A frontend and its backends call it the
# same way, e.g. in frontend/sdl/CMakeLists.txt:
#   orbovarn_layer(orbovarn_sdl SOURCES window.cpp ... DEPENDS orbovarn_frontend SDL2::SDL2)
# and then include "frontend/sdl/window.h". HEADERS name the layer's headers
# where two layers share a folder; by default a layer has every .h file of its
# folder that no layer before it in the same folder named. Sources generated
# in the build folder are compiled where they are.
function(orbovarn_layer target)
  cmake_parse_arguments(ARG "" "" "SOURCES;HEADERS;DEPENDS;PRIVATE_DEPENDS" ${ARGN})
  file(RELATIVE_PATH folder "${PROJECT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}")
  set(root "${CMAKE_BINARY_DIR}/include/${target}")
  set(mirror "${root}/${folder}")
  if(IS_SYMLINK "${mirror}")
    file(REMOVE "${mirror}")  # a build folder whose roots linked whole folders
  endif()
  file(MAKE_DIRECTORY "${mirror}")

  get_property(claimed DIRECTORY PROPERTY ORBOVARN_LAYER_HEADERS)
  if(NOT ARG_HEADERS)
    file(GLOB ARG_HEADERS CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    if(claimed)
      list(REMOVE_ITEM ARG_HEADERS ${claimed})
    endif()
  endif()
  set_property(DIRECTORY APPEND PROPERTY ORBOVARN_LAYER_HEADERS ${ARG_HEADERS})
  set(sources "")
  set(linked "")
  foreach(file IN LISTS ARG_SOURCES ARG_HEADERS)
    if(IS_ABSOLUTE "${file}")
      list(APPEND sources "${file}")
      continue()
    endif()
    if(file MATCHES "/")
      message(FATAL_ERROR "${target}: ${file} is not in ${folder}/; a nested folder is a layer of its own")
    endif()
    set(link "${mirror}/${file}")
    if(IS_SYMLINK "${link}")
      file(READ_SYMLINK "${link}" points_to)
      if(NOT points_to STREQUAL "${CMAKE_CURRENT_SOURCE_DIR}/${file}")
        file(REMOVE "${link}")  # a build folder reused for another checkout
      endif()
    endif()
    if(NOT IS_SYMLINK "${link}")
      file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}/${file}" "${link}" SYMBOLIC)
    endif()
    list(APPEND linked "${link}")
    if(file IN_LIST ARG_SOURCES)
      list(APPEND sources "${link}")
    endif()
  endforeach()
  # Links to files the layer no longer has.
  file(GLOB present LIST_DIRECTORIES true "${mirror}/*")
  foreach(entry IN LISTS present)
    if(IS_SYMLINK "${entry}" AND NOT entry IN_LIST linked)
      file(REMOVE "${entry}")
    endif()
  endforeach()

  add_library(${target} STATIC ${sources})
  # Where its files are compiled from, for the build checks' probes.
  set_target_properties(${target} PROPERTIES ORBOVARN_LAYER_FOLDER "${mirror}")
  target_include_directories(${target} PUBLIC "${root}")
  target_compile_features(${target} PUBLIC cxx_std_20)
  target_link_libraries(${target} PUBLIC ${ARG_DEPENDS} PRIVATE ${ARG_PRIVATE_DEPENDS})
endfunction()
