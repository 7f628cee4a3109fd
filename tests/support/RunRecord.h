#pragma once
#include <gtest/gtest.h>

#include <set>
#include <string>

// What a test program ran, so that a test that did not run never reads as a
// passed one. GoogleTest counts a skipped test, and every test after a skip
// in the global set-up, among the passed and exits 0; the program's main
// asks this instead: it exits with SKIPPED_EXIT_CODE when a test it was to
// run did not, which ctest reports as "not run" (the tests' SKIP_RETURN_CODE).
// When ZEP_TEST_RECORD names a folder, the program also writes there every
// test it has and every test it ran, one file per process, from which
// scripts/test.sh counts each program's tests and fails on any that never ran.
class RunRecord : public ::testing::EmptyTestEventListener
{
public:
    static constexpr int SKIPPED_EXIT_CODE = ZEP_TEST_SKIP_CODE;
    static constexpr const char* FOLDER_VARIABLE = "ZEP_TEST_RECORD";

    // p_program: the program's path as it was started (argv[0]).
    explicit RunRecord(const char* p_program);

    // The program's exit code given RUN_ALL_TESTS's: a failure stays one; a
    // run in which a chosen test did not run gives SKIPPED_EXIT_CODE; a run
    // that ran no tests at all (a listing) keeps RUN_ALL_TESTS's.
    int ExitCode(int p_result) const;

private:
    void OnTestEnd(const ::testing::TestInfo& p_test) override;
    void OnTestProgramEnd(const ::testing::UnitTest& p_unit) override;
    void Write(const ::testing::UnitTest& p_unit, const std::string& p_folder) const;

    std::string m_program;
    std::set<const ::testing::TestInfo*> m_ran;
    bool m_ended = false;
    int m_notRun = 0;
};
