/*
 * Checks widgets that show text or a frame without taking input: a word-wrapping TextBox, a
 * StaticText sized to its text, and a StaticBox frame cut into corner, edge and fill pieces. It
 * also checks that Menu's Draw and Update stop at the first widget answering false. TextBoxTest
 * fetches Arial 12 in SetUp and releases it in TearDown, and measures a letter and a space so that
 * each wrap case is stated in those units. LoggingWidget writes its lower-case name on Update and
 * its upper-case name on Draw into a log shared by reference, so the log shows which widgets each
 * pass reached and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/WidgetRig.h"
#include "engine/draw/Image.h"
#include "engine/widgets/StaticBox.h"
#include "engine/widgets/StaticText.h"
#include "engine/widgets/TextBox.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"
#include "engine/widgets/menu.h"

namespace
{
using StaticWidgetsTest = WidgetRig;

// Widths are measured in the box's own font, so the cases hold for any face.
class TextBoxTest : public WidgetRig
{
protected:
    void SetUp() override
    {
        WidgetRig::SetUp();
        m_font = g_fontList.Get("Arial", 12, 0);
        // Every case width is built from these two measured widths.
        m_letter = m_font->GetCharWidth('a');
        m_space = m_font->GetCharWidth(' ');
        // Requiring 'a' wider than 2 keeps each half-letter margin in the cases at least one unit
        // wide.
        ASSERT_GT(m_letter, 2.0f);
        ASSERT_GT(m_space, 0.0f);
    }

    void TearDown() override
    {
        g_fontList.Release(m_font);
        WidgetRig::TearDown();
    }

    std::vector<std::string> Wrap(const std::string& p_text, float p_width)
    {
        // A fresh box for each call, because a width set after the text only takes effect at the
        // next SetText.
        TextBox box;
        // The width is cut to int, which is why each case width sits half a letter past a sum.
        box.SetWidth(static_cast<int>(p_width));
        box.SetText(p_text.c_str());
        std::vector<std::string> lines;
        for (int i = 0; i < box.GetNumLines(); ++i)
            lines.push_back(box.GetLine(i));
        return lines;
    }

    Font* m_font = nullptr;
    float m_letter = 0.0f;
    float m_space = 0.0f;
};

TEST_F(TextBoxTest, WrapsAtSpacesOnly)
{
    const float a = m_letter;
    const float s = m_space;
    // Widths between two sums, so that rounding never decides a case.
    struct Case
    {
        const char* m_name;
        std::string m_text;
        float m_width;
        std::vector<std::string> m_lines;
    };
    // Traced: "aaaa aaaa" needs 8a + s. At 7a + s + a/2 only its last letter crosses the edge and
    // the word stays, but at 6a + s + a/2 the crossing comes one letter earlier and the word moves
    // down.
    const Case cases[] = {
        {"fits", "aaaa aaaa", 8 * a + s + a / 2, {"aaaa aaaa"}},
        {"the word whose last letter crosses stays", "aaaa aaaa aaaa", 7 * a + s + a / 2, {"aaaa aaaa", "aaaa"}},
        {"a word crossing earlier moves down", "aaaa aaaa aaaa", 6 * a + s + a / 2, {"aaaa", "aaaa", "aaaa"}},
        {"one word wider than the box", std::string(40, 'a'), 10 * a, {std::string(40, 'a')}},
        {"the first line keeps its leading spaces", "  aaaa aaaa", 2 * s + 3 * a + a / 2, {"  aaaa", "aaaa"}},
        {"later lines start at a word", "aaaa    aaaa", 5 * a, {"aaaa", "aaaa"}},
        {"trailing spaces make no empty line", "aaaa          ", 4 * a + s + a / 2, {"aaaa"}},
        {"empty text is one empty line", "", 100, {""}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Wrap(c.m_text, c.m_width), c.m_lines) << c.m_name;
}

TEST_F(TextBoxTest, NewWidthWaitsForTheNextText)
{
    TextBox box;
    box.SetWidth(static_cast<int>(100 * m_letter));
    box.SetText("aaaa aaaa aaaa");
    // Asserted, because the later count only means something if the text first fitted on one line.
    ASSERT_EQ(box.GetNumLines(), 1);
    box.SetWidth(static_cast<int>(5 * m_letter));
    // The narrower width is reported at once, but the lines are not rewrapped until the next
    // SetText.
    EXPECT_EQ(box.GetNumLines(), 1);
    EXPECT_EQ(box.GetWidth(), static_cast<uint32_t>(5 * m_letter));
    box.SetText("aaaa aaaa aaaa");
    EXPECT_EQ(box.GetNumLines(), 3);
    // The height is one font height per line: 3 lines give 3 x GetHeight.
    EXPECT_EQ(box.GetHeight(), 3u * static_cast<uint32_t>(m_font->GetHeight()));
}

TEST_F(StaticWidgetsTest, StaticTextMeasuresItsText)
{
    StaticText text;
    // Without text it has zero width, and Draw answers false.
    EXPECT_EQ(text.GetWidth(), 0u);
    EXPECT_FALSE(text.Draw()) << "without text";
    text.SetText("Difficulty");
    Font* font = g_fontList.Get("Arial", 12, 0);
    // Compared against the same Arial 12 face fetched here.
    EXPECT_EQ(text.GetWidth(), static_cast<uint32_t>(font->GetTextWidth("Difficulty")));
    EXPECT_EQ(text.GetHeight(), static_cast<uint32_t>(font->GetHeight()));
    g_fontList.Release(font);
}

TEST_F(StaticWidgetsTest, FrameGeometry)
{
    struct Case
    {
        const char* m_name;
        float m_scale; // 0: left at its start
        int m_width;   // 0: left at its start
        int m_height;
        int m_border;
        int m_outerWidth;
        int m_outerHeight;
        bool m_horizontal;
        bool m_vertical;
    };
    // The border is 32 at full scale; scales 0.4 and 0.65 give 12.8 and 20.8, expected as 13 and
    // 21. An outer size under two borders grows to two borders (20 to 64, 10 to 26), and a side of
    // exactly two borders has no stretched middle.
    const Case cases[] = {
        {"fresh", 0.0f, 0, 0, 32, 96, 96, true, true},
        {"narrower than two borders", 0.0f, 20, 200, 32, 64, 200, false, true},
        {"exactly two borders", 0.0f, 64, 64, 32, 64, 64, false, false},
        {"scale 0.4", 0.4f, 0, 0, 13, 96, 96, true, true},
        {"scale 0.65", 0.65f, 300, 100, 21, 300, 100, true, true},
        {"scale 0.4, tiny", 0.4f, 10, 10, 13, 26, 26, false, false},
    };
    for (const Case& c : cases)
    {
        StaticBox box;
        // A zero in a case skips the call, so the box keeps its starting scale or size.
        if (c.m_scale > 0.0f)
            box.SetScale(c.m_scale);
        if (c.m_width > 0)
            box.SetSize(c.m_width, c.m_height);
        EXPECT_EQ(box.GetBorder(), c.m_border) << c.m_name;
        EXPECT_EQ(box.GetWidth(), static_cast<uint32_t>(c.m_outerWidth)) << c.m_name;
        EXPECT_EQ(box.GetHeight(), static_cast<uint32_t>(c.m_outerHeight)) << c.m_name;
        EXPECT_EQ(box.IsStretchedHorizontally(), c.m_horizontal) << c.m_name;
        EXPECT_EQ(box.IsStretchedVertically(), c.m_vertical) << c.m_name;
        // Outer size less a border on each side, for example 300 - 2 x 21 = 258 in the 0.65 case.
        const int innerWidth = c.m_outerWidth - 2 * c.m_border;
        const int innerHeight = c.m_outerHeight - 2 * c.m_border;
        EXPECT_EQ(box.GetPiece(StaticBox::TOP_LEFT).GetWidth(), c.m_border) << c.m_name;
        EXPECT_EQ(box.GetPiece(StaticBox::BOTTOM_RIGHT).GetHeight(), c.m_border) << c.m_name;
        // Edge and fill pieces are checked only along directions that stretch; with no middle the
        // test expects nothing of them.
        if (c.m_horizontal)
        {
            EXPECT_EQ(box.GetPiece(StaticBox::TOP).GetWidth(), innerWidth) << c.m_name;
            EXPECT_EQ(box.GetPiece(StaticBox::BOTTOM).GetWidth(), innerWidth) << c.m_name;
        }
        if (c.m_vertical)
        {
            EXPECT_EQ(box.GetPiece(StaticBox::LEFT).GetHeight(), innerHeight) << c.m_name;
            EXPECT_EQ(box.GetPiece(StaticBox::RIGHT).GetHeight(), innerHeight) << c.m_name;
        }
        if (c.m_horizontal && c.m_vertical)
        {
            EXPECT_EQ(box.GetFill()->GetWidth(), innerWidth) << c.m_name;
            EXPECT_EQ(box.GetFill()->GetHeight(), innerHeight) << c.m_name;
        }
    }
}

// Draws and updates itself into a shared log; answers what it is told.
class LoggingWidget : public StaticObject
{
public:
    // The log is held by reference, so it must outlive the widget.
    LoggingWidget(std::string& p_log, char p_name, bool p_answer) : m_log(p_log), m_name(p_name), m_answer(p_answer) {}
    bool Update(float) override
    {
        m_log += m_name;
        return m_answer;
    }
    bool Draw() override
    {
        // Maps the name to upper case, so drawing 'a' logs A while updating it logs a.
        m_log += static_cast<char>(m_name - 'a' + 'A');
        return m_answer;
    }

private:
    std::string& m_log;
    char m_name;
    bool m_answer;
};

class ThreeWidgetMenu : public Menu
{
public:
    ThreeWidgetMenu(Cursor* p_cursor, InputObject* p_a, InputObject* p_b, InputObject* p_c) : Menu(p_cursor)
    {
        // Three slots, filled in the order given, which is the order Draw and Update visit them.
        SetNumInputObjects(3);
        m_inputObjects = {p_a, p_b, p_c};
    }
    bool Init() override { return true; }
};

TEST_F(StaticWidgetsTest, MenuStopsAtTheFirstWidgetAnsweringFalse)
{
    std::string log;
    ThreeWidgetMenu menu(TheCursor(), new LoggingWidget(log, 'a', true), new StaticText,
                         new LoggingWidget(log, 'c', true));
    // Draw stops at the empty StaticText: A was logged, and c was never drawn.
    EXPECT_FALSE(menu.Draw()) << "an empty static text";
    EXPECT_EQ(log, "A");
    // Update goes through all three, adding a and c after the earlier A.
    EXPECT_EQ(menu.Update(FRAME_SECONDS), 1) << "static texts update fine";
    EXPECT_EQ(log, "Aac");

    log.clear();
    ThreeWidgetMenu stopping(TheCursor(), new LoggingWidget(log, 'a', true), new LoggingWidget(log, 'b', false),
                             new LoggingWidget(log, 'c', true));
    // b answers false, so Update returns 0 and c is never reached.
    EXPECT_EQ(stopping.Update(FRAME_SECONDS), 0);
    EXPECT_EQ(log, "ab");
}
}
