# The hardening a Debian package is built with, for the optimised builds (Release and
# RelWithDebInfo): checked string and memory calls, a stack protector, a read-only relocation
# table bound at start-up, and position-independent executables. The sanitizer build does
# without: the sanitizers check the same calls themselves and do not go with the checked ones.
option(ENVOY_HARDENING "Build Release and RelWithDebInfo with the distribution's hardening" ON)
if(ENVOY_HARDENING AND NOT ENVOY_SANITIZE)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
  set(optimised "$<CONFIG:Release,RelWithDebInfo>")
  # A compiler that defines _FORTIFY_SOURCE itself gets the level asked for, not a warning.
  add_compile_options("$<${optimised}:-U_FORTIFY_SOURCE;-D_FORTIFY_SOURCE=2>"
                      "$<${optimised}:-fstack-protector-strong>")
  add_link_options("$<${optimised}:LINKER:-z,relro,-z,now>")
endif()
