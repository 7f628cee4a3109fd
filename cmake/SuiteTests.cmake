# Registers a test program with CTest as one test per GoogleTest suite: the
# tests of a suite run one after another in one process (for the display
# programs, on one X server), which costs a fraction of a process and a server
# per test. The suites are listed when ctest runs, so a new suite needs no edit
# here. A test is named "<folder>.<Suite>"; run a single case by hand with
# --gtest_filter.
#
# Used in two ways: included by the build (zep_add_suite_tests), and run as a
# script by ctest to list a program's suites (ZEP_LIST_SUITES). Suites that
# the build registers in a way of their own are named after SKIP and left
# out.

if(ZEP_LIST_SUITES)
  # Script mode: write the add_test lines for the program's suites.
  execute_process(COMMAND "${ZEP_PROGRAM}" --gtest_list_tests
    OUTPUT_VARIABLE listing RESULT_VARIABLE result ERROR_VARIABLE errors)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "listing the tests of ${ZEP_PROGRAM} failed (${result}): ${errors}")
  endif()
  string(REPLACE "|" ";" skipped "${ZEP_SKIP_SUITES}")
  string(REPLACE ";" "\\;" listing "${listing}")
  string(REPLACE "\n" ";" lines "${listing}")
  set(script "")
  foreach(line IN LISTS lines)
    # Suite lines start in the first column and end with the dot; a typed or
    # parameterised suite carries a comment after it.
    if(line MATCHES "^([^ #][^ ]*)\\.( +#.*)?$")
      set(suite "${CMAKE_MATCH_1}")
      list(FIND skipped "${suite}" skip)
      if(NOT skip EQUAL -1)
        continue()
      endif()
      set(name "${ZEP_PREFIX}.${suite}")
      string(APPEND script
        "add_test([==[${name}]==] ${ZEP_EMULATOR} [==[${ZEP_PROGRAM}]==] [==[--gtest_filter=${suite}.*]==])\n"
        "set_tests_properties([==[${name}]==] PROPERTIES WORKING_DIRECTORY [==[${ZEP_WORKING_DIRECTORY}]==]"
        " LABELS ${ZEP_LABEL} TIMEOUT ${ZEP_TIMEOUT} SKIP_RETURN_CODE ${ZEP_SKIP_CODE})\n")
    endif()
  endforeach()
  file(WRITE "${ZEP_OUTPUT}" "${script}")
  return()
endif()

# zep_add_suite_tests(TARGET PREFIX LABEL [EMULATOR emulator] [SKIP suite...])
function(zep_add_suite_tests target prefix label)
  cmake_parse_arguments(PARSE_ARGV 3 arg "" "EMULATOR" "SKIP")
  set(emulator "${arg_EMULATOR}")
  string(REPLACE ";" "|" skip "${arg_SKIP}")
  set(list_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(include_file "${CMAKE_CURRENT_BINARY_DIR}/${target}_include.cmake")
  file(GENERATE OUTPUT "${include_file}" CONTENT
"set(program [==[$<TARGET_FILE:${target}>]==])
set(list_file [==[${list_file}]==])
if(NOT EXISTS \"\${program}\")
  add_test([==[${prefix}_NOT_BUILT]==] [==[${prefix}_NOT_BUILT]==])
  return()
endif()
if(NOT EXISTS \"\${list_file}\" OR \"\${program}\" IS_NEWER_THAN \"\${list_file}\"
   OR [==[${include_file}]==] IS_NEWER_THAN \"\${list_file}\")
  execute_process(COMMAND [==[${CMAKE_COMMAND}]==] -DZEP_LIST_SUITES=ON
    -DZEP_PROGRAM=\${program} -DZEP_PREFIX=${prefix} -DZEP_LABEL=${label} -DZEP_TIMEOUT=600
    -DZEP_SKIP_CODE=${ZEP_TEST_SKIP_CODE}
    [==[-DZEP_EMULATOR=${emulator}]==] [==[-DZEP_SKIP_SUITES=${skip}]==]
    [==[-DZEP_WORKING_DIRECTORY=${CMAKE_BINARY_DIR}]==]
    -DZEP_OUTPUT=\${list_file} -P [==[${CMAKE_CURRENT_FUNCTION_LIST_FILE}]==]
    RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    add_test([==[${prefix}_NOT_LISTED]==] [==[${prefix}_NOT_LISTED]==])
    return()
  endif()
endif()
include(\"\${list_file}\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${include_file}")
endfunction()
