find_package(GTest REQUIRED)
include(GoogleTest)

file(GLOB ZEP_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
set(ZEP_TEST_ENVIRONMENT ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
list(REMOVE_ITEM ZEP_TEST_SUPPORT ${ZEP_TEST_ENVIRONMENT})
add_library(zephrane_test_support STATIC ${ZEP_TEST_SUPPORT})
# Tests reach below the game's layers: they drive SDL's event queue and read OpenGL.
target_link_libraries(zephrane_test_support PUBLIC zephrane_game zephrane_app zephrane_content zephrane_gl PkgConfig::SDL2
  GTest::gtest GTest::gmock)
target_include_directories(zephrane_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(zephrane_test_support PUBLIC
  ZEP_DATA_DIR="${ZEP_DATA_DIR}"
  ZEP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  ZEP_GAME_BINARY="$<TARGET_FILE:Zephrane>")

# One test program per folder of tests/, found by itself: a new folder needs no
# edit here. Its label is the folder's kind: "gui" and "smoke" need a display
# (each test gets a private X server, so they run side by side), everything
# else is "unit" and runs without one.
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
  add_executable(test_${name} ${sources} ${ZEP_TEST_ENVIRONMENT})
  target_link_libraries(test_${name} PRIVATE zephrane_test_support GTest::gtest_main)
  add_dependencies(test_${name} content Zephrane)
  # The editors' tests open real toolkit windows, so they need a display too.
  if(name STREQUAL "gui" OR name STREQUAL "smoke" OR name STREQUAL "fileedit" OR name STREQUAL "leveledit")
    if(name STREQUAL "smoke")
      set(label smoke)
    else()
      set(label gui)
    endif()
    set_target_properties(test_${name} PROPERTIES
      CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/scripts/test-display.sh)
  else()
    set(label unit)
  endif()
  gtest_discover_tests(test_${name}
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 300 LABELS ${label})
endforeach()

# Every include keeps to its layer.
add_test(NAME check_layers COMMAND ${CMAKE_SOURCE_DIR}/scripts/check-layers.sh)
set_tests_properties(check_layers PROPERTIES LABELS unit)

# The display tests hold an X connection of their own (the test server resets
# whenever its last client leaves) and the smoke test finds the game's window
# and reads the screen through Xlib.
target_link_libraries(zephrane_test_support PUBLIC X11 Xtst ${CMAKE_DL_LIBS})
