find_package(benchmark REQUIRED)
file(GLOB ZEP_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
if(ZEP_BENCH_SOURCES)
  # The fight benchmarks play the same seeded fights as the tests that pin
  # their hits down.
  add_executable(zephrane_bench ${ZEP_BENCH_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/FightScene.cpp
                                ${CMAKE_SOURCE_DIR}/tests/support/TempFolder.cpp)
  target_include_directories(zephrane_bench PRIVATE ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(zephrane_bench PRIVATE zephrane_game zephrane_content benchmark::benchmark benchmark::benchmark_main)
  # The HUD's benchmark plays on the generated data.
  target_compile_definitions(zephrane_bench PRIVATE ZEP_DATA_DIR="${ZEP_DATA_DIR}")
endif()

# The memory benchmark runs the real game and an empty SDL2 + OpenGL window as
# programs of their own and drives the game at the X server as the smoke
# tests do, so it is built with the tests' support.
if(TARGET zephrane_test_support)
  add_executable(zephrane_empty_window ${CMAKE_SOURCE_DIR}/bench/window/EmptyWindow.cpp)
  target_link_libraries(zephrane_empty_window PRIVATE zephrane_platform)
  add_executable(zephrane_memory_bench ${CMAKE_SOURCE_DIR}/bench/memory/MissionMemoryBench.cpp
                                       ${CMAKE_SOURCE_DIR}/tests/smoke/FrontEndHand.cpp
                                       ${CMAKE_SOURCE_DIR}/tests/smoke/GameProcess.cpp)
  target_link_libraries(zephrane_memory_bench PRIVATE zephrane_test_support benchmark::benchmark
                                                      benchmark::benchmark_main)
  target_compile_definitions(zephrane_memory_bench PRIVATE
                             ZEP_EMPTY_WINDOW_BINARY="$<TARGET_FILE:zephrane_empty_window>")
  add_dependencies(zephrane_memory_bench Zephrane zephrane_empty_window content)
endif()
