#include <gtest/gtest.h>

#include "engine/base/Timer.h"
#include "platform/PerformanceCounter.h"

namespace
{
class TimerTest : public ::testing::Test
{
protected:
    static constexpr int64_t FREQUENCY = 1000000;

    void SetUp() override
    {
        PerformanceCounter::Script([this]() { return m_counter; }, FREQUENCY);
    }
    void TearDown() override { PerformanceCounter::Unscript(); }

    int64_t m_counter = 0;
};
}

TEST_F(TimerTest, EachTickMeasuresFromThePreviousOneAndTheFirstFromStart)
{
    struct Step
    {
        int64_t counts;
        float seconds;
    };
    const Step steps[] = {
        {3, 0.000003f},  // the first tick: only the time since Start
        {250000, 0.25f}, // a quarter second
        {0, 0.0f},       // no time at all
        {7000000, 7.0f}, // the timer itself does not clamp
        {16667, 0.016667f},
    };
    // A counter far from zero must not lose the small differences.
    m_counter = int64_t{1} << 52;
    Timer timer;
    ASSERT_TRUE(timer.Start());
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.counts);
        m_counter += step.counts;
        EXPECT_NEAR(timer.Tick(), step.seconds, 1e-7);
    }
}

TEST_F(TimerTest, FramesPerSecondIsTheInverseOfTheLastInterval)
{
    Timer timer;
    timer.Start();
    m_counter += FREQUENCY / 50;
    timer.Tick();
    EXPECT_NEAR(timer.GetFramesPerSecond(), 50.0f, 1e-3);
}

TEST_F(TimerTest, StartingAgainForgetsTheTimeBefore)
{
    Timer timer;
    timer.Start();
    m_counter += 10 * FREQUENCY;
    timer.Start();
    m_counter += FREQUENCY / 2;
    EXPECT_NEAR(timer.Tick(), 0.5f, 1e-7);
}
