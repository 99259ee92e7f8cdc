# The sanitized game drawn with OpenGL. Under Xvfb that is Mesa's software driver, which the
# game loads at its start and unloads when it closes the display, before LeakSanitizer looks:
# what the driver keeps for good is then reported as leaked from an unknown place, and no
# suppression can name it. Preloaded, the driver stays to the end and is known by its library
# (tests/lsan.supp). The ASan runtime comes first, as it must.
find_file(ORBOVARN_MESA_DRIVER swrast_dri.so
          PATHS "/usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/dri" /usr/lib/dri NO_DEFAULT_PATH REQUIRED)
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=libasan.so
                OUTPUT_VARIABLE asan_runtime OUTPUT_STRIP_TRAILING_WHITESPACE)
set(ORBOVARN_OPENGL_GAME "${CMAKE_CURRENT_BINARY_DIR}/orbovarn-opengl")
file(GENERATE OUTPUT "${ORBOVARN_OPENGL_GAME}"
     CONTENT "#!/bin/sh\n# The sanitized game on the OpenGL renderer, Mesa's driver kept loaded (tests/sanitized_opengl.cmake).\nSDL_RENDER_DRIVER=opengl LD_PRELOAD=\"${asan_runtime} ${ORBOVARN_MESA_DRIVER}\" exec \"$<TARGET_FILE:orbovarn>\" \"$@\"\n"
     FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
