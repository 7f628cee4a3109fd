# libFuzzer targets, one per reader of outside data: every fuzz/*.cpp is a
# target of its own name (fuzz/support holds what they share), so a new reader
# gets its target by adding one file. Built by the "asan" preset with clang,
# beside the sanitizer build of the tests; scripts/fuzz.sh runs one,
# scripts/test.sh runs them all for a while.
if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
  message(FATAL_ERROR "The fuzz targets need clang (libFuzzer): use the asan preset")
endif()
# Coverage for the fuzzer in the game's code and in the generator's (its
# manifest), where the readers are; the tests and tools built beside it go
# without (the sanitizer runtime answers the coverage calls when no fuzzer is
# linked). Only the fuzz targets link its main.
foreach(target ${ZEP_FLOOR_LIBRARIES} zephrane_content)
  target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
endforeach()
file(GLOB ZEP_FUZZ_SUPPORT CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/support/*.cpp)
add_library(zephrane_fuzz_support STATIC ${ZEP_FUZZ_SUPPORT})
target_include_directories(zephrane_fuzz_support PUBLIC ${CMAKE_SOURCE_DIR}/fuzz)
# The content generator makes the scenes some targets need (the level loader's
# tiles, enemies and parts), and its manifest is a reader of the data folder.
target_link_libraries(zephrane_fuzz_support PUBLIC zephrane_game zephrane_content)

file(GLOB ZEP_FUZZ_TARGETS CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/fuzz/*.cpp)
foreach(source ${ZEP_FUZZ_TARGETS})
  get_filename_component(name ${source} NAME_WE)
  add_executable(${name} ${source})
  target_link_libraries(${name} PRIVATE zephrane_fuzz_support)
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
endforeach()
