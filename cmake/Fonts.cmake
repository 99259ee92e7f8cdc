# Finds the free font files the game embeds, through fontconfig at configure
# time, so the build works wherever the fonts are installed.

# Each face: the file name the game looks it up by, the fontconfig pattern that
# names it, and the Debian package that installs it.
set(ORBOVARN_FONT_FACES
    "DejaVuSans.ttf|DejaVu Sans:style=Book|fonts-dejavu-core"
    "DejaVuSans-Bold.ttf|DejaVu Sans:style=Bold|fonts-dejavu-core"
    "DejaVuSans-Oblique.ttf|DejaVu Sans:style=Oblique|fonts-dejavu-extra"
    "DejaVuSans-BoldOblique.ttf|DejaVu Sans:style=Bold Oblique|fonts-dejavu-extra"
    "LiberationSans-Regular.ttf|Liberation Sans:style=Regular|fonts-liberation2"
    "LiberationSans-Bold.ttf|Liberation Sans:style=Bold|fonts-liberation2"
    "LiberationSans-Italic.ttf|Liberation Sans:style=Italic|fonts-liberation2"
    "LiberationSans-BoldItalic.ttf|Liberation Sans:style=Bold Italic|fonts-liberation2"
    "LiberationSerif-Regular.ttf|Liberation Serif:style=Regular|fonts-liberation2"
    "LiberationSerif-Bold.ttf|Liberation Serif:style=Bold|fonts-liberation2"
    "LiberationSerif-Italic.ttf|Liberation Serif:style=Italic|fonts-liberation2"
    "LiberationSerif-BoldItalic.ttf|Liberation Serif:style=Bold Italic|fonts-liberation2"
    "URWGothic-Book.otf|URW Gothic:style=Book|fonts-urw-base35"
    "URWGothic-Demi.otf|URW Gothic:style=Demi|fonts-urw-base35"
    "URWGothic-BookOblique.otf|URW Gothic:style=Book Oblique|fonts-urw-base35"
    "URWGothic-DemiOblique.otf|URW Gothic:style=Demi Oblique|fonts-urw-base35"
    "Z003-MediumItalic.otf|Z003:style=Medium Italic|fonts-urw-base35")

# Sets OUT_VAR to the paths of all the faces above, in that order. fontconfig
# answers every pattern with its nearest face, so a missing font shows up as a
# file of another name; that stops the configure step naming the package.
function(orbovarn_find_fonts OUT_VAR)
  find_program(ORBOVARN_FC_MATCH fc-match)
  if(NOT ORBOVARN_FC_MATCH)
    message(FATAL_ERROR "fc-match not found: install the Debian package fontconfig (tools/install-deps.sh)")
  endif()
  set(paths "")
  foreach(face IN LISTS ORBOVARN_FONT_FACES)
    string(REPLACE "|" ";" fields "${face}")
    list(GET fields 0 name)
    list(GET fields 1 pattern)
    list(GET fields 2 package)
    execute_process(COMMAND "${ORBOVARN_FC_MATCH}" --format=%{file} "${pattern}"
                    OUTPUT_VARIABLE path RESULT_VARIABLE failed ERROR_QUIET)
    get_filename_component(found "${path}" NAME)
    if(failed OR NOT found STREQUAL name OR NOT EXISTS "${path}")
      message(FATAL_ERROR "font ${name} (\"${pattern}\") not found by fc-match: "
                          "install the Debian package ${package} (tools/install-deps.sh)")
    endif()
    list(APPEND paths "${path}")
  endforeach()
  set(${OUT_VAR} "${paths}" PARENT_SCOPE)
endfunction()

# The Python that cuts fonts: Debian's, where python3-fonttools installs.
function(orbovarn_font_python OUT_VAR)
  find_program(ORBOVARN_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
  find_program(ORBOVARN_PYTHON python3)
  execute_process(COMMAND "${ORBOVARN_PYTHON}" -c "import fontTools" RESULT_VARIABLE no_fonttools
                  OUTPUT_QUIET ERROR_QUIET)
  find_program(ORBOVARN_WOFF2 woff2_compress)
  if(no_fonttools OR NOT ORBOVARN_WOFF2)
    message(FATAL_ERROR "cutting fonts needs the Debian packages python3-fonttools and woff2 (tools/install-deps.sh)")
  endif()
  set(${OUT_VAR} "${ORBOVARN_PYTHON}" PARENT_SCOPE)
endfunction()

# Cuts FILES down to the characters of the game's texts and their translations
# (tools/web-fonts.py): DIR gets a NAME.woff2 per file, glyphs.txt and
# font_metrics.inc, built again whenever a source file of a layer that holds
# texts or a catalogue changes. Sets OUT_VAR to those outputs.
function(orbovarn_subset_fonts)
  cmake_parse_arguments(ARG "" "DIR;OUT_VAR" "FILES" ${ARGN})
  orbovarn_font_python(python)
  set(outputs "${ARG_DIR}/glyphs.txt" "${ARG_DIR}/font_metrics.inc")
  foreach(font IN LISTS ARG_FILES)
    get_filename_component(stem "${font}" NAME_WE)
    list(APPEND outputs "${ARG_DIR}/${stem}.woff2")
  endforeach()
  set(texts "")
  foreach(folder ui state rules screens frontend)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp" "${PROJECT_SOURCE_DIR}/${folder}/*.h")
    list(APPEND texts ${found})
  endforeach()
  file(GLOB catalogues CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/po/*.po")
  list(APPEND texts ${catalogues} "${PROJECT_SOURCE_DIR}/tools/po_reader.py")
  set(script "${PROJECT_SOURCE_DIR}/tools/web-fonts.py")
  add_custom_command(
    OUTPUT ${outputs}
    COMMAND "${python}" "${script}" --sources "${PROJECT_SOURCE_DIR}" --out "${ARG_DIR}" ${ARG_FILES}
    DEPENDS ${ARG_FILES} ${texts} "${script}"
    COMMENT "Cutting the fonts down to the game's characters"
    VERBATIM)
  set(${ARG_OUT_VAR} "${outputs}" PARENT_SCOPE)
endfunction()
