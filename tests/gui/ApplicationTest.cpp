#include <gtest/gtest.h>

#include <SDL.h>

#include <chrono>
#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "engine/base/ErrorLog.h"
#include "engine/shell/Mode.h"
#include "platform/SwapPacer.h"
#include "support/GuiHarness.h"

namespace
{
// What the application did with its modes, in order.
struct Journal
{
    std::vector<std::string> events;
    // The codes the updates return, one per update; 6 when none is left.
    std::deque<int> codes;
    std::vector<float> frameTimes;
};

class ScriptedMode : public Mode
{
public:
    ScriptedMode(Journal& p_journal, int p_code) : m_journal(p_journal), m_name(std::to_string(p_code))
    {
        Log("construct");
    }
    ~ScriptedMode() override { Log("delete"); }

    bool Initialize() override { return true; }
    bool Shutdown() override { return true; }
    int Update(float p_dt) override
    {
        Log("update");
        m_journal.frameTimes.push_back(p_dt);
        if (m_journal.codes.empty())
        {
            return Mode::CODE_STAY;
        }
        int code = m_journal.codes.front();
        m_journal.codes.pop_front();
        return code;
    }
    bool Draw() override
    {
        Log("draw");
        return true;
    }
    bool HandleInput(InputSystem*) override
    {
        Log("input");
        return true;
    }

private:
    void Log(const char* p_what) { m_journal.events.push_back(std::string(p_what) + " " + m_name); }

    Journal& m_journal;
    std::string m_name;
};

class ApplicationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_harness.SetModeFactory([this](int p_code) -> Mode* {
            m_factoryCodes.push_back(p_code);
            if (p_code == m_missingCode)
            {
                return nullptr;
            }
            return new ScriptedMode(m_journal, p_code);
        });
        ASSERT_TRUE(m_harness.Start());
        m_journal.events.clear();
    }

    // Declared before the harness: the modes write to them until it stops.
    Journal m_journal;
    std::vector<int> m_factoryCodes;
    int m_missingCode = INT_MIN;
    GuiHarness m_harness;
};
}

TEST_F(ApplicationTest, StartsWithTheLogosAndTheLogicalScreen)
{
    EXPECT_EQ(m_factoryCodes, std::vector<int>{Mode::CODE_LOGOS});
    EXPECT_EQ(m_harness.App().GetModeId(), Mode::CODE_LOGOS);
    EXPECT_NE(m_harness.App().GetMode(), nullptr);
    EXPECT_EQ(m_harness.App().GetScreenWidth(), 1024);
    EXPECT_EQ(m_harness.App().GetScreenHeight(), 768);
}

TEST_F(ApplicationTest, ASwitchDeletesTheOldModeFirstAndShowsTheNewOneBeforeItsFirstUpdate)
{
    m_journal.codes = {0};
    ASSERT_TRUE(m_harness.RunPasses(2));
    const std::vector<std::string> expected = {
        "update 3", "delete 3", "construct 0", "draw 0", "input 0", // the switching pass
        "update 0", "draw 0",   "input 0",                          // the next pass
    };
    EXPECT_EQ(m_journal.events, expected);
    EXPECT_EQ(m_harness.App().GetModeId(), 0);
}

TEST_F(ApplicationTest, ModeCodesSwitchOrKeepTheCurrentMode)
{
    struct Case
    {
        int code;
        bool switches;
        int modeId;
    };
    const Case cases[] = {
        {0, true, 0},        {4, false, 0},  {1, true, 1},    {5, false, 1},       {2, true, 2},
        {6, false, 2},       {8, false, 2},  {254, false, 2}, {256, false, 2},     {-1, false, 2},
        {INT_MIN, false, 2}, {255, true, 3}, {3, true, 3},    {INT_MAX, false, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE("code " + std::to_string(c.code));
        Mode* before = m_harness.App().GetMode();
        m_factoryCodes.clear();
        m_journal.codes = {c.code};
        ASSERT_TRUE(m_harness.RunPasses(1));
        if (c.switches)
        {
            EXPECT_EQ(m_factoryCodes, std::vector<int>{c.code});
        }
        else
        {
            EXPECT_TRUE(m_factoryCodes.empty());
            EXPECT_EQ(m_harness.App().GetMode(), before);
        }
        EXPECT_EQ(m_harness.App().GetModeId(), c.modeId);
    }
    EXPECT_EQ(m_harness.Stop(), 0);
}

TEST_F(ApplicationTest, QuitCodeFinishesThePassWithTheCurrentMode)
{
    m_journal.codes = {7};
    EXPECT_FALSE(m_harness.RunPasses(3));
    const std::vector<std::string> expected = {"update 3", "draw 3", "input 3"};
    EXPECT_EQ(m_journal.events, expected);
    EXPECT_EQ(m_harness.Stop(), 0);
    EXPECT_EQ(m_journal.events.back(), "delete 3");
    EXPECT_TRUE(m_harness.Boxes().empty());
}

TEST_F(ApplicationTest, FrameTimeIsClampedToFiveSeconds)
{
    struct Case
    {
        double seconds;
        float expected;
    };
    // The first is the first pass, measured from the start of the loop.
    const Case cases[] = {
        {0.000004, 0.000004f}, {7.0, 5.0f}, {5.0, 5.0f}, {4.5, 4.5f}, {1.0 / 60.0, 1.0f / 60.0f}, {3600.0, 5.0f},
    };
    m_harness.SetFrameSeconds(0.0);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        m_harness.AdvanceClock(c.seconds);
        ASSERT_TRUE(m_harness.RunPasses(1));
        ASSERT_FALSE(m_journal.frameTimes.empty());
        EXPECT_NEAR(m_journal.frameTimes.back(), c.expected, 1e-6);
    }
}

