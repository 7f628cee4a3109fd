#include "support/RunRecord.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "formats/AtomicFile.h"

RunRecord::RunRecord(const char* p_program)
    : m_program(std::filesystem::path(p_program != nullptr ? p_program : "test").filename().string())
{
}

int RunRecord::ExitCode(int p_result) const
{
    if (p_result != 0 || !m_ended)
        return p_result;
    return m_notRun > 0 ? SKIPPED_EXIT_CODE : 0;
}

void RunRecord::OnTestEnd(const ::testing::TestInfo& p_test)
{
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
    if (const char* folder = std::getenv(FOLDER_VARIABLE); folder != nullptr && *folder != '\0')
        Write(p_unit, folder);
}

void RunRecord::Write(const ::testing::UnitTest& p_unit, const std::string& p_folder) const
{
    // One file per process: ctest runs a program once per suite, side by side.
    const std::string file = p_folder + "/" + m_program + "." + std::to_string(::getpid());
    AtomicFile out;
    if (!out.Begin(file))
    {
        std::fprintf(stderr, "cannot record the run in %s\n", file.c_str());
        return;
    }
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
    if (!out.Commit())
        std::fprintf(stderr, "cannot record the run in %s\n", file.c_str());
}
