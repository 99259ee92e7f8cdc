# Installing the game as a desktop application, and its Debian package (cpack -G DEB).
#
# `cmake --install` puts only the game and the files a desktop needs to show it into the
# prefix: the executable in games/, the menu entry, the icons of the hicolor theme, the
# AppStream metadata, the manual page and the licence notes. Tests, the simulator and the
# benchmarks are never installed.
include(GNUInstallDirs)

set(ORBOVARN_INSTALL_GAMESDIR "games" CACHE STRING "Where, under the prefix, the game's executable goes")
set(ORBOVARN_MAINTAINER "Orbovarn maintainers <maintainers@orbovarn.example>"
    CACHE STRING "The package's maintainer, as a name and a mail address")
# The metadata points software centres here for the home page and the screenshots
# (packaging/screenshots/ published as screenshots/).
set(ORBOVARN_WEBSITE "https://orbovarn.example" CACHE STRING "The game's home page, without a final slash")
# Installing and packaging take what is built; they do not build the tests and benchmarks first.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY TRUE)
set(CMAKE_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

# The game's AppStream component id, a reverse domain name under its home page's
# domain: the menu entry, the icons and the metadata are all named after it.
set(ORBOVARN_APP_ID "example.orbovarn.Orbovarn")
set(packaging "${PROJECT_SOURCE_DIR}/packaging")
set(icons "${PROJECT_SOURCE_DIR}/assets/icon")
set(generated "${CMAKE_CURRENT_BINARY_DIR}/packaging")

# The package's version is the newest entry of its changelog, so the two never disagree.
file(STRINGS "${packaging}/changelog" changelog_head LIMIT_COUNT 1)
if(NOT changelog_head MATCHES "^orbovarn \\(([0-9.]+)\\)")
  message(FATAL_ERROR "packaging/changelog must start with \"orbovarn (VERSION)\"")
endif()
set(ORBOVARN_VERSION "${CMAKE_MATCH_1}")

# Manual pages and changelogs are installed compressed; -n leaves out the name and time,
# so the same text always gives the same bytes.
function(orbovarn_gzip SOURCE OUTPUT)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${SOURCE}")
  file(MAKE_DIRECTORY "${generated}")
  execute_process(COMMAND gzip -9 -n -c "${SOURCE}" OUTPUT_FILE "${generated}/${OUTPUT}"
                  RESULT_VARIABLE status)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "gzip failed on ${SOURCE}")
  endif()
endfunction()
orbovarn_gzip("${packaging}/orbovarn.6" orbovarn.6.gz)
orbovarn_gzip("${packaging}/changelog" changelog.gz)

