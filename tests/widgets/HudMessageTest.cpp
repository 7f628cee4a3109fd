/*
 * Checks HudMessage, a HUD line that types one character per Advance call, stays at full alpha for
 * its show time and then fades. Once the message is done, Advance answers false so it can be
 * removed. Font::PrepareLiteral shows how a partly typed doubled percent is displayed. Hud stacks
 * messages down the screen and lays them out again when one goes.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "support/WidgetRig.h"
#include "engine/draw/font.h"
#include "world/hud/Hud.h"

namespace
{
using HudMessageTest = WidgetRig;

TEST_F(HudMessageTest, TypesOneCharacterPerStepThenStaysAndFades)
{
    // Nine characters and the blank an action's rest of line ends with.
    HudMessage message("Welcome! ", 5.0f, 0.05f);
    // Before the first Advance no character is shown; the text may be null or empty.
    EXPECT_FALSE(message.GetText() != nullptr && *message.GetText() != '\0');
    int frames = 0;
    while (message.GetShown() < message.GetLength())
    {
        ASSERT_TRUE(message.Advance(0.05f));
        ++frames;
        EXPECT_EQ(std::string(message.GetText()),
                  std::string("Welcome! ").substr(0, static_cast<size_t>(message.GetShown())));
    }
    // One Advance of exactly 0.05 s per character gives nine frames, 0.45 s.
    EXPECT_EQ(frames, 9);
    EXPECT_EQ(message.GetShown(), 9);
    // 3.5 s at full strength, then the last 1.5 s fade.
    ASSERT_TRUE(message.Advance(3.5f));
    EXPECT_DOUBLE_EQ(message.GetAlpha(), 1.0);
    // The show time counts from the end of typing: 3.5 + 0.75 = 4.25 of 5 s is half-way through
    // the 1.5 s fade, so alpha is 0.5, and the next 0.75 s reaches 5 s and ends the message.
    ASSERT_TRUE(message.Advance(0.75f));
    EXPECT_NEAR(message.GetAlpha(), 0.5, 1e-5);
    EXPECT_FALSE(message.Advance(0.75f));
}

TEST_F(HudMessageTest, ADoubledPercentShowsOnceAndAHalfTypedOneShowsAlone)
{
    HudMessage message("40%% ", 1.0f, 0.0f);
    char shown[16];
    // With zero time per character each Advance types one raw character. After three the raw text
    // ends in a single percent, after four in the doubled one, and both show as one percent.
    for (const char* expected : {"4", "40", "40%", "40%", "40% "})
    {
        message.Advance(0.01f);
        Font::PrepareLiteral(message.GetText(), shown, sizeof shown);
        EXPECT_STREQ(shown, expected);
    }
}

TEST_F(HudMessageTest, SlowFramesStillTypeOneCharacterEach)
{
    const struct
    {
        float perCharacter;
        float dt;
        int framesToType;
    } cases[] = {{0.0f, 0.016f, 3}, {0.05f, 1.0f, 3}, {0.05f, 0.02f, 9}};
    // A zero per-character time still types one character a frame, and a one-second frame types no
    // more than one. With 0.02 s frames, each character takes three frames, 0.06 s.
    for (const auto& c : cases)
    {
        HudMessage message("abc", 1.0f, c.perCharacter);
        int frames = 0;
        while (message.GetShown() < message.GetLength())
        {
            message.Advance(c.dt);
            ++frames;
        }
        EXPECT_EQ(frames, c.framesToType) << c.perCharacter << " " << c.dt;
    }
}

TEST_F(HudMessageTest, AZeroShowTimeGoesTheFrameAfterTypingWithoutFading)
{
    HudMessage message("a", 0.0f, 0.0f);
    // Typing ends on this frame; with no show time the message is gone at the next Advance without
    // being faded.
    EXPECT_TRUE(message.Advance(0.01f));
    EXPECT_EQ(message.GetShown(), 1);
    EXPECT_DOUBLE_EQ(message.GetAlpha(), 1.0);
    EXPECT_FALSE(message.Advance(0.01f));
}

TEST_F(HudMessageTest, MessagesStackNewestFirstAndCloseUpWhenOneGoes)
{
    Hud hud;
    hud.AddMessage("first", 1.0f, 0.0f);
    hud.AddMessage("second", 3.0f, 0.0f);
    hud.AddMessage("third", 3.0f, 0.0f);
    // Laid out when added: no text yet, so every message is 0 high.
    auto message = hud.GetMessages().begin();
    // Each message stands 30 below the bottom of the one before, starting at y 40; with zero
    // heights that gives 40, 70 and 100.
    for (float y : {40.0f, 70.0f, 100.0f})
    {
        EXPECT_FLOAT_EQ(static_cast<float>((*message)->GetX()), 256.0f);
        EXPECT_FLOAT_EQ(static_cast<float>((*message)->GetY()), y);
        ++message;
    }
    // Typing does not move them.
    for (int i = 0; i < 6; ++i)
        hud.Update(0.1f);
    ASSERT_EQ(hud.GetMessages().size(), 3u);
    EXPECT_FLOAT_EQ(static_cast<float>(hud.GetMessages().back()->GetY()), 100.0f);
    // The oldest goes; the others are laid out again with their heights.
    hud.Update(1.0f);
    // first was fully typed by the fifth update, so 0.1 + 1.0 s after typing passes its 1 s show
    // time.
    ASSERT_EQ(hud.GetMessages().size(), 2u);
    const HudMessage& top = *hud.GetMessages().front();
    EXPECT_FLOAT_EQ(static_cast<float>(top.GetY()), 40.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(hud.GetMessages().back()->GetY()),
                    40.0f + static_cast<float>(top.GetHeight()) + 30.0f);
    EXPECT_GT(top.GetHeight(), 0u);
}
}
