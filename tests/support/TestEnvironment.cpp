// The environment every test program runs in, built into the program so that
// a test behaves the same from ctest, from a debugger or run by hand: silent
// audio, the sanitizers' options (also handed down to the game processes the
// smoke tests start; their values come from tests/sanitizer.options through
// the build), and assertion reports that fail the running test. Linked into
// each test program directly: nothing calls into it, so a library would drop
// it.
//
// The game seeds its random sequence from the clock; here the seed is pinned
// (ZEP_TEST_SEED overrides it) and named beside every failure, so any failing
// run can be replayed exactly.
//
// The program's main is here too: a test that was chosen and did not run
// makes the program exit as skipped, never as passed, and one that ends the
// process before its tests end makes it fail (see RunRecord).
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

#include "formats/GameRandom.h"
#include "support/AssertionWatch.h"
#include "support/RunRecord.h"
#include "support/TestSeed.h"

extern "C" const char* __lsan_default_options()
{
    return ZEP_LSAN_OPTIONS;
}

extern "C" const char* __asan_default_options()
{
    return ZEP_ASAN_OPTIONS;
}

extern "C" const char* __ubsan_default_options()
{
    return ZEP_UBSAN_OPTIONS;
}

namespace
{
// Names the seed once for each test that fails.
class SeedReporter : public ::testing::EmptyTestEventListener
{
    void OnTestStart(const ::testing::TestInfo&) override { m_reported = false; }
    void OnTestPartResult(const ::testing::TestPartResult& p_result) override
    {
        if (!p_result.failed() || m_reported)
            return;
        m_reported = true;
        std::printf("[   SEED   ] the game's random seed was %u: ZEP_TEST_SEED=%u replays it\n", TestSeed::Pinned(),
                    TestSeed::Pinned());
    }

    bool m_reported = false;
};

// Variables already set by the caller win.
const bool s_environment = [] {
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    setenv("LSAN_OPTIONS", ZEP_LSAN_OPTIONS, 0);
    setenv("ASAN_OPTIONS", ZEP_ASAN_OPTIONS, 0);
    setenv("UBSAN_OPTIONS", ZEP_UBSAN_OPTIONS, 0);
    AssertionWatch::FailOnReports();
    GameRandom::SetSeedSource(TestSeed::Pinned);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SeedReporter);
    return true;
}();
}

int main(int p_argc, char** p_argv)
{
    // Made before GoogleTest takes its flags out of the arguments: the
    // record reads them. GoogleTest owns its listeners and deletes them
    // after main.
    auto* record = new RunRecord(p_argc, p_argv);
    ::testing::InitGoogleTest(&p_argc, p_argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(record);
    return record->ExitCode(RUN_ALL_TESTS());
}
