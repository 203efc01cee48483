# The hardening a Debian package is built with, for the optimised builds (Release and
# RelWithDebInfo): checked string and memory calls, a stack protector, a read-only relocation
# table bound at start-up, and position-independent executables. The sanitizer build does
# without: the sanitizers check the same calls themselves and do not go with the checked ones.
option(ENVOY_HARDENING "Build Release and RelWithDebInfo with the distribution's hardening" ON)
if(ENVOY_HARDENING AND NOT ENVOY_SANITIZE)
  set(optimised "$<CONFIG:Release,RelWithDebInfo>")
  # A compiler that defines _FORTIFY_SOURCE itself gets the level asked for, not a warning.
  add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
                      "$<${optimised}:-fstack-protector-strong>")
  # -fPIE for the libraries too, which only ever go into executables: CMake's position-
  # independent libraries would be -fPIC, whose calls between functions of one file are not
  # inlined (the game file was read at half the speed).
  add_compile_options("$<${optimised}:-fPIE>")
  add_link_options("$<${optimised}:-pie;LINKER:-z,relro,-z,now>")
endif()
