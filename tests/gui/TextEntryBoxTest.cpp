#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

#include "WidgetHost.h"
#include "engine/input/Cursor.h"
#include "engine/widgets/TextEntryBox.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"

namespace
{
// A text entry box run by the real application, typed into through injected
// key events at 60 frames a second.
class TextEntryBoxTest : public WidgetHost
{
protected:
    void SetUp() override
    {
        WidgetHost::SetUp();
        m_box = std::make_unique<TextEntryBox>(&g_cursor);
        m_box->SetPosition(100, 100);
        Host({m_box.get()});
    }

    void TearDown() override
    {
        Host({});
        m_box.reset();
        WidgetHost::TearDown();
    }

    // Key down, seen by the box, key up, seen by the box.
    void Tap(SDL_Scancode p_key)
    {
        m_harness.KeyDown(p_key);
        Pass(2);
        m_harness.KeyUp(p_key);
        Pass(2);
    }

    void Hold(SDL_Scancode p_key) { m_harness.KeyDown(p_key); }
    void Let(SDL_Scancode p_key) { m_harness.KeyUp(p_key); }

    std::string Text() { return m_box->GetText(); }

    std::unique_ptr<TextEntryBox> m_box;
};

TEST_F(TextEntryBoxTest, TypedKeysBecomeText)
{
    struct Key
    {
        SDL_Scancode m_key;
        bool m_shift;
    };
    struct Case
    {
        const char* m_name;
        std::vector<Key> m_keys;
        bool m_capsLock;
        std::string m_text;
    };
    const Case cases[] = {
        {"letters and digits",
         {{SDL_SCANCODE_A, false}, {SDL_SCANCODE_1, false}, {SDL_SCANCODE_Z, false}},
         false,
         "a1z"},
        {"shift", {{SDL_SCANCODE_A, true}, {SDL_SCANCODE_1, true}, {SDL_SCANCODE_SLASH, true}}, false, "A!?"},
        {"caps lock gives the shifted symbols too", {{SDL_SCANCODE_A, false}, {SDL_SCANCODE_1, false}}, true, "A!"},
        {"shift with caps lock still capitals", {{SDL_SCANCODE_A, true}, {SDL_SCANCODE_MINUS, true}}, true, "A_"},
        {"symbols",
         {{SDL_SCANCODE_LEFTBRACKET, false},
          {SDL_SCANCODE_APOSTROPHE, true},
          {SDL_SCANCODE_GRAVE, false},
          {SDL_SCANCODE_BACKSLASH, true},
          {SDL_SCANCODE_SPACE, false},
          {SDL_SCANCODE_PERIOD, false}},
         false,
         "[\"`| ."},
        {"keys that type nothing",
         {{SDL_SCANCODE_DELETE, false},
          {SDL_SCANCODE_RETURN, false},
          {SDL_SCANCODE_TAB, false},
          {SDL_SCANCODE_KP_8, false},
          {SDL_SCANCODE_KP_PLUS, false}},
         false,
         ""},
        {"a percent sign is stored twice", {{SDL_SCANCODE_5, true}}, false, "%%"},
        {"erase takes both halves of a percent sign",
         {{SDL_SCANCODE_Q, false}, {SDL_SCANCODE_5, true}, {SDL_SCANCODE_BACKSPACE, false}},
         false,
         "q"},
        {"erase on empty text", {{SDL_SCANCODE_BACKSPACE, false}, {SDL_SCANCODE_W, false}}, false, "w"},
    };
    for (const Case& c : cases)
    {
        m_box->SetText("");
        if (c.m_capsLock)
            Tap(SDL_SCANCODE_CAPSLOCK);
        for (const Key& key : c.m_keys)
        {
            if (key.m_shift)
                Hold(SDL_SCANCODE_LSHIFT);
            Tap(key.m_key);
            if (key.m_shift)
                Let(SDL_SCANCODE_LSHIFT);
        }
        Pass(2);
        EXPECT_EQ(Text(), c.m_text) << c.m_name;
        if (c.m_capsLock)
            Tap(SDL_SCANCODE_CAPSLOCK);
    }
}

TEST_F(TextEntryBoxTest, KeysOfOneFrameAreTypedInTheOrderPressed)
{
    // "Tester" typed quickly while frames come slowly: the keys of each frame
    // go down and up before the frame reads them, the shift only around T.
    // Read in key-code order, the first frame gave "ET" and a shifted S.
    struct Stroke
    {
        SDL_Scancode m_key;
        bool m_shift;
    };
    const std::vector<std::vector<Stroke>> frames = {
        {{SDL_SCANCODE_T, true}, {SDL_SCANCODE_E, false}},
        {{SDL_SCANCODE_S, false}},
        {{SDL_SCANCODE_T, false}, {SDL_SCANCODE_E, false}, {SDL_SCANCODE_R, false}},
        // Caps lock goes on between two keys of one frame, and the same key
        // twice in one frame types twice.
        {{SDL_SCANCODE_A, false}, {SDL_SCANCODE_CAPSLOCK, false}, {SDL_SCANCODE_B, false}, {SDL_SCANCODE_B, false}},
    };
    for (const std::vector<Stroke>& frame : frames)
    {
        for (const Stroke& stroke : frame)
        {
            if (stroke.m_shift)
                m_harness.KeyDown(SDL_SCANCODE_LSHIFT);
            m_harness.KeyDown(stroke.m_key);
            m_harness.KeyUp(stroke.m_key);
            if (stroke.m_shift)
                m_harness.KeyUp(SDL_SCANCODE_LSHIFT);
        }
        Pass(2);
    }
    EXPECT_EQ(Text(), "TesteraBB");
    Tap(SDL_SCANCODE_CAPSLOCK);
}

TEST_F(TextEntryBoxTest, PercentSignShowsOnceInTheWidth)
{
    Font* font = g_fontList.Get("Tahoma", 20, 0);
    Hold(SDL_SCANCODE_RSHIFT);
    Tap(SDL_SCANCODE_5);
    Let(SDL_SCANCODE_RSHIFT);
    Tap(SDL_SCANCODE_X);
    EXPECT_EQ(Text(), "%%x");
    EXPECT_FLOAT_EQ(m_box->GetTextWidth(), font->GetCharWidth('%') + font->GetCharWidth('x'));
    Tap(SDL_SCANCODE_BACKSPACE);
    Tap(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(Text(), "");
    EXPECT_FLOAT_EQ(m_box->GetTextWidth(), 0.0f);
    g_fontList.Release(font);
}

TEST_F(TextEntryBoxTest, HeldKeyRepeatsAfterADelayThenEverySecondFrame)
{
    m_harness.KeyDown(SDL_SCANCODE_A);
    Pass();
    // The frame that sees the press types one letter.
    Pass();
    EXPECT_EQ(Text(), "a");
    // 37 more frames: 0.617 s held.
    Pass(37);
    EXPECT_EQ(Text(), "a");
    // The 38th: 0.633 s.
    Pass();
    EXPECT_EQ(Text(), "aa");
    Pass();
    EXPECT_EQ(Text(), "aa");
    Pass();
    EXPECT_EQ(Text(), "aaa");
    Pass(10);
    EXPECT_EQ(Text(), "aaaaaaaa");
    m_harness.KeyUp(SDL_SCANCODE_A);
    Pass(40);
    EXPECT_EQ(Text(), "aaaaaaaa");

    // A new press starts over.
    m_harness.KeyDown(SDL_SCANCODE_A);
    Pass(2);
    Pass(37);
    EXPECT_EQ(Text(), "aaaaaaaaa");
    m_harness.KeyUp(SDL_SCANCODE_A);
    Pass(2);
}

TEST_F(TextEntryBoxTest, FullBoxRefusesLettersButStillErases)
{
    m_box->SetBoxWidth(80);
    m_harness.KeyDown(SDL_SCANCODE_M);
    Pass(120);
    m_harness.KeyUp(SDL_SCANCODE_M);
    Pass(2);
    const std::string full = Text();
    ASSERT_FALSE(full.empty());
    Font* font = g_fontList.Get("Tahoma", 20, 0);
    EXPECT_LT(m_box->GetTextWidth(), 80 - 14);
    EXPECT_GE(m_box->GetTextWidth() + font->GetCharWidth('m'), 80 - 14);
    g_fontList.Release(font);
    Tap(SDL_SCANCODE_BACKSPACE);
    EXPECT_EQ(Text(), full.substr(0, full.size() - 1));
    Tap(SDL_SCANCODE_I);
    EXPECT_EQ(Text(), full.substr(0, full.size() - 1) + "i");
}

TEST_F(TextEntryBoxTest, CaretBlinksEveryHalfSecond)
{
    // The harness's frames are a whole number of microseconds, a little short
    // of 1/60 s: half a second is reached on the 31st.
    EXPECT_FALSE(m_box->IsCaretVisible());
    Pass(29);
    EXPECT_FALSE(m_box->IsCaretVisible());
    Pass(2);
    EXPECT_TRUE(m_box->IsCaretVisible());
    Pass(29);
    EXPECT_TRUE(m_box->IsCaretVisible());
    Pass(2);
    EXPECT_FALSE(m_box->IsCaretVisible());
}
}
