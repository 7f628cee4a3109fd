/*
 * Checks a slide bar that maps a drag along its track to one of a count of integer steps, and maps
 * the value back to a knob offset. A second fixture checks the text entry box's SetText limits and
 * its static key table. The bar fixture places a fresh bar at (300, 400). Drag presses, moves and
 * releases across rig frames and reads the value while the button is still held. The expected
 * values imply a 199-unit span rounded to the nearest step, for example value = (offset x 255 +
 * 99) / 199, clamped to 0..255.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/WidgetRig.h"
#include "engine/widgets/TextEntryBox.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"
#include "engine/widgets/slidebar.h"
#include "support/WidgetArt.h"

namespace
{
constexpr int LEFT = 300;
constexpr int TOP = 400;
// Five below the top lies on the track; pressing at TOP - 1 misses it.
constexpr int MIDDLE_Y = TOP + 5;

class SlideBarTest : public WidgetRig
{
protected:
    void SetUp() override
    {
        WidgetRig::SetUp();
        // A new bar for each test, so values and steps set in one test never reach the next.
        m_bar = std::make_unique<SlideBar>(TheCursor());
        m_bar->SetPosition(LEFT, TOP);
    }

    // Presses at p_from, drags to p_to and answers the value there (still held).
    int Drag(int p_from, int p_to)
    {
        At(p_from, MIDDLE_Y);
        Press();
        Frame({m_bar.get()});
        At(p_to, MIDDLE_Y);
        Frame({m_bar.get()});
        // Read after the move and before the release, so it is the dragged value.
        const int value = m_bar->GetValue();
        Release();
        Frame({m_bar.get()});
        return value;
    }

    std::unique_ptr<SlideBar> m_bar;
};

TEST_F(SlideBarTest, NewBarStandsAtZeroOf256)
{
    EXPECT_EQ(m_bar->GetValue(), 0);
    EXPECT_EQ(m_bar->GetSteps(), 256);
    EXPECT_EQ(m_bar->GetWidth(), static_cast<uint32_t>(WidgetArt::TRACK_LENGTH));
}

TEST_F(SlideBarTest, ValueIsTheNearestStepAlongTheTrack)
{
    const struct
    {
        int m_x;
        int m_value;
    } cases[] = {
        {LEFT, 0},
        {LEFT + 199, 255},
        {LEFT + 250, 255},
        {LEFT - 30, 0},
        // (100 x 255 + 99) / 199 = 128.6
        {LEFT + 100, 128},
        // (1 x 255 + 99) / 199 = 1.8
        {LEFT + 1, 1},
    };
    // Every drag starts 10 units in, on the track, so only the end point decides the value; LEFT +
    // 199 is the far end, and +250 and -30 clamp to 255 and 0.
    for (const auto& c : cases)
        EXPECT_EQ(Drag(LEFT + 10, c.m_x), c.m_value) << "cursor at " << c.m_x - LEFT;
}

TEST_F(SlideBarTest, DragStartsOnlyOnTheTrack)
{
    // Set directly so that a press which fails to start a drag leaves a value that no drag in this
    // test would give.
    m_bar->SetValue(40);
    EXPECT_EQ(Drag(LEFT - 1, LEFT + 150), 40) << "press beside the track";
    // One unit above the top misses the track even though x lies on it.
    At(LEFT + 100, TOP - 1);
    Press();
    Frame({m_bar.get()});
    EXPECT_FALSE(m_bar->IsDragging()) << "press above the track";
    Release();
    Frame({m_bar.get()});

    // Once on it, the knob follows wherever the cursor goes.
    At(LEFT + 50, MIDDLE_Y);
    Press();
    Frame({m_bar.get()});
    // Released 300 below the track, yet the value follows x alone: (150 x 255 + 99) / 199 = 192.
    At(LEFT + 150, TOP + 300);
    Frame({m_bar.get()});
    EXPECT_TRUE(m_bar->IsDragging());
    EXPECT_EQ(m_bar->GetValue(), (150 * 255 + 99) / 199);
    Release();
    Frame({m_bar.get()});
    EXPECT_FALSE(m_bar->IsDragging());
}

TEST_F(SlideBarTest, StepsAndValueKeepTheKnobInPlace)
{
    m_bar->SetValue(255);
    // Changing steps rescales the value to keep the knob in place: 255 of 256 steps is the end, so
    // it becomes 99 of 100.
    m_bar->SetSteps(100);
    EXPECT_EQ(m_bar->GetValue(), 99);
    // Values past the last step clamp to steps - 1.
    m_bar->SetValue(500);
    EXPECT_EQ(m_bar->GetValue(), 99);
    m_bar->SetValue(50);
    m_bar->SetSteps(199);
    // Step 50 of 100 maps to the same point among 199 steps: (50 x 198 + 49) / 99 = 100.
    EXPECT_EQ(m_bar->GetValue(), (50 * 198 + 49) / 99);
}

TEST_F(SlideBarTest, OneStepOrOneUnitTrackGivesTheStart)
{
    const int halfKnob = WidgetArt::KNOB_WIDTH / 2;
    m_bar->SetValue(255);
    // With one step the only value is 0, whatever it was before, and a drag cannot move it.
    m_bar->SetSteps(1);
    EXPECT_EQ(m_bar->GetValue(), 0);
    EXPECT_EQ(Drag(LEFT + 10, LEFT + 150), 0);
    // The knob centre sits at the track start, so its offset is minus half the knob width.
    EXPECT_EQ(m_bar->GetKnobOffset(), -halfKnob);
    // Zero steps behave like one: a drag still gives 0.
    m_bar->SetSteps(0);
    EXPECT_EQ(Drag(LEFT + 10, LEFT + 150), 0);

    m_bar->SetSteps(256);
    // A one-unit track also pins every drag to 0, even with 256 steps restored.
    m_bar->SetLength(1);
    EXPECT_EQ(Drag(LEFT, LEFT + 150), 0);
    EXPECT_EQ(m_bar->GetKnobOffset(), -halfKnob);
}

TEST_F(SlideBarTest, KnobCentreStandsAtTheValue)
{
    const int halfKnob = WidgetArt::KNOB_WIDTH / 2;
    m_bar->SetValue(255);
    // Value 255 of 256 puts the knob centre at the track end, 199.
    EXPECT_EQ(m_bar->GetKnobOffset(), 199 - halfKnob);
    m_bar->SetValue(128);
    // (128 x 199 + 127) / 255 = 100 is the nearest unit for step 128, less half the knob.
    EXPECT_EQ(m_bar->GetKnobOffset(), (128 * 199 + 127) / 255 - halfKnob);
}

// Limits of the text entry box that need no keyboard.
class TextEntryLimitsTest : public WidgetRig
{
};

TEST_F(TextEntryLimitsTest, SetTextKeepsWhatFits)
{
    TextEntryBox box(TheCursor());
    // Release at the end of the test pairs with this Get.
    Font* font = g_fontList.Get("Tahoma", 20, 0);
    const float m = font->GetCharWidth('m');
    ASSERT_GT(m, 1.0f);
    // A new box is 350 wide and 8 taller than the font.
    EXPECT_EQ(box.GetWidth(), 350u);
    EXPECT_EQ(box.GetHeight(), static_cast<uint32_t>(font->GetHeight() + 8));

    // Letters go in while the text stays narrower than the frame minus 14.
    const std::string wide(200, 'm');
    box.SetText(wide.c_str());
    // How many letters fit depends on the face, so the count is read back instead of fixed.
    const int fitting = static_cast<int>(std::string(box.GetText()).size());
    EXPECT_LT(box.GetTextWidth(), 350 - 14);
    // The kept text is narrower than 336, and one more 'm' would reach it, so SetText stopped at
    // the first letter that would not fit.
    EXPECT_GE(box.GetTextWidth() + m, 350 - 14);
    EXPECT_EQ(std::string(box.GetText()), std::string(static_cast<size_t>(fitting), 'm'));

    // 128 places at most; a percent sign takes two while both fit.
    box.SetBoxWidth(100000);
    box.SetText(std::string(300, 'i').c_str());
    EXPECT_EQ(std::string(box.GetText()).size(), 128u);
    box.SetText("50%");
    // The percent sign is stored doubled, yet the measured width is that of the text with a single
    // sign.
    EXPECT_STREQ(box.GetText(), "50%%");
    EXPECT_FLOAT_EQ(box.GetTextWidth(), font->GetTextWidth("50%"));
    // 127 letters leave one place, so the last percent sign stays single.
    box.SetText((std::string(127, 'i') + "%").c_str());
    EXPECT_EQ(std::string(box.GetText()), std::string(127, 'i') + "%");
    box.SetText((std::string(126, 'i') + "%x").c_str());
    // 126 letters leave two places; the percent sign takes both, and the x no longer fits.
    EXPECT_EQ(std::string(box.GetText()), std::string(126, 'i') + "%%");
    g_fontList.Release(font);
}

TEST_F(TextEntryLimitsTest, KeysGiveCharactersByPhysicalKey)
{
    const struct
    {
        int m_key;
        int m_lower;
        int m_upper;
    } keys[] = {
        {2, '1', '!'},
        {3, '2', '@'},
        {6, '5', '%'},
        {11, '0', ')'},
        {12, '-', '_'},
        {13, '=', '+'},
        {16, 'q', 'Q'},
        {30, 'a', 'A'},
        {50, 'm', 'M'},
        {26, '[', '{'},
        {39, ';', ':'},
        {40, '\'', '"'},
        {41, '`', '~'},
        {43, '\\', '|'},
        {51, ',', '<'},
        {53, '/', '?'},
        {57, ' ', ' '},
        {14, TextEntryBox::ERASE, TextEntryBox::ERASE},
        // DELETE, ENTER, TAB, keypad 8, escape
        {211, TextEntryBox::NO_CHAR, TextEntryBox::NO_CHAR},
        {28, TextEntryBox::NO_CHAR, TextEntryBox::NO_CHAR},
        {15, TextEntryBox::NO_CHAR, TextEntryBox::NO_CHAR},
        {72, TextEntryBox::NO_CHAR, TextEntryBox::NO_CHAR},
        {1, TextEntryBox::NO_CHAR, TextEntryBox::NO_CHAR},
    };
    for (const auto& key : keys)
    {
        // KeyToChar is static, so the table is checked without a box; the shift flag picks the
        // second column, and keys that give no character answer NO_CHAR either way.
        EXPECT_EQ(TextEntryBox::KeyToChar(key.m_key, false), key.m_lower) << key.m_key;
        EXPECT_EQ(TextEntryBox::KeyToChar(key.m_key, true), key.m_upper) << key.m_key;
    }
}
}
