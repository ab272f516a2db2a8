# The core's tests, the same sources as the desktop's core_tests, built with
# Emscripten against GoogleTest made from Debian's sources and run under
# Node.js. NODERAWFS gives them the machine's real files, so that they work
# in a real temporary folder ($TMPDIR) and read media/ and README.md where
# they are.

set(DUO_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian package googletest)")
if(NOT EXISTS ${DUO_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "web: GoogleTest's sources are missing from ${DUO_GOOGLETEST_SOURCE}: apt-get install googletest")
endif()
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)  # the browser build has no threads
add_subdirectory(${DUO_GOOGLETEST_SOURCE} googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(t gtest gtest_main)
  target_compile_options(${t} PRIVATE ${DUO_WEB_TEST_FLAGS} ${DUO_WEB_EXCEPTION_FLAGS})
endforeach()

file(GLOB DUO_CORE_TESTS CONFIGURE_DEPENDS ${DUO_ROOT}/tests/core/*.cpp)
add_executable(core_tests ${DUO_CORE_TESTS})
target_include_directories(core_tests PRIVATE ${DUO_ROOT}/tests/core)
target_link_libraries(core_tests PRIVATE duo_core_web gtest gtest_main)
target_compile_options(core_tests PRIVATE ${DUO_WEB_TEST_FLAGS})
target_link_options(core_tests PRIVATE
  ${DUO_WEB_TEST_FLAGS}
  -sENVIRONMENT=node
  -sNODERAWFS=1
  -sALLOW_MEMORY_GROWTH=1
  -sEXIT_RUNTIME=1
  --pre-js ${CMAKE_CURRENT_SOURCE_DIR}/cmake/node_environment.js)
set_property(TARGET core_tests APPEND PROPERTY LINK_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/node_environment.js)
set_target_properties(core_tests PROPERTIES CROSSCOMPILING_EMULATOR "${DUO_NODE_COMMAND}")

# The paths the desktop build gives the launcher's tests, worked out the
# same way; the browser build has no launcher program to give them.
include(GNUInstallDirs)
file(RELATIVE_PATH duo_window_from_launcher
     ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LIBEXECDIR}/algebra-duomara/algebra-duomara-window)
file(RELATIVE_PATH duo_locale_from_launcher ${CMAKE_INSTALL_FULL_BINDIR} ${CMAKE_INSTALL_FULL_LOCALEDIR})
target_compile_definitions(core_tests PRIVATE
  MEDIA_DIR="${DUO_ROOT}/media"
  README_FILE="${DUO_ROOT}/README.md"
  LAUNCHER_PROGRAM="${CMAKE_CURRENT_BINARY_DIR}/no-launcher-in-the-web-build"
  DUO_WINDOW_PROGRAM_FROM_LAUNCHER="${duo_window_from_launcher}"
  DUO_LOCALE_DIR_FROM_LAUNCHER="${duo_locale_from_launcher}")

# Tests of what a browser cannot do are left out, each for the reason given
# beside it in core_tests_skipped.txt ("Suite.Test  reason", or "Suite.*");
# ctest lists each such line as a test not run.
set(duo_skip_file ${CMAKE_CURRENT_SOURCE_DIR}/core_tests_skipped.txt)
set(duo_skipped)
if(EXISTS ${duo_skip_file})
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${duo_skip_file})
  file(STRINGS ${duo_skip_file} duo_skip_lines REGEX "^[A-Za-z]")
  foreach(line ${duo_skip_lines})
    string(REGEX MATCH "^[^ \t]+" pattern "${line}")
    list(APPEND duo_skipped ${pattern})
    add_test(NAME "skipped:${pattern}" COMMAND ${CMAKE_COMMAND} -E false)
    set_tests_properties("skipped:${pattern}" PROPERTIES DISABLED TRUE LABELS "core;skipped")
  endforeach()
endif()
set(duo_filter "*")
if(duo_skipped)
  list(JOIN duo_skipped ":" duo_filter)
  set(duo_filter "-${duo_filter}")
endif()

include(GoogleTest)
# Parameterised cases are named by their name generators, without their
# values, as in the desktop build.
gtest_discover_tests(core_tests DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES TEST_FILTER "${duo_filter}"
  PROPERTIES LABELS core)
