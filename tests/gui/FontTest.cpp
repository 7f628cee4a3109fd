#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>
#include <vector>

#include "engine/font.h"
#include "engine/fontlist.h"
#include "platform/FontRasterizer.h"
#include "platform/GL.h"
#include "support/GuiHarness.h"

namespace
{
// Where a text left ink on the screen, in window pixels from the top left,
// and how far the raster position moved while it was drawn.
struct Drawn
{
    int left = INT_MAX;
    int top = INT_MAX;
    int right = INT_MIN;
    int bottom = INT_MIN;
    int inkPixels = 0;
    bool onlyRed = true;
    float penMove = 0.0f;
};

// Drawing with the real application's fonts. The tests only draw, so the
// suite shares one application.
class FontDrawTest : public ::testing::Test
{
public:
    static void TearDownTestSuite() { GuiHarness::StopShared(); }

protected:
    FontDrawTest() : m_harness(GuiHarness::Shared()) {}
    // A harness of the test's own, for the tests of the start-up fonts and of
    // a display change.
    explicit FontDrawTest(GuiHarness& p_own) : m_harness(p_own), m_ownsApplication(true) {}

    void SetUp() override
    {
        ASSERT_TRUE(m_harness.StartOrReset());
        m_pFont = g_fontList.Get("Tahoma", 24, Font::BOLD);
        ASSERT_NE(m_pFont, nullptr);
    }

    void TearDown() override
    {
        g_fontList.Release(m_pFont);
        if (m_ownsApplication)
            m_harness.Stop();
    }

    // Clears the frame, draws p_text in red with p_print at (p_x, p_y) and
    // reads back where it landed.
    template <typename PrintFunction>
    Drawn Draw(int p_x, int p_y, PrintFunction p_print)
    {
        const int width = m_harness.App().GetWidth();
        const int height = m_harness.App().GetHeight();
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glColor4d(1.0, 0.0, 0.0, 1.0);

        Drawn drawn;
        EXPECT_TRUE(m_pFont->SetRasterPos(p_x, p_y));
        GLfloat start[4] = {0, 0, 0, 0};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, start);
        EXPECT_TRUE(p_print());
        GLfloat end[4] = {0, 0, 0, 0};
        glGetFloatv(GL_CURRENT_RASTER_POSITION, end);
        drawn.penMove = end[0] - start[0];
        glFinish();

        std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadBuffer(GL_BACK);
        glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        for (int row = 0; row < height; ++row)
        {
            for (int x = 0; x < width; ++x)
            {
                const unsigned char* pixel = &pixels[(static_cast<size_t>(row) * width + x) * 4];
                if (pixel[0] == 0 && pixel[1] == 0 && pixel[2] == 0)
                {
                    continue;
                }
                const int y = height - 1 - row;
                drawn.left = std::min(drawn.left, x);
                drawn.right = std::max(drawn.right, x);
                drawn.top = std::min(drawn.top, y);
                drawn.bottom = std::max(drawn.bottom, y);
                ++drawn.inkPixels;
                drawn.onlyRed = drawn.onlyRed && pixel[0] == 255 && pixel[1] == 0 && pixel[2] == 0;
            }
        }
        return drawn;
    }

    Drawn DrawText(int p_x, int p_y, const char* p_text)
    {
        return Draw(p_x, p_y, [&] { return m_pFont->Print(p_x, p_y, p_text); });
    }

    // A logical x extent in window pixels.
    float ToPixels(float p_logical) { return p_logical * m_harness.App().GetWidth() / 1024.0f; }

    int PixelRow(int p_logicalY)
    {
        int px = 0;
        int py = 0;
        m_harness.LogicalToPixel(0, p_logicalY, &px, &py);
        return py;
    }

    GuiHarness& m_harness;
    bool m_ownsApplication = false;
    Font* m_pFont = nullptr;
};

class FontWindowTest : public FontDrawTest
{
protected:
    FontWindowTest() : FontDrawTest(m_own) {}

    GuiHarness m_own;
};
} // namespace

TEST_F(FontDrawTest, TextHangsFromItsTopLeftCorner)
{
    // Capitals stand on the baseline, one font height below y.
    const Drawn drawn = DrawText(100, 200, "HEH");
    ASSERT_GT(drawn.inkPixels, 0);
    EXPECT_TRUE(drawn.onlyRed);
    EXPECT_GE(drawn.left, 100);
    EXPECT_LE(drawn.left, 104);
    EXPECT_GE(drawn.top, 200);
    EXPECT_EQ(drawn.bottom, 200 + m_pFont->GetHeight() - 1);
}

