find_package(benchmark REQUIRED)
file(GLOB ZEP_BENCH_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/bench/*.cpp)
if(ZEP_BENCH_SOURCES)
  add_executable(zephrane_bench ${ZEP_BENCH_SOURCES})
  target_link_libraries(zephrane_bench PRIVATE zephrane_game zephrane_content benchmark::benchmark benchmark::benchmark_main)
  # The HUD's benchmark plays on the generated data.
  target_compile_definitions(zephrane_bench PRIVATE ZEP_DATA_DIR="${ZEP_DATA_DIR}")
endif()
