#include "support/RunRecord.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string_view>

#include "formats/AtomicFile.h"

namespace
{
// The flag with which GoogleTest starts the program again to run one death
// test in a process of its own.
constexpr std::string_view DEATH_TEST_FLAG = "--gtest_internal_run_death_test";

// The record whose program's exit is watched; atexit takes no argument.
const RunRecord* s_watched = nullptr;
}

RunRecord::RunRecord(int p_argc, char** p_argv)
    : m_program(std::filesystem::path(p_argc > 0 && p_argv[0] != nullptr ? p_argv[0] : "test").filename().string()),
      m_process(::getpid()), m_isDeathTest(false)
{
    for (int i = 1; i < p_argc; ++i)
        m_isDeathTest =
            m_isDeathTest || std::string_view(p_argv[i]).substr(0, DEATH_TEST_FLAG.size()) == DEATH_TEST_FLAG;
    const char* folder = std::getenv(FOLDER_VARIABLE);
    // One file per process: ctest runs a program once per suite, side by side.
    if (!m_isDeathTest && folder != nullptr && *folder != '\0')
        m_file = std::string(folder) + "/" + m_program + "." + std::to_string(m_process);
}

int RunRecord::ExitCode(int p_result) const
{
    if (p_result != 0)
        return p_result;
    if (m_unrecorded)
        return FAILED_EXIT_CODE;
    if (!m_ended)
        return p_result;
    return m_notRun > 0 ? SKIPPED_EXIT_CODE : 0;
}

void RunRecord::OnTestProgramStart(const ::testing::UnitTest& p_unit)
{
    if (m_isDeathTest)
        return;
    s_watched = this;
    std::atexit(&FailAnEarlyExit);
    // Written now, so that a process that never reaches its end leaves a
    // record that says so.
    if (!m_file.empty() && !Write(p_unit, false))
        m_unrecorded = true;
}

void RunRecord::OnTestStart(const ::testing::TestInfo& p_test)
{
    m_pRunning = &p_test;
}

void RunRecord::OnTestEnd(const ::testing::TestInfo& p_test)
{
    m_pRunning = nullptr;
    if (!p_test.result()->Skipped())
        m_ran.insert(&p_test);
}

void RunRecord::OnTestProgramEnd(const ::testing::UnitTest& p_unit)
{
    m_ended = true;
    for (int suite = 0; suite < p_unit.total_test_suite_count(); ++suite)
    {
        const ::testing::TestSuite& tests = *p_unit.GetTestSuite(suite);
        for (int test = 0; test < tests.total_test_count(); ++test)
        {
            const ::testing::TestInfo* info = tests.GetTestInfo(test);
            m_notRun += info->should_run() && m_ran.count(info) == 0 ? 1 : 0;
        }
    }
    if (!m_file.empty() && !Write(p_unit, true))
        m_unrecorded = true;
}

bool RunRecord::Write(const ::testing::UnitTest& p_unit, bool p_ended) const
{
    AtomicFile out;
    if (out.Begin(m_file))
    {
        // A failed write leaves its errno, which Commit does not set.
        errno = 0;
        for (int suite = 0; suite < p_unit.total_test_suite_count(); ++suite)
        {
            const ::testing::TestSuite& tests = *p_unit.GetTestSuite(suite);
            for (int test = 0; test < tests.total_test_count(); ++test)
            {
                const ::testing::TestInfo* info = tests.GetTestInfo(test);
                std::fprintf(out.Stream(), "%s %s.%s\n", m_ran.count(info) != 0 ? "ran" : "listed", tests.name(),
                             info->name());
            }
        }
        if (p_ended)
            std::fprintf(out.Stream(), "%s\n", END_LINE);
        if (out.Commit())
            return true;
    }
    const int error = out.GetError() != 0 ? out.GetError() : errno;
    std::fprintf(stderr, "%s: cannot record the run in %s: %s; the run fails\n", m_program.c_str(), m_file.c_str(),
                 std::strerror(error));
    return false;
}

void RunRecord::FailAnEarlyExit()
{
    // A process forked by a test is not the program.
    const RunRecord* record = s_watched;
    if (record == nullptr || record->m_ended || ::getpid() != record->m_process)
        return;
    const ::testing::TestInfo* test = record->m_pRunning;
    const std::string where = test != nullptr ? std::string("in ") + test->test_suite_name() + "." + test->name()
                                              : std::string("between tests");
    std::fflush(stdout);
    std::fprintf(stderr, "%s: the program exited %s, before its tests ended; the run fails\n",
                 record->m_program.c_str(), where.c_str());
    // Exit handlers may not call exit again; this ends the process here.
    ::_exit(FAILED_EXIT_CODE);
}
