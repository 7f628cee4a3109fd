/*
 * Tests ObjectivesWindow, a window that lists mission objectives, each with a dash, a wrapped text
 * box and a done mark, above an OK button that closes it. Geometry checks pin the margins and show
 * the window staying centred on (512, 384), even when it grows taller than the screen. Mission
 * tests write a small campaign file with the rig's MakeFile and run activate actions through
 * Mission::RunAction. They compare the mission state step by step through the CampaignText
 * helpers.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/CampaignText.h"

#include "support/WidgetRig.h"
#include "engine/draw/font.h"
#include "world/campaign/Mission.h"
#include "world/hud/MissionPlay.h"
#include "world/hud/ObjectivesWindow.h"

namespace
{
class ObjectivesWindowTest : public WidgetRig
{
protected:
    // Both turn the mission's state into strings through CampaignText, so each step can be
    // compared as text.
    static std::string Objectives(const Mission& p_mission) { return CampaignText::Objectives(p_mission); }
    static std::string Texts(const Mission& p_mission) { return CampaignText::Texts(p_mission); }
};

TEST_F(ObjectivesWindowTest, LaysOutCentredAndGrowsWithItsLines)
{
    ObjectivesWindow window(TheCursor());
    const float emptyHeight = window.GetWindowHeight();
    window.AddObjective("Reach the beacon.", 1);
    const TextBox& text = window.GetEntries().front()->m_text;
    const float oneLine = window.GetWindowHeight();
    // Each entry adds its text box height plus 20 to the window height.
    EXPECT_FLOAT_EQ(oneLine - emptyHeight, static_cast<float>(text.GetHeight()) + 20.0f);
    // 324.5 = 512 - 375 / 2, so the 375-wide frame is centred on x 512.
    EXPECT_FLOAT_EQ(window.GetFrame().GetX(), 324.5f);
    EXPECT_FLOAT_EQ(window.GetFrame().GetY(), 384.0f - oneLine / 2.0f);
    EXPECT_EQ(window.GetFrame().GetWidth(), 375u);
    EXPECT_FLOAT_EQ(window.GetEntries().front()->m_dash.GetX(), 324.5f + 35.0f);
    EXPECT_FLOAT_EQ(text.GetX(), 324.5f + 60.0f);
    // The first line stands below the title, the button below the last line.
    const float titleBottom = static_cast<float>(window.GetTitle().GetY() + window.GetTitle().GetHeight());
    EXPECT_FLOAT_EQ(static_cast<float>(text.GetY()) - titleBottom, 25.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(window.GetOkButton().GetY() - (text.GetY() + text.GetHeight())), 35.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(window.GetTitle().GetX() + window.GetTitle().GetWidth() / 2.0), 512.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(window.GetOkButton().GetX()), 512.0f - 37.5f);

    // Twelve wrapped lines: taller than the screen, still centred.
    for (int i = 0; i < 11; ++i)
        window.AddObjective("Destroy every fighter of the second wave before it reaches the station and its "
                            "docked freighters.",
                            i + 2);
    EXPECT_GT(window.GetEntries().back()->m_text.GetNumLines(), 1);
    EXPECT_GT(window.GetWindowHeight(), 768.0f);
    // Centring keeps the window's middle at y 384, so a window taller than 768 starts above the
    // screen.
    EXPECT_LT(window.GetFrame().GetY(), 0.0);
    EXPECT_FLOAT_EQ(static_cast<float>(window.GetFrame().GetY()) + window.GetWindowHeight() / 2.0f, 384.0f);
    // The frame height is the window height truncated to a whole number.
    EXPECT_EQ(window.GetFrame().GetHeight(), static_cast<uint32_t>(window.GetWindowHeight()));
}

TEST_F(ObjectivesWindowTest, MarksEveryLineOfAnIdAndClosesOnOk)
{
    ObjectivesWindow window(TheCursor());
    window.AddObjective("One", 1);
    window.AddObjective("Two", 2);
    window.AddObjective("One again", 1);
    // Completing an id marks every entry with that id; an id with no entry changes nothing.
    window.CompleteObjective(1);
    window.CompleteObjective(7);
    std::string marks;
    for (const auto& entry : window.GetEntries())
        marks += entry->m_done ? "x" : "-";
    EXPECT_EQ(marks, "x-x");

    Button& ok = window.GetOkButton();
    At(static_cast<int>(ok.GetX()) + 5, static_cast<int>(ok.GetY()) + 5);
    Frame({});
    // Update stays true while hovering and pressing; the Update after the release on OK returns
    // false once, and the next one is true again.
    EXPECT_TRUE(window.Update(FRAME_SECONDS));
    Press();
    Frame({});
    EXPECT_TRUE(window.Update(FRAME_SECONDS));
    Release();
    Frame({});
    EXPECT_FALSE(window.Update(FRAME_SECONDS));
    EXPECT_TRUE(window.Update(FRAME_SECONDS));
}

TEST_F(ObjectivesWindowTest, ActivateActionsSwitchObjectivesOnAndListTheirTexts)
{
    // Objective 1 has a text, 2 has none, and 3's text is a dash, which the last test shows counts
    // as no text.
    MakeFile("c.ini", "[Entry]\nFirstMission=M\n[M]\nObj1=dead a -\nObj1_text=One\nObj2=dead b -\n"
                      "Obj3=dead c -\nObj3_text=-\n");
    Mission mission("c.ini");
    ObjectivesWindow window(TheCursor());
    MissionPlay play;
    play.m_pObjectives = &window;
    const struct
    {
        const char* line;
        const char* objectives;
        const char* texts;
    } steps[] = {
        {"activate 7 Nowhere", "3a- 2-- 1a- ", "1:One|"},
        {"activate x Nothing", "3a- 2-- 1a- ", "1:One|"},
        {"activate", "3a- 2-- 1a- ", "1:One|"},
        {"ACTIVATE 2", "3a- 2a- 1a- ", "1:One|"},
        {"activate 1 One  again", "3a- 2a- 1a- ", "1:One|1:One  again |"},
        {"Other 1 x", "3a- 2a- 1a- ", "1:One|1:One  again |"},
        {"   ", "3a- 2a- 1a- ", "1:One|1:One  again |"},
    };
    // Unknown, non-numeric and missing ids change nothing, and the keyword matches regardless of
    // case. Text after the id keeps its double space, gains a trailing blank and becomes a second
    // text for that objective. Other actions and blank lines leave both lists unchanged.
    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.line);
        mission.RunAction(step.line, &play);
        EXPECT_EQ(Objectives(mission), step.objectives);
        EXPECT_EQ(Texts(mission), step.texts);
    }
    // A text brought during play is listed at once.
    ASSERT_EQ(window.GetEntries().size(), 1u);
    // Only the text brought by the action reaches the window; One, present from the file, is not
    // added.
    EXPECT_EQ(window.GetEntries().front()->m_text.GetText(), std::string("One  again "));
}

TEST_F(ObjectivesWindowTest, AMissionWithoutTextsListsTheOneLine)
{
    MakeFile("c.ini", "[Entry]\nFirstMission=M\n[M]\nObj1=dead a -\nObj1_text=-\n");
    Mission mission("c.ini");
    ObjectivesWindow window(TheCursor());
    // With no objective text, the list gets a single fixed line with id 0.
    mission.ListObjectives(&window);
    ASSERT_EQ(window.GetEntries().size(), 1u);
    EXPECT_EQ(window.GetEntries().front()->m_id, 0);
    EXPECT_EQ(window.GetEntries().front()->m_text.GetText(), std::string("You don't know what to do."));
}
}
