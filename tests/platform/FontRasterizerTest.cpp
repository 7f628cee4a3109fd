#include "platform/FontRasterizer.h"

#include "platform/FaceLookup.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
using Glyph = FontRasterizer::Glyph;

// Whether pixel (p_x, p_row) of a glyph is set; rows counted from the bottom.
bool IsSet(const Glyph& p_glyph, int p_x, int p_row)
{
    const int rowBytes = (p_glyph.width + 7) / 8;
    return (p_glyph.bits[static_cast<size_t>(p_row) * rowBytes + p_x / 8] & (0x80 >> (p_x % 8))) != 0;
}

int InkInRow(const Glyph& p_glyph, int p_row)
{
    int count = 0;
    for (int x = 0; x < p_glyph.width; ++x)
    {
        count += IsSet(p_glyph, x, p_row) ? 1 : 0;
    }
    return count;
}

int Ink(const Glyph& p_glyph)
{
    int count = 0;
    for (int row = 0; row < p_glyph.height; ++row)
    {
        count += InkInRow(p_glyph, row);
    }
    return count;
}

Glyph RenderOne(const char* p_face, int p_pixelHeight, int p_flags, unsigned char p_code)
{
    FontRasterizer rasterizer;
    EXPECT_TRUE(rasterizer.Open(p_face, p_pixelHeight, p_flags)) << p_face;
    Glyph glyph;
    EXPECT_TRUE(rasterizer.Render(p_code, glyph));
    return glyph;
}
} // namespace

TEST(FontRasterizerTest, EveryFaceNameTheGameUsesGivesGlyphs)
{
    // The misspelt and unknown names must still give text: a font without
    // glyphs would leave whole menus blank.
    const char* faces[] = {"Arial", "ariel", "Tahoma", "MS Sans Serif", "Qzxv Nonexistent Face", ""};
    for (const char* face : faces)
    {
        FontRasterizer rasterizer;
        ASSERT_TRUE(rasterizer.Open(face, 16, 0)) << face;
        EXPECT_FALSE(rasterizer.GetFamily().empty()) << face;
        Glyph glyph;
        ASSERT_TRUE(rasterizer.Render('A', glyph)) << face;
        EXPECT_GT(glyph.advance, 0) << face;
        EXPECT_GT(Ink(glyph), 0) << face;
        EXPECT_EQ(glyph.bits.size(), static_cast<size_t>((glyph.width + 7) / 8 * glyph.height)) << face;
    }
}

TEST(FontRasterizerTest, ArialIsAMetricCompatibleStandIn)
{
    // Any family the font configuration declares metric-compatible will do
    // (Liberation Sans, Arimo, Arial itself); a look-alike with other widths
    // would break every layout measured in Arial.
    FaceLookup::Face face;
    ASSERT_TRUE(FaceLookup::Match("Arial", false, false, 16, face));
    EXPECT_TRUE(face.metricCompatible) << face.family << " stands in for Arial: install a metric-compatible font "
                                       << "(fonts-liberation)";
    FontRasterizer rasterizer;
    ASSERT_TRUE(rasterizer.Open("Arial", 16, 0));
    EXPECT_EQ(rasterizer.GetFamily(), face.family);

    // A name the configuration knows nothing of gets the default substitute,
    // which is no stand-in.
    ASSERT_TRUE(FaceLookup::Match("Qzxv Nonexistent Face", false, false, 16, face));
    EXPECT_FALSE(face.metricCompatible) << face.family;
}

TEST(FontRasterizerTest, NothingRendersBeforeOpenOrAfterClose)
{
    FontRasterizer rasterizer;
    Glyph glyph;
    EXPECT_FALSE(rasterizer.Render('A', glyph));
    ASSERT_TRUE(rasterizer.Open("Arial", 16, 0));
    rasterizer.Close();
    EXPECT_FALSE(rasterizer.IsOpen());
    EXPECT_FALSE(rasterizer.Render('A', glyph));
    EXPECT_EQ(glyph.advance, 0);
}

TEST(FontRasterizerTest, MapsWindows1252ToUnicode)
{
    struct Case
    {
        unsigned char code;
        unsigned int unicode;
    };
    const Case cases[] = {
        {'A', 'A'}, {0x00, 0x00},   {0x7F, 0x7F}, {0x80, 0x20AC}, {0x81, 0},      {0x8A, 0x0160},
        {0x8D, 0},  {0x8F, 0},      {0x90, 0},    {0x92, 0x2019}, {0x96, 0x2013}, {0x99, 0x2122},
        {0x9D, 0},  {0x9F, 0x0178}, {0xA0, 0xA0}, {0xE9, 0xE9},   {0xFF, 0xFF},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(FontRasterizer::ToUnicode(c.code), c.unicode) << static_cast<int>(c.code);
    }
}