# The menu entry, the metadata and the manual page in every catalogue's language
# (tools/po-files.py), made again whenever a catalogue changes.
file(GLOB catalogues CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/po/*.po")
find_program(ORBOVARN_PYTHON3 python3 REQUIRED)
set(po_files "${PROJECT_SOURCE_DIR}/tools/po-files.py")
set(po_scripts "${po_files}" "${PROJECT_SOURCE_DIR}/tools/po-man.py" "${PROJECT_SOURCE_DIR}/tools/po_reader.py")
# The metadata's template named as msgfmt's rules for metadata expect.
configure_file("${packaging}/${ORBOVARN_APP_ID}.metainfo.xml.in" "${generated}/template/${ORBOVARN_APP_ID}.metainfo.xml" @ONLY)
add_custom_command(
  OUTPUT "${generated}/${ORBOVARN_APP_ID}.desktop"
  COMMAND "${ORBOVARN_PYTHON3}" "${po_files}" desktop "${packaging}/${ORBOVARN_APP_ID}.desktop.in"
          "${PROJECT_SOURCE_DIR}/po" "${generated}/${ORBOVARN_APP_ID}.desktop"
  DEPENDS "${packaging}/${ORBOVARN_APP_ID}.desktop.in" ${catalogues} ${po_scripts}
  COMMENT "Translating the menu entry" VERBATIM)
add_custom_command(
  OUTPUT "${generated}/${ORBOVARN_APP_ID}.metainfo.xml"
  COMMAND "${ORBOVARN_PYTHON3}" "${po_files}" metainfo "${generated}/template/${ORBOVARN_APP_ID}.metainfo.xml"
          "${PROJECT_SOURCE_DIR}/po" "${generated}/${ORBOVARN_APP_ID}.metainfo.xml"
  DEPENDS "${generated}/template/${ORBOVARN_APP_ID}.metainfo.xml" ${catalogues} ${po_scripts}
  COMMENT "Translating the metadata" VERBATIM)
set(manuals "")
foreach(catalogue IN LISTS catalogues)
  get_filename_component(language "${catalogue}" NAME_WE)
  if(NOT language STREQUAL "en")  # the manual's own language
    list(APPEND manuals "${generated}/man/${language}/orbovarn.6")
  endif()
endforeach()
add_custom_command(
  OUTPUT ${manuals}
  COMMAND "${ORBOVARN_PYTHON3}" "${po_files}" man "${packaging}/orbovarn.6" "${PROJECT_SOURCE_DIR}/po" "${generated}/man"
  DEPENDS "${packaging}/orbovarn.6" ${catalogues} ${po_scripts}
  COMMENT "Translating the manual page" VERBATIM)
set(manuals_gz "")
foreach(manual IN LISTS manuals)
  add_custom_command(OUTPUT "${manual}.gz" COMMAND gzip -9 -n -f -k "${manual}" DEPENDS "${manual}" VERBATIM)
  list(APPEND manuals_gz "${manual}.gz")
endforeach()
add_custom_target(orbovarn_translated_files ALL
                  DEPENDS "${generated}/${ORBOVARN_APP_ID}.desktop" "${generated}/${ORBOVARN_APP_ID}.metainfo.xml"
                          ${manuals_gz})

if(TARGET orbovarn)
  install(TARGETS orbovarn RUNTIME DESTINATION "${ORBOVARN_INSTALL_GAMESDIR}")
endif()
install(FILES "${generated}/${ORBOVARN_APP_ID}.desktop" DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${generated}/${ORBOVARN_APP_ID}.metainfo.xml" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
foreach(size IN ITEMS 16 32 48 64 128 256)
  install(FILES "${icons}/orbovarn-${size}.png" RENAME "${ORBOVARN_APP_ID}.png"
          DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps")
endforeach()
install(FILES "${icons}/orbovarn.svg" RENAME "${ORBOVARN_APP_ID}.svg"
        DESTINATION "${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps")
install(FILES "${generated}/orbovarn.6.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/man6")
foreach(manual IN LISTS manuals)
  get_filename_component(folder "${manual}" DIRECTORY)
  get_filename_component(language "${folder}" NAME)
  install(FILES "${manual}.gz" DESTINATION "${CMAKE_INSTALL_MANDIR}/${language}/man6")
endforeach()
install(FILES "${packaging}/copyright" "${generated}/changelog.gz" DESTINATION "${CMAKE_INSTALL_DOCDIR}")

# The Debian package: its dependencies are read from the executable by dpkg-shlibdeps;
# what it holds is built with Debian's hardening flags (cmake/Hardening.cmake).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME orbovarn)
set(CPACK_PACKAGE_VERSION "${ORBOVARN_VERSION}")
set(CPACK_PACKAGE_CONTACT "${ORBOVARN_MAINTAINER}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${ORBOVARN_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "small action game of arenas, spells and a demon
Pick a human, a troll or a spirit as your hero, walk the hub, buy and
equip items from its merchants and go through the portals. Two paths of
three arenas each are guarded by warriors, living blocks, a beast,
scorpions, slimes and a golem; beat them for gold, cast spells, then face
the demon behind the centre portal.
.
The game is played with the arrow keys and the mouse in one window that
scales to any size. Its pictures and fonts are built into the program.")
include(CPack)
