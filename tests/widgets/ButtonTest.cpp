/*
 * Tests Button, ToggleButton and RadioGroup against the rig's queued mouse events. The cases cover
 * clicks that need both press and release on the button, double clicks timed between releases,
 * half-open edges, copied labels, and a radio group that keeps exactly one toggle down. Step and
 * Click queue a press or release only when the wanted state changes, because the rig queues events
 * rather than holding a button state.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WidgetRig.h"
#include "engine/widgets/RadioGroup.h"
#include "engine/widgets/ToggleButton.h"
#include "engine/widgets/button.h"
#include "support/WidgetArt.h"

namespace
{
// With the 128 by 32 art, the button spans x 100 to 227 and y 100 to 131. The inside point is
// (140, 110), and OUTSIDE_X, 60, lies left of the button.
constexpr int LEFT = 100;
constexpr int TOP = 100;
constexpr int INSIDE_X = LEFT + 40;
constexpr int INSIDE_Y = TOP + 10;
constexpr int OUTSIDE_X = LEFT - 40;

class ButtonTest : public WidgetRig
{
protected:
    // Replaces any earlier button, so each case starts with a new one that has no pending click
    // and no earlier release to pair into a double click.
    Button* MakeButton()
    {
        m_button = std::make_unique<Button>(TheCursor());
        EXPECT_TRUE(m_button->LoadImages("art\\button_up.bmp", "art\\button_down.bmp"));
        m_button->SetPosition(LEFT, TOP);
        return m_button.get();
    }

    // One frame of pointer and left button; returns whether the button is held after it.
    bool Step(int p_x, bool p_down, float p_dt = FRAME_SECONDS)
    {
        At(p_x, INSIDE_Y);
        // Only a change of wanted state queues an event; calling Press again while held would
        // queue a second button-down.
        if (p_down != m_down)
            p_down ? Press() : Release();
        m_down = p_down;
        Frame({m_button.get()}, p_dt);
        return m_button->IsPressed();
    }

    int TakeClick()
    {
        int kind = -1;
        // WasClicked writes the click kind and takes it, as the second TakeClick in each case
        // checks.
        m_button->WasClicked(&kind);
        return kind;
    }

    std::unique_ptr<Button> m_button;
    bool m_down = false;
};

TEST_F(ButtonTest, TakesTheSizeOfItsImages)
{
    MakeButton();
    EXPECT_EQ(m_button->GetWidth(), static_cast<uint32_t>(WidgetArt::BUTTON_WIDTH));
    EXPECT_EQ(m_button->GetHeight(), static_cast<uint32_t>(WidgetArt::BUTTON_HEIGHT));
}

TEST_F(ButtonTest, ClickNeedsPressAndReleaseOnTheButton)
{
    struct Move
    {
        int m_x;
        bool m_down;
        bool m_held;
    };
    struct Case
    {
        const char* m_name;
        std::vector<Move> m_moves;
        int m_kind;
    };
    // Each move gives the pointer x, the wanted button state and whether the button should read as
    // held after that frame. Leaving the button while down drops the hold, coming back restores
    // it, and a press begun beside the button never takes it.
    const Case cases[] = {
        {"press and release on it", {{INSIDE_X, true, true}, {INSIDE_X, false, false}}, Button::SINGLE_CLICK},
        {"release off it", {{INSIDE_X, true, true}, {OUTSIDE_X, false, false}}, Button::NO_CLICK},
        {"off, back on, release",
         {{INSIDE_X, true, true}, {OUTSIDE_X, true, false}, {INSIDE_X, true, true}, {INSIDE_X, false, false}},
         Button::SINGLE_CLICK},
        {"press begun beside it",
         {{OUTSIDE_X, true, false}, {INSIDE_X, true, false}, {INSIDE_X, false, false}},
         Button::NO_CLICK},
        {"moving over it without pressing", {{OUTSIDE_X, false, false}, {INSIDE_X, false, false}}, Button::NO_CLICK},
    };
    for (const Case& c : cases)
    {
        MakeButton();
        int step = 0;
        for (const Move& move : c.m_moves)
            EXPECT_EQ(Step(move.m_x, move.m_down), move.m_held) << c.m_name << ", step " << step++;
        // A final frame off the button with the mouse up ends every case the same way before the
        // click is read.
        Step(OUTSIDE_X, false);
        EXPECT_EQ(TakeClick(), c.m_kind) << c.m_name;
        EXPECT_EQ(TakeClick(), Button::NO_CLICK) << c.m_name << ": asking takes the click";
    }
}

TEST_F(ButtonTest, WasClickedAnswersTheHeldState)
{
    MakeButton();
    Step(INSIDE_X, true);
    int kind = -1;
    // While held, WasClicked returns true with kind NO_CLICK; after the release it returns false
    // but reports SINGLE_CLICK.
    EXPECT_TRUE(m_button->WasClicked(&kind));
    EXPECT_EQ(kind, Button::NO_CLICK);
    Step(INSIDE_X, false);
    EXPECT_FALSE(m_button->WasClicked(&kind));
    EXPECT_EQ(kind, Button::SINGLE_CLICK);
}

TEST_F(ButtonTest, DoubleClickIsTwoReleasesWithinHalfASecond)
{
    MakeButton();
    // The first click of a new button is never a double click.
    Step(INSIDE_X, true, 0.0f);
    Step(INSIDE_X, false, 0.0f);
    EXPECT_EQ(TakeClick(), Button::SINGLE_CLICK);

    // Time adds up over each Step's dt, so this release comes 0.2 + 0.1 = 0.3 s after the first
    // one, which is within half a second.
    Step(INSIDE_X, true, 0.2f);
    Step(INSIDE_X, false, 0.1f);
    EXPECT_EQ(TakeClick(), Button::DOUBLE_CLICK) << "0.3 s after the first";

    // This release comes 0.4 + 0.2 = 0.6 s after the second one, over half a second, so the click
    // counts as single again.
    Step(INSIDE_X, true, 0.4f);
    Step(INSIDE_X, false, 0.2f);
    EXPECT_EQ(TakeClick(), Button::SINGLE_CLICK) << "0.6 s after the second";
}

TEST_F(ButtonTest, ButtonAlreadyHeldAtCreationIsNoPress)
{
    // The press is queued and consumed by a frame that updates no object before the button exists,
    // so the button never sees it begin.
    At(INSIDE_X, INSIDE_Y);
    Press();
    // m_down follows the real state, so the next Step queues no second press.
    m_down = true;
    Frame({});
    MakeButton();
    EXPECT_FALSE(Step(INSIDE_X, true));
    Step(INSIDE_X, false);
    EXPECT_EQ(TakeClick(), Button::NO_CLICK);
}

TEST_F(ButtonTest, LeftAndTopEdgesAreInsideRightAndBottomAreNot)
{
    MakeButton();
    // Right and bottom are one past the last pixel: (227, 131) is inside, while (228, 100) and
    // (100, 132) are not.
    const int right = LEFT + WidgetArt::BUTTON_WIDTH;
    const int bottom = TOP + WidgetArt::BUTTON_HEIGHT;
    const struct
    {
        int m_x;
        int m_y;
        bool m_inside;
    } points[] = {{LEFT, TOP, true},      {right - 1, bottom - 1, true}, {right, TOP, false}, {LEFT, bottom, false},
                  {LEFT - 1, TOP, false}, {LEFT, TOP - 1, false},        {-LEFT, -TOP, false}};
    for (const auto& point : points)
        EXPECT_EQ(m_button->Contains(point.m_x, point.m_y), point.m_inside) << point.m_x << ", " << point.m_y;
}

TEST_F(ButtonTest, LabelIsCopied)
{
    MakeButton();
    EXPECT_EQ(m_button->GetText(), nullptr);
    std::string label = "Start";
    m_button->SetText(label.c_str(), 0, 0, 0, 1);
    label = "changed";
    EXPECT_STREQ(m_button->GetText(), "Start");
}

// A group of three toggle buttons side by side; its update reads the rig's cursor.
class RadioGroupTest : public WidgetRig
{
protected:
    void SetUp() override
    {
        WidgetRig::SetUp();
        m_group = std::make_unique<RadioGroup>(TheCursor());
        // The buttons sit at x 0, 200 and 400 and are each 128 wide, so x 10, 210 and 410 fall on
        // them.
        for (int i = 0; i < 3; ++i)
        {
            ToggleButton* button = m_group->AddButton();
            button->LoadImages("art\\button_up.bmp", "art\\button_down.bmp");
            button->SetPosition(static_cast<float>(i * 200), 0.0f);
            m_buttons.push_back(button);
        }
    }

    // Sends a press frame and then a release frame 10 pixels into button p_button; button 2 is hit
    // at x 410.
    void Click(int p_button)
    {
        At(p_button * 200 + 10, 10);
        Press();
        Frame({m_group.get()});
        Release();
        Frame({m_group.get()});
    }

    // Builds one character per button in the order they were added, 1 when pressed, so "001" means
    // only the third is down.
    std::string Held()
    {
        std::string held;
        for (ToggleButton* button : m_buttons)
            held += button->IsPressed() ? '1' : '0';
        return held;
    }

    std::unique_ptr<RadioGroup> m_group;
    std::vector<ToggleButton*> m_buttons;
};

TEST_F(RadioGroupTest, ExactlyOneButtonIsDown)
{
    EXPECT_EQ(Held(), "100") << "the first added starts selected";
    Click(0);
    EXPECT_EQ(Held(), "100") << "clicking the selected one keeps it";
    Click(2);
    EXPECT_EQ(Held(), "001");
    Click(1);
    EXPECT_EQ(Held(), "010");
}

TEST_F(RadioGroupTest, SelectionMovesInTheUpdateOfThePress)
{
    At(2 * 200 + 10, 10);
    Press();
    Frame({m_group.get()});
    EXPECT_EQ(Held(), "001");
    Release();
    Frame({m_group.get()});
    EXPECT_EQ(Held(), "001");
}

TEST_F(ButtonTest, ToggleFlipsOnEveryPressOnIt)
{
    ToggleButton toggle(TheCursor());
    toggle.LoadImages("art\\button_up.bmp", nullptr);
    toggle.SetPosition(LEFT, TOP);
    // The hold flips on each press on the toggle and ignores releases and presses beside it: down,
    // stays, stays, stays, then up and up.
    const struct
    {
        int m_x;
        bool m_down;
        bool m_held;
    } frames[] = {{INSIDE_X, true, true},   {INSIDE_X, false, true}, {OUTSIDE_X, true, true},
                  {OUTSIDE_X, false, true}, {INSIDE_X, true, false}, {INSIDE_X, false, false}};
    bool down = false;
    for (const auto& frame : frames)
    {
        At(frame.m_x, INSIDE_Y);
        if (frame.m_down != down)
            frame.m_down ? Press() : Release();
        down = frame.m_down;
        Frame({&toggle});
        EXPECT_EQ(toggle.IsPressed(), frame.m_held);
    }
    int kind = -1;
    toggle.WasClicked(&kind);
    EXPECT_EQ(kind, Button::NO_CLICK) << "a toggle counts no clicks";
}
}
