find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB ZEP_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
add_library(zephrane_test_support STATIC ${ZEP_TEST_SUPPORT})
target_link_libraries(zephrane_test_support PUBLIC zephrane_content GTest::gtest GTest::gmock)
target_include_directories(zephrane_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(zephrane_test_support PUBLIC
  ZEP_DATA_DIR="${ZEP_DATA_DIR}"
  ZEP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  ZEP_GAME_BINARY="$<TARGET_FILE:Zephrane>")

# intercept_tls_get_addr=0: the sanitizer runtime guesses where a dynamic TLS
# block starts from an old glibc's header layout; when a block happens to sit
# 16 bytes into a page (the GL driver's, in the display tests) the guess is
# garbage and the leak check crashes at exit. Without the interception those
# blocks are simply not scanned as roots, which can only add leak reports,
# never hide one.
set(ZEP_TEST_ENV
  SDL_AUDIODRIVER=dummy
  "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp:print_suppressions=0:intercept_tls_get_addr=0"
  "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
  "ASAN_OPTIONS=detect_leaks=1:strict_string_checks=1")

# One test program per subsystem folder; the ones that need the display run one at a time.
file(GLOB ZEP_TEST_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${ZEP_TEST_DIRS})
  get_filename_component(name ${dir} NAME)
  if(NOT IS_DIRECTORY ${dir} OR name STREQUAL "support")
    continue()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    continue()
  endif()
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE zephrane_test_support GTest::gtest_main)
  add_dependencies(test_${name} content Zephrane)
  # ENVIRONMENT is a list: its separators pass through several list expansions
  # on the way to the discovered tests, each halving the escapes; unescaped,
  # only its first entry would be set (and the sanitizer options never were).
  string(REPLACE ";" "\\\\\\\\\\\\\\\\;" env "${ZEP_TEST_ENV}")
  set(props ENVIRONMENT "${env}" TIMEOUT 300)
  if(name STREQUAL "gui" OR name STREQUAL "smoke" OR name STREQUAL "fileedit")
    list(APPEND props RESOURCE_LOCK display)
  endif()
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES ${props})
endforeach()

# The display tests hold an X connection of their own (the test server resets
# whenever its last client leaves) and the smoke test finds the game's window
# and reads the screen through Xlib.
target_link_libraries(zephrane_test_support PUBLIC X11 Xtst)
