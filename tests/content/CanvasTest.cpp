#include "content/Canvas.h"
#include "content/TextRenderer.h"

#include <gtest/gtest.h>

namespace
{
const Rgb KEY{0, 255, 0};

// A keyed pixel must be the key itself or clearly not green: a colour
// blended with the key's green would show as a fringe around the sprite.
bool IsGreenFringe(Rgb p_colour)
{
    return !(p_colour == KEY) && p_colour.g > 120 && p_colour.g > p_colour.r + 60 && p_colour.g > p_colour.b + 60;
}
} // namespace

TEST(Canvas, EdgesAreCoveredByTheAreaInside)
{
    // A rectangle ending in the middle of the third pixel column.
    Canvas canvas(5, 1);
    canvas.FillRect(0.0f, 0.0f, 2.5f, 1.0f, Colour{1.0f, 0.0f, 0.0f});
    const float expected[] = {1.0f, 1.0f, 0.5f, 0.0f, 0.0f};
    for (int x = 0; x < 5; ++x)
        EXPECT_NEAR(canvas.Get(x, 0).a, expected[x], 0.01f) << "column " << x;
}

TEST(Canvas, KeyedOutputHasNoGreenFringe)
{
    // Shapes of several colours with soft edges on a transparent canvas.
    Canvas canvas(64, 64);
    canvas.FillCircle(20.0f, 20.0f, 13.3f, Colour{0.9f, 0.2f, 0.1f});
    canvas.FillRoundedRect(30.0f, 30.0f, 30.0f, 20.0f, 6.0f, Colour{0.2f, 0.3f, 0.9f, 0.8f});
    canvas.DrawLine(2.0f, 60.0f, 60.0f, 2.0f, 1.7f, Colour{1.0f, 1.0f, 1.0f});
    canvas.Glow(50.0f, 12.0f, 5.0f, Colour{0.3f, 0.4f, 1.0f});
    const RgbImage image = canvas.ToKeyedImage();
    int keyed = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x)
        {
            EXPECT_FALSE(IsGreenFringe(image.Get(x, y))) << "pixel " << x << "," << y;
            keyed += image.Get(x, y) == KEY ? 1 : 0;
        }
    EXPECT_GT(keyed, 0);
    EXPECT_EQ(image.Get(0, 0), KEY);
    // Inside the circle the colour is exactly the painted one, not darkened
    // by the transparent background.
    EXPECT_EQ(image.Get(20, 20), (Rgb{230, 51, 26}));
    // A pixel at the circle's rim that is less than half covered is keyed,
    // one more than half covered keeps the full colour.
    EXPECT_EQ(image.Get(34, 20), KEY);
    EXPECT_EQ(image.Get(32, 20), (Rgb{230, 51, 26}));
}

TEST(Canvas, PaintedPureGreenNeverBecomesTheKey)
{
    Canvas canvas(4, 4);
    canvas.Fill(Colour{0.0f, 1.0f, 0.0f});
    for (const RgbImage& image : {canvas.ToImage(), canvas.ToKeyedImage()})
        for (const Rgb& pixel : image.Pixels())
            EXPECT_EQ(pixel, (Rgb{0, 254, 0}));
}

TEST(Canvas, BlurSpreadsButKeepsTheTotal)
{
    Canvas canvas(21, 21);
    canvas.FillRect(10.0f, 10.0f, 1.0f, 1.0f, Colour{1.0f, 1.0f, 1.0f});
    canvas.Blur(4);
    float total = 0.0f;
    for (int y = 0; y < 21; ++y)
        for (int x = 0; x < 21; ++x)
            total += canvas.Get(x, y).a;
    EXPECT_NEAR(total, 1.0f, 0.01f);
    EXPECT_GT(canvas.Get(12, 10).a, 0.0f);
    EXPECT_LT(canvas.Get(10, 10).a, 0.5f);
    // Symmetric about the centre.
    EXPECT_NEAR(canvas.Get(7, 10).a, canvas.Get(13, 10).a, 1e-5f);
    EXPECT_NEAR(canvas.Get(10, 7).a, canvas.Get(10, 13).a, 1e-5f);
}

TEST(TextRenderer, DrawsAntiAliasedTextFromAnInstalledFont)
{
    TextRenderer font("DejaVu Sans:style=Bold", 24);
    ASSERT_TRUE(font.IsLoaded()) << "no DejaVu font found through fontconfig";
    EXPECT_GT(font.Measure("Zephrane"), font.Measure("Zep"));
    EXPECT_GT(font.Measure("AB", 10.0f), font.Measure("AB") + 9.0f) << "letter spacing between the two letters";
    Canvas canvas(160, 40);
    font.Draw(canvas, 4.0f, 30.0f, "Zephrane", Colour{1.0f, 1.0f, 1.0f});
    int solid = 0;
    int partial = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 160; ++x)
        {
            const float alpha = canvas.Get(x, y).a;
            solid += alpha > 0.99f ? 1 : 0;
            partial += alpha > 0.01f && alpha < 0.99f ? 1 : 0;
        }
    EXPECT_GT(solid, 50);
    EXPECT_GT(partial, 20) << "edges are anti-aliased";
    EXPECT_EQ(canvas.Get(2, 2).a, 0.0f);
}

TEST(TextRenderer, RefusesAFontSizeOfZero)
{
    TextRenderer font;
    EXPECT_FALSE(font.Load("DejaVu Sans", 0));
    EXPECT_FALSE(font.IsLoaded());
    EXPECT_EQ(font.Measure("text"), 0.0f);
    Canvas canvas(8, 8);
    font.Draw(canvas, 0.0f, 6.0f, "x", Colour{});
    EXPECT_EQ(canvas.Get(3, 3).a, 0.0f);
}
