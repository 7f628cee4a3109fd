/*
 * Checks the arithmetic a font sizes itself with and how a font behaves when it was never built or
 * has no GL context. LogicalHeight turns points into logical units, PixelHeight scales those to a
 * display height against 768, LogicalWidth scales pixel widths back against 1024, and MulDiv
 * multiplies then divides with rounding. PrepareLiteral copies text as it will be shown, within a
 * buffer.
 */
#include "engine/draw/font.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/GLState.h"
#include "support/AssertionWatch.h"

// These run without an OpenGL context: a font then has its height and widths
// but no lists, and must not touch GL.

TEST(FontTest, HeightFollowsThePointSizeAndTheDisplayHeight)
{
    struct Case
    {
        int size;
        int displayHeight;
        int logicalHeight;
        int pixelHeight;
    };
    // Logical height is points times 96 / 72, so 12 gives 16 and 9 gives 12; the pixel height adds
    // 384 to logical units times display height and divides by 768, so 9 points at 1024 gives (12
    // × 1024 + 384) / 768 = 16.5, kept as 16.
    const Case cases[] = {
        {12, 768, 16, 16}, // 12 288 + 384 = 12 672; / 768 = 16.5, truncated
        {12, 600, 16, 13}, // 9 984 / 768 = 13.0
        {12, 480, 16, 10}, // 8 064 / 768 = 10.5
        {12, 1200, 16, 25}, {24, 768, 32, 32},
        {24, 600, 32, 25},  {10, 768, 13, 13}, // 13.33 points to logical units, rounded
        {9, 1024, 12, 16},  {0, 768, 0, 0},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Font::LogicalHeight(c.size), c.logicalHeight) << c.size;
        EXPECT_EQ(Font::PixelHeight(Font::LogicalHeight(c.size), c.displayHeight), c.pixelHeight)
            << c.size << " at " << c.displayHeight;
    }
}

TEST(FontTest, MulDivRoundsHalvesAwayFromZero)
{
    struct Case
    {
        int number;
        int numerator;
        int denominator;
        int expected;
    };
    // Halves round away from zero whatever the signs: 5 × 3 / 2 = 7.5 gives 8 and −7.5 gives −8,
    // while 7 / 3 = 2.33 gives 2 and 8 / 3 = 2.67 gives 3; a zero denominator is expected to give
    // −1.
    const Case cases[] = {
        {12, 96, 72, 16},
        {5, 3, 2, 8},
        {-5, 3, 2, -8},
        {5, -3, 2, -8},
        {-5, 3, -2, 8},
        {7, 1, 3, 2},
        {8, 1, 3, 3},
        {1, 1, 0, -1},
        {0, 5, 7, 0},
        // The product is taken in 64 bits before dividing.
        {100000, 100000, 100000, 100000},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(Font::MulDiv(c.number, c.numerator, c.denominator), c.expected)
            << c.number << " * " << c.numerator << " / " << c.denominator;
    }
}

TEST(FontTest, WidthsAreInLogicalUnits)
{
    // Widths scale by 1024 over the display width: 10 pixels at 800 wide is 10 × 1024 / 800 = 12.8
    // logical units.
    EXPECT_FLOAT_EQ(Font::LogicalWidth(10, 800), 12.8f);
    EXPECT_FLOAT_EQ(Font::LogicalWidth(10, 1024), 10.0f);
    EXPECT_FLOAT_EQ(Font::LogicalWidth(10, 1600), 6.4f);
    EXPECT_FLOAT_EQ(Font::LogicalWidth(0, 640), 0.0f);
}

TEST(FontTest, LiteralTextKeepsEveryPercentButDoubledOnes)
{
    struct Case
    {
        const char* text;
        const char* shown;
    };
    // Only a pair of percent signs becomes one; a lone one, even before a format letter, stays as
    // written, so "%%%" is one pair plus a leftover and shows as "%%". Bytes above 127 pass
    // through unchanged.
    const Case cases[] = {
        {"", ""},
        {"Start Mission", "Start Mission"},
        {"100%%", "100%"},
        {"50% off", "50% off"},
        {"%s", "%s"},
        {"%n%n%n", "%n%n%n"},
        {"%d%%", "%d%"},
        {"%%%", "%%"},
        {"%%%%", "%%"},
        {"%", "%"},
        {"trailing %", "trailing %"},
        {"\xE9t\xE9 %%", "\xE9t\xE9 %"},
    };
    char out[Font::MAX_TEXT_LENGTH + 1];
    for (const Case& c : cases)
    {
        const size_t length = Font::PrepareLiteral(c.text, out, sizeof(out));
        EXPECT_STREQ(out, c.shown) << c.text;
        EXPECT_EQ(length, std::string(c.shown).size()) << c.text;
    }
}

