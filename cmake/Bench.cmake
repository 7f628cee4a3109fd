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

# The memory and pacing benchmarks run the real game as a program of its own
# and drive it at the X server as the smoke tests do, so they are built with
# the tests' support; p_helper is the program or library each needs besides,
# named to it in p_definition.
function(zephrane_game_bench p_name p_source p_helper p_definition)
  add_executable(${p_name} ${p_source} ${CMAKE_SOURCE_DIR}/tests/smoke/FrontEndHand.cpp
                           ${CMAKE_SOURCE_DIR}/tests/smoke/GameProcess.cpp)
  target_link_libraries(${p_name} PRIVATE zephrane_test_support benchmark::benchmark benchmark::benchmark_main)
  target_compile_definitions(${p_name} PRIVATE ${p_definition}="$<TARGET_FILE:${p_helper}>")
  add_dependencies(${p_name} Zephrane ${p_helper} content)
endfunction()

if(TARGET zephrane_test_support)
  # The memory benchmark measures the game against an empty SDL2 + OpenGL
  # window.
  add_executable(zephrane_empty_window ${CMAKE_SOURCE_DIR}/bench/window/EmptyWindow.cpp)
  target_link_libraries(zephrane_empty_window PRIVATE zephrane_platform)
  zephrane_game_bench(zephrane_memory_bench ${CMAKE_SOURCE_DIR}/bench/memory/MissionMemoryBench.cpp
                      zephrane_empty_window ZEP_EMPTY_WINDOW_BINARY)

  # The pacing benchmark loads a swap log into the game that writes down
  # every swap and every sleep of its thread.
  add_library(zephrane_swap_log MODULE ${CMAKE_SOURCE_DIR}/bench/pacing/SwapLog.cpp)
  target_link_libraries(zephrane_swap_log PRIVATE ${CMAKE_DL_LIBS})
  zephrane_game_bench(zephrane_pacing_bench ${CMAKE_SOURCE_DIR}/bench/pacing/PacingBench.cpp zephrane_swap_log
                      ZEP_SWAP_LOG_LIBRARY)
endif()
