# The fuzz build: every source it compiles is instrumented for libFuzzer and
# checked by AddressSanitizer and UndefinedBehaviorSanitizer, and a finding
# stops the run. It makes the fuzz targets and the libraries they reach, and
# nothing else: Debian's clang 14 cannot compile every test, so the tests stay
# with the ordinary build.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "ORVELLA_FUZZ needs clang: configure with CXX=clang++")
endif()
set(ORVELLA_TESTS OFF)
set(ORVELLA_SANITIZERS address,undefined)
add_compile_options(-fsanitize=fuzzer-no-link,${ORVELLA_SANITIZERS} -fno-sanitize-recover=all
                    -fno-omit-frame-pointer)
add_link_options(-fsanitize=${ORVELLA_SANITIZERS})
