#pragma once
#include <gtest/gtest.h>

#include <sys/types.h>

#include <set>
#include <string>

// What a test program ran, so that a test that did not run never reads as a
// passed one. GoogleTest counts a skipped test, and every test after a skip
// in the global set-up, among the passed and exits 0; the program's main
// asks this instead: it exits with SKIPPED_EXIT_CODE when a test it was to
// run did not, which ctest reports as "not run" (the tests' SKIP_RETURN_CODE).
// A process that leaves before its tests end (a test that calls exit) exits
// with FAILED_EXIT_CODE, naming the test it left in.
// When ZEP_TEST_RECORD names a folder, the program also writes there every
// test it has, one file per process: once when its tests start, all listed,
// and again at their end with the ones it ran and END_LINE last. From these
// scripts/test-counts.sh counts each program's tests and fails on any that
// never ran, and on any record without its end: a process that exited early,
// or one that could not write its record (which also fails the program).
class RunRecord : public ::testing::EmptyTestEventListener
{
public:
    static constexpr int SKIPPED_EXIT_CODE = ZEP_TEST_SKIP_CODE;
    static constexpr int FAILED_EXIT_CODE = 1;
    static constexpr const char* FOLDER_VARIABLE = "ZEP_TEST_RECORD";
    static constexpr const char* END_LINE = "ended";

    // p_argc, p_argv: the program's arguments as it was started, before
    // GoogleTest takes its own out of them. The process GoogleTest starts
    // again to run one death test records nothing: its parent records it.
    RunRecord(int p_argc, char** p_argv);

    // The program's exit code given RUN_ALL_TESTS's: a failure stays one; a
    // record that could not be written fails the run; a run in which a
    // chosen test did not run gives SKIPPED_EXIT_CODE; a run that ran no
    // tests at all (a listing) keeps RUN_ALL_TESTS's.
    int ExitCode(int p_result) const;

private:
    // The run's events
    void OnTestProgramStart(const ::testing::UnitTest& p_unit) override;
    void OnTestStart(const ::testing::TestInfo& p_test) override;
    void OnTestEnd(const ::testing::TestInfo& p_test) override;
    void OnTestProgramEnd(const ::testing::UnitTest& p_unit) override;

    // The record
    // Writes every test, ran or listed, and END_LINE when p_ended; false,
    // told on standard error, when the record could not be written.
    bool Write(const ::testing::UnitTest& p_unit, bool p_ended) const;
    // Called at exit: a process whose tests did not end fails, whatever
    // exit code it was leaving with.
    static void FailAnEarlyExit();

    std::string m_program;
    // Empty when no record is kept.
    std::string m_file;
    pid_t m_process;
    bool m_isDeathTest;
    std::set<const ::testing::TestInfo*> m_ran;
    // The test under way; null between tests.
    const ::testing::TestInfo* m_pRunning = nullptr;
    bool m_ended = false;
    bool m_unrecorded = false;
    int m_notRun = 0;
};