TEST(FontRasterizerTest, HighCodesHaveTheirOwnGlyphs)
{
    FontRasterizer rasterizer;
    ASSERT_TRUE(rasterizer.Open("Arial", 16, 0));
    Glyph eAcute;
    Glyph e;
    Glyph undefined;
    Glyph euro;
    ASSERT_TRUE(rasterizer.Render(233, eAcute));
    ASSERT_TRUE(rasterizer.Render('e', e));
    ASSERT_TRUE(rasterizer.Render(0x81, undefined));
    ASSERT_TRUE(rasterizer.Render(0x80, euro));

    EXPECT_GT(eAcute.advance, 0);
    EXPECT_EQ(eAcute.advance, e.advance);
    // The accent sits above the letter: taller than the plain e, same baseline.
    EXPECT_GT(eAcute.height, e.height);
    EXPECT_EQ(eAcute.originY, e.originY);
    // The euro sign is drawn as itself, not as the replacement box.
    EXPECT_GT(Ink(euro), 0);
    EXPECT_NE(euro.bits, undefined.bits);
}

TEST(FontRasterizerTest, RowsRunBottomUpFromTheBaseline)
{
    // A T has its bar at the top: in bottom-up rows that is the last row.
    const Glyph t = RenderOne("Arial", 32, 0, 'T');
    ASSERT_GT(t.height, 2);
    EXPECT_GT(InkInRow(t, t.height - 1), 3 * InkInRow(t, 0));
    // Capitals stand on the baseline: nothing below it.
    EXPECT_EQ(t.originY, 0);

    // A p reaches below the baseline.
    const Glyph p = RenderOne("Arial", 32, 0, 'p');
    EXPECT_GT(p.originY, 0);
}

TEST(FontRasterizerTest, GlyphsScaleWithThePixelHeight)
{
    const Glyph small = RenderOne("Tahoma", 16, 0, 'H');
    const Glyph large = RenderOne("Tahoma", 32, 0, 'H');
    EXPECT_LE(small.height, 16);
    EXPECT_GE(small.height, 8);
    EXPECT_NEAR(large.height, 2 * small.height, 2);
    EXPECT_NEAR(large.advance, 2 * small.advance, 2);
}

TEST(FontRasterizerTest, BoldIsWiderAndHeavier)
{
    const char* faces[] = {"Arial", "Tahoma"};
    for (const char* face : faces)
    {
        FontRasterizer regular;
        FontRasterizer bold;
        ASSERT_TRUE(regular.Open(face, 24, 0));
        ASSERT_TRUE(bold.Open(face, 24, FontRasterizer::BOLD));
        int regularAdvance = 0;
        int boldAdvance = 0;
        int regularInk = 0;
        int boldInk = 0;
        for (const char* c = "Hello Pilot"; *c != '\0'; ++c)
        {
            Glyph glyph;
            ASSERT_TRUE(regular.Render(static_cast<unsigned char>(*c), glyph));
            regularAdvance += glyph.advance;
            regularInk += Ink(glyph);
            ASSERT_TRUE(bold.Render(static_cast<unsigned char>(*c), glyph));
            boldAdvance += glyph.advance;
            boldInk += Ink(glyph);
        }
        EXPECT_GT(boldAdvance, regularAdvance) << face;
        EXPECT_GT(boldInk, regularInk * 6 / 5) << face;
    }
}

TEST(FontRasterizerTest, ItalicLeansToTheRight)
{
    // An upright l is one narrow stem; slanted, its ink spans more columns.
    const Glyph upright = RenderOne("Tahoma", 32, 0, 'l');
    const Glyph italic = RenderOne("Tahoma", 32, FontRasterizer::ITALIC, 'l');
    EXPECT_GT(italic.width, upright.width + 2);
}

TEST(FontRasterizerTest, UnderlineAndStrikeOutCrossTheWholeCell)
{
    struct Case
    {
        int flags;
        bool belowBaseline;
    };
    const Case cases[] = {{FontRasterizer::UNDERLINE, true}, {FontRasterizer::STRIKE_OUT, false}};
    for (const Case& c : cases)
    {
        // Even a space carries the line, so underlined words join up.
        const Glyph space = RenderOne("Arial", 24, c.flags, ' ');
        ASSERT_GT(space.advance, 0);
        ASSERT_GT(Ink(space), 0) << c.flags;
        EXPECT_EQ(space.width, space.advance) << c.flags;
        EXPECT_EQ(space.originX, 0) << c.flags;
        const int lineRow = 0;
        EXPECT_EQ(InkInRow(space, lineRow), space.advance) << c.flags;
        // originY > 0: the bitmap's bottom row lies under the baseline.
        EXPECT_EQ(space.originY > 0, c.belowBaseline) << c.flags;
        if (!c.belowBaseline)
        {
            EXPECT_GT(-space.originY, 3);
        }
    }
    const Glyph plainSpace = RenderOne("Arial", 24, 0, ' ');
    EXPECT_TRUE(plainSpace.bits.empty());
    EXPECT_GT(plainSpace.advance, 0);
}