TEST_F(FontDrawTest, MeasuredWidthIsTheDrawnWidth)
{
    const char* texts[] = {
        "HEH", "Start New Campaign", "Weapons: 3 / Missiles", "caf\xE9 \x80 1000", "iiiiiiiiiiiiiiiiii", "WWWWWWWW"};
    for (const char* text : texts)
    {
        const Drawn drawn = DrawText(40, 300, text);
        const float measured = ToPixels(m_pFont->GetTextWidth(text));
        EXPECT_NEAR(drawn.penMove, measured, 1.0f) << text;
        // The ink fills the measured box, give or take the side bearings.
        EXPECT_GE(drawn.left, 40 - 1) << text;
        EXPECT_LE(drawn.right, 40 + static_cast<int>(measured) + 1) << text;
        EXPECT_GT(drawn.right - drawn.left, static_cast<int>(measured * 0.8f)) << text;
    }
}

TEST_F(FontDrawTest, StoredTextsAreDrawnLiterally)
{
    struct Case
    {
        const char* stored;
        const char* shown;
    };
    const Case cases[] = {
        {"100%%", "100%"},
        {"%s %d %n", "%s %d %n"},
        {"Ace %x pilot", "Ace %x pilot"},
    };
    for (const Case& c : cases)
    {
        const Drawn drawn = DrawText(40, 300, c.stored);
        EXPECT_NEAR(drawn.penMove, ToPixels(m_pFont->GetTextWidth(c.shown)), 1.0f) << c.stored;
    }
    const Drawn formatted = Draw(40, 300, [&] { return m_pFont->PrintFormatted(40, 300, "$%d", 2500); });
    EXPECT_NEAR(formatted.penMove, ToPixels(m_pFont->GetTextWidth("$2500")), 1.0f);
}

TEST_F(FontDrawTest, LongTextsAreCutAtTheBuffer)
{
    const std::string text(3000, 'e');
    const float cutWidth = ToPixels(Font::MAX_TEXT_LENGTH * m_pFont->GetCharWidth('e'));
    const Drawn literal = DrawText(0, 300, text.c_str());
    EXPECT_NEAR(literal.penMove, cutWidth, 1.0f);
    const Drawn formatted = Draw(0, 300, [&] { return m_pFont->PrintFormatted(0, 300, "%s!", text.c_str()); });
    EXPECT_NEAR(formatted.penMove, cutWidth, 1.0f);
}

TEST_F(FontDrawTest, ColouredTextKeepsItsColour)
{
    const Drawn drawn = Draw(300, 100, [&] { return m_pFont->PrintColored(0.0, 1.0, 0.0, 1.0, 300, 100, "Go"); });
    EXPECT_GT(drawn.inkPixels, 0);
    EXPECT_FALSE(drawn.onlyRed);
    GLfloat colour[4] = {0, 0, 0, 0};
    glGetFloatv(GL_CURRENT_COLOR, colour);
    EXPECT_FLOAT_EQ(colour[0], 0.0f);
    EXPECT_FLOAT_EQ(colour[1], 1.0f);
}

TEST_F(FontDrawTest, AnEmptyTextDrawsNothing)
{
    const Drawn drawn = DrawText(100, 100, "");
    EXPECT_EQ(drawn.inkPixels, 0);
    EXPECT_FLOAT_EQ(drawn.penMove, 0.0f);
}

TEST_F(FontWindowTest, StartUpFontsAreBuiltInTheContext)
{
    const char* faces[] = {"Arial", "Tahoma"};
    for (const char* face : faces)
    {
        Font* font = g_fontList.Get(face, 12, 0);
        EXPECT_TRUE(font->HasLists()) << face;
        EXPECT_EQ(font->GetHeight(), 16) << face;
        g_fontList.Release(font);
    }
}

TEST_F(FontWindowTest, FontsAreRebuiltAfterADisplayChange)
{
    Font* const before = m_pFont;
    m_harness.App().ChangeResolution(800, 600);
    const int height = m_harness.App().GetHeight();
    ASSERT_GT(height, 0);

    // The same font object, with lists in the new context.
    EXPECT_EQ(g_fontList.Get("tahoma", 24, Font::BOLD), before);
    g_fontList.Release(before);
    ASSERT_TRUE(m_pFont->HasLists());
    EXPECT_EQ(m_pFont->GetHeight(), 32);

    // Glyphs sized for the display the change gave (the test display may
    // offer only one mode): an H as tall as the face makes it at that pixel
    // height, standing on the scaled baseline.
    FontRasterizer rasterizer;
    ASSERT_TRUE(rasterizer.Open("Tahoma", Font::PixelHeight(32, height), Font::BOLD));
    FontRasterizer::Glyph h;
    ASSERT_TRUE(rasterizer.Render('H', h));

    const Drawn drawn = DrawText(100, 200, "H");
    ASSERT_GT(drawn.inkPixels, 0);
    EXPECT_EQ(drawn.bottom - drawn.top + 1, h.height);
    EXPECT_NEAR(drawn.bottom, PixelRow(200 + 32) - 1, 1);
    EXPECT_NEAR(drawn.penMove, ToPixels(m_pFont->GetCharWidth('H')), 1.0f);
    EXPECT_EQ(static_cast<int>(drawn.penMove), h.advance);
}
