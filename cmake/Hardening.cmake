# The hardening Debian builds its packages with (dpkg-buildflags with
# hardening=+all): fortified libc calls, a strong stack protector, format
# strings checked, and relocations read-only and bound at start (relro,
# bindnow); position-independent executables are the compilers' default.
# Everything the game links is built so, since the package is made from the
# release build. Builds with the sanitizers, which check more and replace
# the fortified calls, and the web page go without.
if(ORBOVARN_SANITIZE OR EMSCRIPTEN OR NOT CMAKE_SYSTEM_NAME STREQUAL "Linux")
  return()
endif()
# Fortifying needs the optimizer; a debug build would warn instead.
add_compile_definitions("$<$<NOT:$<CONFIG:Debug>>:_FORTIFY_SOURCE=2>")
add_compile_options(-fstack-protector-strong -Werror=format-security)
add_link_options(-Wl,-z,relro -Wl,-z,now)