// Behind a driver whose swaps take no time (the scripted clock's), the loop
// waits after each swap what the pacer asks: once the pacer has seen the
// driver does not wait, every frame the mode sees lasts one refresh period.
TEST_F(ApplicationTest, EachFrameWaitsWhatThePacerAsks)
{
    SDL_DisplayMode shown = {};
    ASSERT_EQ(SDL_GetWindowDisplayMode(SDL_GL_GetCurrentWindow(), &shown), 0);
    const double period = std::chrono::duration<double>(SwapPacer(shown.refresh_rate).Period()).count();
    m_harness.SetFrameSeconds(0.002);
    m_harness.LetPacerWait(true);
    ASSERT_TRUE(m_harness.RunPasses(10));
    m_journal.frameTimes.clear();
    ASSERT_TRUE(m_harness.RunPasses(60));
    ASSERT_EQ(m_journal.frameTimes.size(), 60u);
    for (const float seconds : m_journal.frameTimes)
        EXPECT_NEAR(seconds, period, period * 0.01);
}

TEST_F(ApplicationTest, ACodeWithoutAModeEndsTheLoopCleanly)
{
    m_missingCode = 1;
    m_journal.codes = {1};
    EXPECT_FALSE(m_harness.RunPasses(3));
    const std::vector<std::string> expected = {"update 3", "delete 3"};
    EXPECT_EQ(m_journal.events, expected);
    EXPECT_EQ(m_harness.App().GetMode(), nullptr);
    EXPECT_EQ(m_harness.Stop(), 0);
}

// Once the window is gone (a display change that could not be undone, or a
// logged failure that takes the window with it) nothing more is drawn: the
// loop ends and shutdown shows the log.
TEST_F(ApplicationTest, ALostWindowEndsTheLoopAndTheRunFails)
{
    ASSERT_TRUE(m_harness.RunPasses(1));
    m_journal.events.clear();

    g_errorLog.Add("Unable to re-create window", false);
    m_harness.LoseWindow();
    EXPECT_FALSE(m_harness.App().HasDisplay());
    EXPECT_FALSE(m_harness.RunPasses(3));

    const std::vector<std::string> expected = {"update 3"};
    EXPECT_EQ(m_journal.events, expected);
    EXPECT_EQ(m_harness.Stop(), 1);
    ASSERT_EQ(m_harness.Boxes().size(), 1u);
    EXPECT_EQ(m_harness.Boxes()[0].text, "Unable to re-create window");
    EXPECT_EQ(m_harness.Boxes()[0].caption, "ERROR!");
}

namespace
{
// Where the run-data hooks (plain functions) write their calls.
std::vector<std::string>* s_runDataEvents = nullptr;

void BuildRunData()
{
    s_runDataEvents->push_back("build");
}

void FreeRunData()
{
    s_runDataEvents->push_back("free");
}
}

// The parts catalogue is made once the first mode and the fonts exist, and
// goes right after the last mode, before the window.
TEST(ApplicationRunData, IsBuiltAtTheEndOfStartUpAndFreedAfterTheLastMode)
{
    Journal journal;
    s_runDataEvents = &journal.events;
    Application::SetRunDataHooks(BuildRunData, FreeRunData);
    {
        GuiHarness harness;
        harness.SetModeFactory([&journal](int p_code) -> Mode* { return new ScriptedMode(journal, p_code); });
        ASSERT_TRUE(harness.Start());
        EXPECT_EQ(journal.events, (std::vector<std::string>{"construct 3", "build"}));
        journal.codes = {0};
        ASSERT_TRUE(harness.RunPasses(1));
        EXPECT_EQ(harness.Stop(), 0);
    }
    Application::SetRunDataHooks(nullptr, nullptr);
    s_runDataEvents = nullptr;
    const std::vector<std::string> expected = {"construct 3", "build",   "update 3", "delete 3", "construct 0",
                                               "draw 0",      "input 0", "delete 0", "free"};
    EXPECT_EQ(journal.events, expected);
}
