/*
 * Checks the sound-building helpers: ADSR envelope values at set times, each filter kind's gain
 * inside and outside its band, and SeededRandom's repeatable sequences and inclusive ranges.
 */
#include "content/Envelope.h"
#include "content/Filter.h"
#include "content/SeededRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

TEST(Envelope, AdsrRisesFallsHoldsAndReleases)
{
    // The values show attack up to 1 by 0.1 and decay to 0.5 by 0.2. The sustain holds until 0.5,
    // measured from zero, and the release reaches 0 at 0.7: at 0.6 the release is half done,
    // giving 0.25.
    const Envelope envelope = Envelope::Adsr(0.1f, 0.1f, 0.5f, 0.5f, 0.2f);
    const struct
    {
        float time;
        float value;
    } cases[] = {{-1.0f, 0.0f}, {0.0f, 0.0f},  {0.05f, 0.5f}, {0.1f, 1.0f}, {0.15f, 0.75f},
                 {0.3f, 0.5f},  {0.6f, 0.25f}, {0.7f, 0.0f},  {5.0f, 0.0f}};
    for (const auto& c : cases)
        EXPECT_NEAR(envelope.At(c.time), c.value, 1e-5f) << "at " << c.time;
    EXPECT_FLOAT_EQ(envelope.Length(), 0.7f);
}

TEST(Envelope, AHoldShorterThanAttackAndDecayReleasesAfterTheDecay)
{
    // A hold of 0.05 ends before the decay, so release starts at 0.2 and ends at 0.4, and at 0.3
    // the level is halfway down from 0.5.
    const Envelope envelope = Envelope::Adsr(0.1f, 0.1f, 0.5f, 0.05f, 0.2f);
    EXPECT_NEAR(envelope.At(0.2f), 0.5f, 1e-5f);
    EXPECT_NEAR(envelope.At(0.3f), 0.25f, 1e-5f);
    EXPECT_FLOAT_EQ(envelope.Length(), 0.4f);
}

namespace
{
// The amplitude a filter leaves of a sine wave once it has settled.
float SettledAmplitude(Filter::Kind p_kind, float p_cutoff, float p_hz)
{
    const float rate = 22050.0f;
    Filter filter(p_kind, rate);
    filter.Set(p_cutoff);
    float peak = 0.0f;
    for (int i = 0; i < 22050; ++i)
    {
        const float out =
            filter.Process(std::sin(2.0f * std::numbers::pi_v<float> * p_hz * static_cast<float>(i) / rate));
        // The input sine has amplitude 1, so the peak is the gain. Only the second half of the
        // one-second run is measured, which leaves out the filter's start-up transient.
        if (i > 11025)
            peak = std::max(peak, std::abs(out));
    }
    return peak;
}
} // namespace

TEST(Filter, PassesItsBandAndStopsTheOther)
{
    EXPECT_GT(SettledAmplitude(Filter::Kind::LOW_PASS, 500.0f, 60.0f), 0.95f);
    EXPECT_LT(SettledAmplitude(Filter::Kind::LOW_PASS, 500.0f, 6000.0f), 0.02f);
    EXPECT_GT(SettledAmplitude(Filter::Kind::HIGH_PASS, 500.0f, 6000.0f), 0.95f);
    EXPECT_LT(SettledAmplitude(Filter::Kind::HIGH_PASS, 500.0f, 30.0f), 0.02f);
    EXPECT_GT(SettledAmplitude(Filter::Kind::BAND_PASS, 1000.0f, 1000.0f), 0.95f);
    // The band-pass stop limit is 0.1, looser than the 0.02 the low-pass and high-pass filters
    // must meet.
    EXPECT_LT(SettledAmplitude(Filter::Kind::BAND_PASS, 1000.0f, 40.0f), 0.1f);
}

TEST(SeededRandom, ASeedGivesOneSequenceAndRangesIncludeBothEnds)
{
    SeededRandom first(42);
    SeededRandom second(42);
    SeededRandom other(43);
    bool differs = false;
    for (int i = 0; i < 100; ++i)
    {
        const uint32_t value = first.NextU32();
        EXPECT_EQ(value, second.NextU32());
        differs = differs || value != other.NextU32();
    }
    EXPECT_TRUE(differs);

    SeededRandom random(7);
    bool low = false;
    bool high = false;
    for (int i = 0; i < 1000; ++i)
    {
        const int value = random.RangeInt(-2, 2);
        ASSERT_GE(value, -2);
        ASSERT_LE(value, 2);
        low = low || value == -2;
        high = high || value == 2;
        const float unit = random.NextFloat();
        ASSERT_GE(unit, 0.0f);
        ASSERT_LT(unit, 1.0f);
    }
    EXPECT_TRUE(low && high);
    EXPECT_EQ(random.RangeInt(3, 3), 3);
    // 1000 draws over the five values -2 to 2 are expected to hit both ends; a reversed range such
    // as (5, 1) returns its first argument.
    EXPECT_EQ(random.RangeInt(5, 1), 5) << "an empty range gives its low end";
}
