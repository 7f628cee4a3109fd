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
