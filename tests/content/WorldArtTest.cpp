#include <gtest/gtest.h>

#include <algorithm>

#include "content/ExplosionArt.h"
#include "content/ProjectileArt.h"
#include "content/TileArt.h"

namespace
{
constexpr Rgb KEY{0, 255, 0};

// Every tile of a series has the same border as the series' plain tile, so
// any two of them side by side join without a seam, and the border wraps.
TEST(WorldArt, TilesOfASeriesShareTheirWrappingBorder)
{
    for (const std::string& series : TileArt::SeriesNames())
    {
        const RgbImage plain = TileArt::Tile(series, 0);
        ASSERT_EQ(plain.Width(), TileArt::SIZE);
        ASSERT_EQ(plain.Height(), TileArt::SIZE);
        bool differs = false;
        for (int index = 1; index < TileArt::SERIES_LENGTH; ++index)
        {
            const RgbImage tile = TileArt::Tile(series, index);
            for (int i = 0; i < TileArt::SIZE; ++i)
            {
                for (auto [x, y] : {std::pair{0, i}, std::pair{TileArt::SIZE - 1, i}, std::pair{i, 0},
                                    std::pair{i, TileArt::SIZE - 1}})
                    ASSERT_EQ(tile.Get(x, y), plain.Get(x, y)) << series << index << " at " << x << ", " << y;
            }
            differs = differs || tile.Pixels() != plain.Pixels();
        }
        EXPECT_TRUE(differs) << series;
    }
}

float Luminance(const Rgb& p_pixel)
{
    return 0.3f * p_pixel.r + 0.59f * p_pixel.g + 0.11f * p_pixel.b;
}

// The plain tile lies under most of a level, repeated every 128 pixels: a
// patch of it brighter or darker than the rest shows the grid to the eye.
// Its 16 x 16 blocks all have about the same brightness.
TEST(WorldArt, PlainTilesHaveNoPatchThatShowsTheirRepeat)
{
    constexpr int BLOCK = 16;
    for (const std::string& series : TileArt::SeriesNames())
    {
        const RgbImage plain = TileArt::Tile(series, 0);
        float darkest = 255.0f;
        float brightest = 0.0f;
        for (int by = 0; by < TileArt::SIZE; by += BLOCK)
        {
            for (int bx = 0; bx < TileArt::SIZE; bx += BLOCK)
            {
                float sum = 0.0f;
                for (int y = by; y < by + BLOCK; ++y)
                    for (int x = bx; x < bx + BLOCK; ++x)
                        sum += Luminance(plain.Get(x, y));
                darkest = std::min(darkest, sum / (BLOCK * BLOCK));
                brightest = std::max(brightest, sum / (BLOCK * BLOCK));
            }
        }
        EXPECT_LT(brightest - darkest, 4.0f) << series;
    }
}

// Shots are drawn alpha-tested at their own small size, so a glow counts
// only as lit pixels: each fills most of its box, and every pixel of it is
// far brighter than the dark tiles it flies over.
TEST(WorldArt, ShotsFillTheirBoxWithLight)
{
    for (const RgbImage& shot : {ProjectileArt::Bullet(), ProjectileArt::Missile()})
    {
        int lit = 0;
        float dimmest = 255.0f;
        for (const Rgb& pixel : shot.Pixels())
        {
            if (pixel == KEY)
                continue;
            ++lit;
            dimmest = std::min(dimmest, Luminance(pixel));
        }
        EXPECT_GE(lit * 4, shot.Width() * shot.Height() * 3) << shot.Width() << " x " << shot.Height();
        EXPECT_GT(dimmest, 100.0f) << shot.Width() << " x " << shot.Height();
    }
}

TEST(WorldArt, StarTileIsMostlyTransparent)
{
    const RgbImage tile = TileArt::StarTile();
    int keyed = 0;
    for (const Rgb& pixel : tile.Pixels())
        keyed += pixel == KEY ? 1 : 0;
    EXPECT_GT(keyed, TileArt::SIZE * TileArt::SIZE * 99 / 100);
    EXPECT_LT(keyed, TileArt::SIZE * TileArt::SIZE);
}

TEST(WorldArt, ExplosionGrowsThenBreaksUp)
{
    int largest = 0;
    int largestFrame = 0;
    int first = 0;
    int last = 0;
    for (int frame = 0; frame < ExplosionArt::FRAMES; ++frame)
    {
        const RgbImage image = ExplosionArt::Frame(frame);
        ASSERT_EQ(image.Width(), ExplosionArt::SIZE);
        int solid = 0;
        for (const Rgb& pixel : image.Pixels())
            solid += pixel == KEY ? 0 : 1;
        if (frame == 0)
            first = solid;
        last = solid;
        if (solid > largest)
        {
            largest = solid;
            largestFrame = frame;
        }
        // Nothing touches the border, where the key must frame the sprite.
        EXPECT_EQ(image.Get(0, 0), KEY);
    }
    EXPECT_GT(largestFrame, 1);
    EXPECT_LT(largestFrame, ExplosionArt::FRAMES - 1);
    EXPECT_GT(largest, 4 * first);
    EXPECT_LT(last, largest / 2);
}
} // namespace
