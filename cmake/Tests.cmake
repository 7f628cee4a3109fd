find_package(GTest REQUIRED)
# A test program exits with this when a test it was to run did not (skipped,
# or stopped by a skip in the global set-up); ctest then reports it "not run",
# never passed. The programs' main is tests/support/TestEnvironment.cpp.
set(ZEP_TEST_SKIP_CODE 77)
include(${CMAKE_CURRENT_LIST_DIR}/SuiteTests.cmake)

file(GLOB ZEP_TEST_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/support/*.cpp)
set(ZEP_TEST_ENVIRONMENT ${CMAKE_SOURCE_DIR}/tests/support/TestEnvironment.cpp)
list(REMOVE_ITEM ZEP_TEST_SUPPORT ${ZEP_TEST_ENVIRONMENT})
add_library(zephrane_test_support STATIC ${ZEP_TEST_SUPPORT})
# The tests' own code is mostly expanded test macros: optimising it costs
# minutes of build and saves nothing, as the time goes in the game's code.
# Line tables stay for failure reports; the debug preset has the full detail.
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug" OR ZEP_SANITIZE)
  set(ZEP_TEST_COMPILE_OPTIONS -O0 -g1)
endif()
target_compile_options(zephrane_test_support PRIVATE ${ZEP_TEST_COMPILE_OPTIONS})
# Tests reach below the game's layers: they drive SDL's event queue and read OpenGL.
target_link_libraries(zephrane_test_support PUBLIC zephrane_game zephrane_app zephrane_content zephrane_gl PkgConfig::SDL2
  GTest::gtest GTest::gmock)
target_include_directories(zephrane_test_support PUBLIC ${CMAKE_SOURCE_DIR}/tests)
target_compile_definitions(zephrane_test_support PUBLIC
  ZEP_DATA_DIR="${ZEP_DATA_DIR}"
  ZEP_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
  ZEP_GAME_BINARY="$<TARGET_FILE:Zephrane>"
  ZEP_ASAN_OPTIONS="${ZEP_ASAN_OPTIONS}"
  ZEP_LSAN_OPTIONS="${ZEP_LSAN_OPTIONS}"
  ZEP_UBSAN_OPTIONS="${ZEP_UBSAN_OPTIONS}"
  ZEP_TEST_SKIP_CODE=${ZEP_TEST_SKIP_CODE})

# One test program per folder of tests/, found by itself: a new folder needs no
# edit here. Its label is the folder's kind: "gui" and "smoke" need a display
# (each suite gets a private X server, so suites run side by side), everything
# else is "unit" and runs without one. CTest runs each suite as one test.
file(GLOB ZEP_TEST_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tests/*)
foreach(dir ${ZEP_TEST_DIRS})
  get_filename_component(name ${dir} NAME)
  if(NOT IS_DIRECTORY ${dir} OR name STREQUAL "support")
    continue()
  endif()
  # The pilots fly both campaigns, half an hour of game time each; under the
  # sanitizers that would take much of the run's budget, and the code they
  # drive (mission play, the shop, the world) runs under them in the
  # mission-play, walk-through and shop tests. So the sanitizer build has no
  # pilots to list, rather than pilots that skip.
  if(name STREQUAL "pilots" AND ZEP_SANITIZE)
    continue()
  endif()
  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  if(NOT sources)
    continue()
  endif()
  add_executable(test_${name} ${sources} ${ZEP_TEST_ENVIRONMENT})
  list(APPEND ZEP_TEST_PROGRAMS test_${name})
  target_link_libraries(test_${name} PRIVATE zephrane_test_support)
  target_compile_options(test_${name} PRIVATE ${ZEP_TEST_COMPILE_OPTIONS})
  # Only the programs that read the generated data or start the game wait for them.
  set(uses_data "")
  set(uses_game "")
  foreach(source ${sources})
    file(STRINGS ${source} data_lines REGEX "ZEP_DATA_DIR")
    file(STRINGS ${source} game_lines REGEX "ZEP_GAME_BINARY")
    list(APPEND uses_data ${data_lines})
    list(APPEND uses_game ${game_lines})
  endforeach()
  if(uses_data)
    add_dependencies(test_${name} content)
  endif()
  if(uses_game)
    add_dependencies(test_${name} Zephrane)
  endif()
  # The editors' tests open real toolkit windows, so they need a display too.
  set(emulator "")
  if(name STREQUAL "gui" OR name STREQUAL "pilots" OR name STREQUAL "smoke" OR name STREQUAL "fileedit"
     OR name STREQUAL "leveledit")
    if(name STREQUAL "smoke")
      set(label smoke)
    else()
      set(label gui)
    endif()
    set(emulator ${CMAKE_SOURCE_DIR}/scripts/test-display.sh)
  else()
    set(label unit)
  endif()
  set(by_hand "")
  if(name STREQUAL "pilots")
    set(by_hand HumanPilot HumanPilotVerdict)
  endif()
  zep_add_suite_tests(test_${name} ${name} ${label} EMULATOR ${emulator} SKIP ${by_hand})
endforeach()

# The programs made, for scripts/test-counts.sh: each must leave a complete
# record of its run, and a folder of tests/ with no program here fails the
# count unless the script allows it (as the pilots under the sanitizers).
list(JOIN ZEP_TEST_PROGRAMS "\n" ZEP_TEST_PROGRAM_LINES)
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/test-programs.txt
  CONTENT "# The test programs this build made.\n${ZEP_TEST_PROGRAM_LINES}\n" @ONLY)

# The checks of the project's own scripts, each a shell script of
# tests/scripts run as it is: cheap, and the same in every build.
file(GLOB ZEP_SCRIPT_TESTS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/scripts/*.sh)
foreach(script ${ZEP_SCRIPT_TESTS})
  get_filename_component(name ${script} NAME_WE)
  add_test(NAME scripts.${name} COMMAND bash ${script})
  set_tests_properties(scripts.${name} PROPERTIES LABELS unit TIMEOUT 60)
endforeach()

# The human-limits pilot flies each seed in a run of its own, so the seeds
# share the cores with the other tests; each run records its log, and the
# verdict, which needs them all, reads them after.
if(TARGET test_pilots)
  set(ZEP_PILOT_SEEDS 1 2 3 4 5)
  set(ZEP_PILOT_RESULTS ${CMAKE_BINARY_DIR}/pilot-results)
  string(REPLACE ";" "," pilot_seeds "${ZEP_PILOT_SEEDS}")
  target_compile_definitions(test_pilots PRIVATE ZEP_PILOT_SEEDS=${pilot_seeds}
    ZEP_PILOT_RESULTS="${ZEP_PILOT_RESULTS}")
  foreach(seed ${ZEP_PILOT_SEEDS})
    add_test(NAME pilots.HumanPilot.seed${seed}
      COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-display.sh $<TARGET_FILE:test_pilots> --gtest_filter=HumanPilot.*)
    set_tests_properties(pilots.HumanPilot.seed${seed} PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
      LABELS gui TIMEOUT 600 ENVIRONMENT ZEP_TEST_SEED=${seed} FIXTURES_SETUP human_pilot
      SKIP_RETURN_CODE ${ZEP_TEST_SKIP_CODE})
  endforeach()
  add_test(NAME pilots.HumanPilotVerdict
    COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-display.sh $<TARGET_FILE:test_pilots> --gtest_filter=HumanPilotVerdict.*)
  set_tests_properties(pilots.HumanPilotVerdict PROPERTIES WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    LABELS gui TIMEOUT 60 FIXTURES_REQUIRED human_pilot SKIP_RETURN_CODE ${ZEP_TEST_SKIP_CODE})
endif()

# The display tests hold an X connection of their own (the test server resets
# whenever its last client leaves) and the smoke test finds the game's window
# and reads the screen through Xlib.
target_link_libraries(zephrane_test_support PUBLIC X11 Xtst ${CMAKE_DL_LIBS})

# The music test drives the synthesiser the way the audio device does.
target_link_libraries(test_platform PRIVATE PkgConfig::FLUIDSYNTH)

# The generator's tests run the program as a user does.
target_compile_definitions(test_content PRIVATE ZEP_ZEPGEN_BINARY="$<TARGET_FILE:zepgen>")
add_dependencies(test_content zepgen)