TEST(FontTest, LiteralTextIsCutToTheBuffer)
{
    struct Case
    {
        std::string text;
        size_t bufferSize;
        std::string shown;
    };
    // A buffer of n bytes shows at most n − 1 characters and then the terminator, so 4 bytes keep
    // "abc" and 1 byte keeps only the empty string.
    const Case cases[] = {
        {std::string(2000, 'a'), Font::MAX_TEXT_LENGTH + 1, std::string(1023, 'a')},
        {std::string(1023, 'b'), Font::MAX_TEXT_LENGTH + 1, std::string(1023, 'b')},
        // The cut counts what is shown, not what is stored.
        {std::string(2200, '%'), Font::MAX_TEXT_LENGTH + 1, std::string(1023, '%')},
        {"abcdef", 4, "abc"},
        {"%%%%", 2, "%"},
        {"abc", 1, ""},
    };
    for (const Case& c : cases)
    {
        // Eight guard bytes past the stated size reveal any write beyond it.
        std::string out(c.bufferSize + 8, '#');
        const size_t length = Font::PrepareLiteral(c.text.c_str(), out.data(), c.bufferSize);
        EXPECT_EQ(length, c.shown.size());
        EXPECT_EQ(std::string(out.c_str()), c.shown);
        // Nothing written past the buffer.
        EXPECT_EQ(out.substr(c.bufferSize), std::string(8, '#'));
    }
    // A zero-size buffer has no room even for a terminator, so nothing is written; a null text
    // still leaves an empty string.
    char none = 'x';
    EXPECT_EQ(Font::PrepareLiteral("abc", &none, 0), 0u);
    EXPECT_EQ(none, 'x');
    char empty[4] = "zzz";
    EXPECT_EQ(Font::PrepareLiteral(nullptr, empty, sizeof(empty)), 0u);
    EXPECT_STREQ(empty, "");
}

TEST(FontTest, AFontNeverBuiltMeasuresNothingAndDrawsNothing)
{
    // A default-constructed font was never created, so it has no height and no glyph lists, and
    // every print call reports failure.
    Font font;
    EXPECT_EQ(font.GetHeight(), 0);
    EXPECT_FALSE(font.HasGlyphs());
    EXPECT_FLOAT_EQ(font.GetTextWidth("Anything at all"), 0.0f);
    EXPECT_FALSE(font.Print(10, 10, "text"));
    EXPECT_FALSE(font.PrintFormatted(10, 10, "$%d", 5));
    EXPECT_FALSE(font.PrintColored(1, 1, 1, 1, 10, 10, "text"));
    EXPECT_FALSE(font.SetRasterPos(10, 10));
}

class FontWithoutContextTest : public ::testing::Test
{
protected:
    // These tests rely on fonts built without a context, so one left alive fails each test at
    // once.
    void SetUp() override { ASSERT_FALSE(GLState::IsAlive()); }
};

TEST_F(FontWithoutContextTest, MeasuresButHasNoLists)
{
    // Without a window the display is taken as 1024 x 768, where one pixel is
    // one logical unit.
    Font font("Arial", 12, 0);
    EXPECT_FALSE(font.HasGlyphs());
    EXPECT_EQ(font.GetHeight(), 16);
    EXPECT_FALSE(font.Print(0, 0, "no lists"));

    EXPECT_FLOAT_EQ(font.GetTextWidth(""), 0.0f);
    const float a = font.GetCharWidth('a');
    const float b = font.GetCharWidth('b');
    EXPECT_GT(a, 0.0f);
    EXPECT_FLOAT_EQ(font.GetTextWidth("abba"), 2 * a + 2 * b);
    // Whole pixels, as the system reports character widths.
    EXPECT_FLOAT_EQ(a, static_cast<float>(static_cast<int>(a)));
    // Codes above 127 are looked up as unsigned bytes and have widths of their own.
    EXPECT_GT(font.GetCharWidth(static_cast<char>(233)), 0.0f);
    EXPECT_FLOAT_EQ(font.GetTextWidth("\xE9"), font.GetCharWidth(static_cast<char>(233)));
    EXPECT_GT(font.GetCharWidth('W'), font.GetCharWidth('i'));
}

TEST_F(FontWithoutContextTest, StylesAndSizesChangeTheWidths)
{
    const char* text = "Mission Briefing";
    Font regular("Tahoma", 12, 0);
    Font bold("Tahoma", 12, Font::BOLD);
    Font large("Tahoma", 24, 0);
    EXPECT_GT(bold.GetTextWidth(text), regular.GetTextWidth(text));
    // Doubling the point size must roughly double the width, within 15 percent of it; the height
    // is 24 × 96 / 72 = 32.
    EXPECT_NEAR(large.GetTextWidth(text), 2 * regular.GetTextWidth(text), 0.15f * regular.GetTextWidth(text));
    EXPECT_EQ(large.GetHeight(), 32);
}

TEST_F(FontWithoutContextTest, ACreateThatCannotStartKeepsWhatTheFontHad)
{
    Font font("Arial", 12, 0);
    const float width = font.GetTextWidth("Credits");
    // The null face is refused before anything is rebuilt, so the earlier 12-point height and
    // widths remain.
    EXPECT_FALSE(font.Create(nullptr, 24, 0));
    EXPECT_EQ(font.GetHeight(), 16);
    EXPECT_FLOAT_EQ(font.GetTextWidth("Credits"), width);
}

TEST_F(FontWithoutContextTest, NullTextIsRefused)
{
    Font font("Arial", 12, 0);
    AssertionWatch reports;
    EXPECT_FLOAT_EQ(font.GetTextWidth(nullptr), 0.0f);
    EXPECT_FALSE(font.Print(0, 0, nullptr));
    EXPECT_FALSE(reports.Reports().empty());
}
