#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "content/BmpWriter.h"
#include "support/ScratchFolder.h"
#include "platform/Bitmap.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// One pixel as the loader hands it out: blue, green, red, alpha.
struct Bgra
{
    uint8_t b, g, r, a;
    bool operator==(const Bgra&) const = default;
};

std::ostream& operator<<(std::ostream& p_out, const Bgra& p_pixel)
{
    return p_out << "(b " << int(p_pixel.b) << ", g " << int(p_pixel.g) << ", r " << int(p_pixel.r) << ", a "
                 << int(p_pixel.a) << ")";
}

// Pixel (x, y) of the loaded bitmap, y counted from the top of the picture
// (the loader stores the bottom row first).
Bgra PixelAt(const Bitmap& p_bitmap, int p_x, int p_y)
{
    const size_t row = static_cast<size_t>(p_bitmap.GetHeight() - 1 - p_y);
    const size_t at = (row * static_cast<size_t>(p_bitmap.GetWidth()) + static_cast<size_t>(p_x)) * 4;
    const Bytes& pixels = p_bitmap.GetPixels();
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

// A 3 x 2 picture whose every pixel differs, so a skipped padding byte or a
// flipped row shows.
RgbImage SixColours()
{
    RgbImage image(3, 2);
    image.Set(0, 0, Rgb{255, 0, 0});
    image.Set(1, 0, Rgb{0, 255, 0});
    image.Set(2, 0, Rgb{0, 0, 255});
    image.Set(0, 1, Rgb{1, 2, 3});
    image.Set(1, 1, Rgb{250, 251, 252});
    image.Set(2, 1, Rgb{0, 254, 0});
    return image;
}

void ExpectSixColours(const Bitmap& p_bitmap, uint8_t p_alpha)
{
    ASSERT_EQ(p_bitmap.GetWidth(), 3);
    ASSERT_EQ(p_bitmap.GetHeight(), 2);
    ASSERT_EQ(p_bitmap.GetPixels().size(), 3u * 2u * 4u);
    const RgbImage expected = SixColours();
    for (int y = 0; y < 2; ++y)
    {
        for (int x = 0; x < 3; ++x)
        {
            const Rgb c = expected.Get(x, y);
            EXPECT_EQ(PixelAt(p_bitmap, x, y), (Bgra{c.b, c.g, c.r, p_alpha})) << x << ", " << y;
        }
    }
}

struct EncodingCase
{
    const char* name;
    Bytes bytes;
};

TEST(Bitmap, ReadsEveryWrittenLayoutUndistorted)
{
    const RgbImage image = SixColours();
    const EncodingCase cases[] = {
        {"24-bit bottom-up (3 bytes of padding per row)", BmpWriter::Encode24(image)},
        {"24-bit top-down", BmpWriter::Encode24(image, BmpWriter::RowOrder::TOP_DOWN)},
        {"8-bit palette", BmpWriter::Encode8(image)},
        {"8-bit palette top-down", BmpWriter::Encode8(image, BmpWriter::RowOrder::TOP_DOWN)},
        {"32-bit opaque", BmpWriter::Encode32(image)},
    };
    for (const EncodingCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        Bitmap bitmap;
        ASSERT_TRUE(bitmap.LoadFromMemory(c.bytes.data(), c.bytes.size()));
        ExpectSixColours(bitmap, 255);
    }
}

TEST(Bitmap, ThirtyTwoBitAlphaIsTakenAsItComes)
{
    const Bytes bytes = BmpWriter::Encode32(SixColours(), {0, 10, 20, 128, 254, 255});
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(bitmap.GetBitsPerPixel(), 32);
    EXPECT_EQ(PixelAt(bitmap, 0, 0).a, 0);
    EXPECT_EQ(PixelAt(bitmap, 0, 1).a, 128);
    EXPECT_EQ(PixelAt(bitmap, 2, 1), (Bgra{0, 254, 0, 255}));
}

void Put16(Bytes& p_bytes, size_t p_at, uint16_t p_value)
{
    p_bytes[p_at] = static_cast<uint8_t>(p_value);
    p_bytes[p_at + 1] = static_cast<uint8_t>(p_value >> 8);
}

void Put32(Bytes& p_bytes, size_t p_at, uint32_t p_value)
{
    for (int i = 0; i < 4; ++i)
    {
        p_bytes[p_at + i] = static_cast<uint8_t>(p_value >> (8 * i));
    }
}

// A bottom-up palette bitmap built by hand from its stored rows (bottom row
// first, each already padded), for the depths the writer does not produce.
Bytes PaletteBitmap(int p_width, int p_height, uint16_t p_bits, const std::vector<Bgra>& p_palette, const Bytes& p_rows)
{
    const size_t headers = 14 + 40;
    const size_t offset = headers + p_palette.size() * 4;
    Bytes bytes(offset);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<uint32_t>(offset + p_rows.size()));
    Put32(bytes, 10, static_cast<uint32_t>(offset));
    Put32(bytes, 14, 40);
    Put32(bytes, 18, static_cast<uint32_t>(p_width));
    Put32(bytes, 22, static_cast<uint32_t>(p_height));
    Put16(bytes, 26, 1);
    Put16(bytes, 28, p_bits);
    Put32(bytes, 46, static_cast<uint32_t>(p_palette.size()));
    for (size_t i = 0; i < p_palette.size(); ++i)
    {
        bytes[headers + i * 4] = p_palette[i].b;
        bytes[headers + i * 4 + 1] = p_palette[i].g;
        bytes[headers + i * 4 + 2] = p_palette[i].r;
    }
    bytes.insert(bytes.end(), p_rows.begin(), p_rows.end());
    return bytes;
}

const Bgra BLACK = {0, 0, 0, 255};
const Bgra WHITE = {255, 255, 255, 255};
const Bgra RED = {0, 0, 255, 255};
const Bgra BLUE = {255, 0, 0, 255};

TEST(Bitmap, OneBitPixelsArePackedFromTheHighBit)
{
    // 10 pixels a row: bits 1011 0010 01, then padding to 4 bytes.
    const Bytes rows = {0xB2, 0x40, 0x00, 0x00};
    const Bytes bytes = PaletteBitmap(10, 1, 1, {{0, 0, 0, 0}, {255, 255, 255, 0}}, rows);
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromMemory(bytes.data(), bytes.size()));
    const Bgra expected[10] = {WHITE, BLACK, WHITE, WHITE, BLACK, BLACK, WHITE, BLACK, BLACK, WHITE};
    for (int x = 0; x < 10; ++x)
    {
        EXPECT_EQ(PixelAt(bitmap, x, 0), expected[x]) << x;
    }
}

TEST(Bitmap, FourBitPixelsKeepTheirRowsApart)
{
    // 3 x 2, indices top row 1 2 0, bottom row 2 0 1; a fourth index past
    // the three-colour palette reads as black.
    const Bytes rows = {0x20, 0x10, 0x00, 0x00, 0x12, 0x03, 0x00, 0x00};
    const Bytes bytes = PaletteBitmap(3, 2, 4, {{0, 0, 0, 0}, {0, 0, 255, 0}, {255, 0, 0, 0}}, rows);
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromMemory(bytes.data(), bytes.size()));
    EXPECT_EQ(PixelAt(bitmap, 0, 0), RED);
    EXPECT_EQ(PixelAt(bitmap, 1, 0), BLUE);
    EXPECT_EQ(PixelAt(bitmap, 2, 0), BLACK);
    EXPECT_EQ(PixelAt(bitmap, 0, 1), BLUE);
    EXPECT_EQ(PixelAt(bitmap, 2, 1), RED);

    const Bytes outside = PaletteBitmap(1, 1, 4, {{0, 0, 0, 0}, {0, 0, 255, 0}}, {0x30, 0, 0, 0});
    ASSERT_TRUE(bitmap.LoadFromMemory(outside.data(), outside.size()));
    EXPECT_EQ(PixelAt(bitmap, 0, 0), BLACK);
}

// Layouts that other tools write (paint programs save palette pictures as
// RLE8, old ones write OS/2 headers, 16-bit and masked 32-bit come from
// converters): each holds the same 2 x 2 picture, red and green over blue and
// white, bottom row stored first.
struct Layout
{
    uint32_t infoSize; // 12 (OS/2 core), 40 or 108
    uint16_t bits;
    uint32_t compression; // 0 none, 1 RLE8, 2 RLE4, 3 bit fields
    Bytes afterHeader;    // bit-field masks or palette
    Bytes pixels;
    Bytes headerMasks = {}; // red, green, blue, alpha masks inside a 108-byte header
};

Bytes Masks(std::initializer_list<uint32_t> p_masks)
{
    Bytes bytes(p_masks.size() * 4);
    size_t at = 0;
    for (uint32_t mask : p_masks)
    {
        Put32(bytes, at, mask);
        at += 4;
    }
    return bytes;
}

bool Near(const Bgra& p_got, const Bgra& p_want)
{
    auto close = [](uint8_t p_a, uint8_t p_b) { return (p_a > p_b ? p_a - p_b : p_b - p_a) <= 1; };
    return close(p_got.b, p_want.b) && close(p_got.g, p_want.g) && close(p_got.r, p_want.r) && p_got.a == p_want.a;
}

Bytes BuildLayout(const Layout& p_layout)
{
    const size_t offset = 14 + p_layout.infoSize + p_layout.afterHeader.size();
    Bytes bytes(14 + p_layout.infoSize, 0);
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put32(bytes, 2, static_cast<uint32_t>(offset + p_layout.pixels.size()));
    Put32(bytes, 10, static_cast<uint32_t>(offset));
    Put32(bytes, 14, p_layout.infoSize);
    if (p_layout.infoSize == 12)
    {
        Put16(bytes, 18, 2);
        Put16(bytes, 20, 2);
        Put16(bytes, 22, 1);
        Put16(bytes, 24, p_layout.bits);
    }
    else
    {
        Put32(bytes, 18, 2);
        Put32(bytes, 22, 2);
        Put16(bytes, 26, 1);
        Put16(bytes, 28, p_layout.bits);
        Put32(bytes, 30, p_layout.compression);
        Put32(bytes, 34, static_cast<uint32_t>(p_layout.pixels.size()));
        if (p_layout.bits <= 8)
            Put32(bytes, 46, static_cast<uint32_t>(p_layout.afterHeader.size() / 4));
        std::copy(p_layout.headerMasks.begin(), p_layout.headerMasks.end(), bytes.begin() + 14 + 40);
    }
    bytes.insert(bytes.end(), p_layout.afterHeader.begin(), p_layout.afterHeader.end());
    bytes.insert(bytes.end(), p_layout.pixels.begin(), p_layout.pixels.end());
    return bytes;
}

TEST(Bitmap, ReadsTheLayoutsOfOtherTools)
{
    // Palette: red, green, blue, white (blue, green, red, unused).
    const Bytes palette = {0, 0, 255, 0, 0, 255, 0, 0, 255, 0, 0, 0, 255, 255, 255, 0};
    // The OS/2 palette has three bytes a colour and always all 256 colours.
    Bytes corePalette(256 * 3, 0);
    const Bytes coreColours = {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255};
    std::copy(coreColours.begin(), coreColours.end(), corePalette.begin());
    const uint16_t RED555 = 0x7C00, GREEN555 = 0x03E0, BLUE555 = 0x001F, WHITE555 = 0x7FFF;
    const uint16_t RED565 = 0xF800, GREEN565 = 0x07E0, BLUE565 = 0x001F, WHITE565 = 0xFFFF;
    auto Row16 = [](uint16_t p_left, uint16_t p_right) {
        return Bytes{uint8_t(p_left), uint8_t(p_left >> 8), uint8_t(p_right), uint8_t(p_right >> 8)};
    };
    auto Join = [](Bytes p_a, const Bytes& p_b) {
        p_a.insert(p_a.end(), p_b.begin(), p_b.end());
        return p_a;
    };
    const struct
    {
        const char* name;
        Layout layout;
        uint8_t whiteAlpha;
    } cases[] = {
        {"OS/2 header, 24-bit", {12, 24, 0, {}, {255, 0, 0, 255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 0, 0}}, 255},
        {"OS/2 header, 8-bit palette", {12, 8, 0, corePalette, {2, 3, 0, 0, 0, 1, 0, 0}}, 255},
        // Runs: one of colour 2, one of 3, end of line; one of 0, one of 1, end of bitmap.
        {"RLE8", {40, 8, 1, palette, {1, 2, 1, 3, 0, 0, 1, 0, 1, 1, 0, 1}}, 255},
        // Runs of two alternating nibbles.
        {"RLE4", {40, 4, 2, palette, {2, 0x23, 0, 0, 2, 0x01, 0, 1}}, 255},
        {"16-bit 555", {40, 16, 0, {}, Join(Row16(BLUE555, WHITE555), Row16(RED555, GREEN555))}, 255},
        {"16-bit 565 bit fields",
         {40, 16, 3, Masks({0xF800, 0x07E0, 0x001F}), Join(Row16(BLUE565, WHITE565), Row16(RED565, GREEN565))},
         255},
        // Red, green, blue, alpha in byte order; white is half transparent.
        {"32-bit red-first with an alpha mask",
         {108,
          32,
          3,
          {},
          {0, 0, 255, 255, 255, 255, 255, 128, 255, 0, 0, 255, 0, 255, 0, 255},
          Masks({0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000})},
         128},
        // Blue, green, red in the three high bytes, no alpha.
        {"32-bit with the low byte unused",
         {40,
          32,
          3,
          Masks({0x0000FF00, 0x00FF0000, 0xFF000000}),
          {0, 0, 0, 255, 0, 255, 255, 255, 0, 255, 0, 0, 0, 0, 255, 0}},
         255},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        const Bytes bytes = BuildLayout(c.layout);
        Bitmap bitmap;
        ASSERT_TRUE(bitmap.LoadFromMemory(bytes.data(), bytes.size()));
        ASSERT_EQ(bitmap.GetWidth(), 2);
        ASSERT_EQ(bitmap.GetHeight(), 2);
        EXPECT_EQ(bitmap.GetBitsPerPixel(), c.layout.bits);
        // Five- and six-bit channels widen to within one step of full.
        EXPECT_PRED2(Near, PixelAt(bitmap, 0, 0), RED);
        EXPECT_PRED2(Near, PixelAt(bitmap, 1, 0), (Bgra{0, 255, 0, 255}));
        EXPECT_PRED2(Near, PixelAt(bitmap, 0, 1), BLUE);
        EXPECT_PRED2(Near, PixelAt(bitmap, 1, 1), (Bgra{255, 255, 255, c.whiteAlpha}));
    }
}

TEST(Bitmap, ThirtyTwoBitPixelsWithNoAlphaSetStayTransparent)
{
    // Every fourth byte 0: the system's loader hands out alpha 0, and so do we.
    const Bytes bytes = BmpWriter::Encode32(SixColours(), Bytes(6, 0));
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.LoadFromMemory(bytes.data(), bytes.size()));
    for (int y = 0; y < 2; ++y)
    {
        for (int x = 0; x < 3; ++x)
            EXPECT_EQ(PixelAt(bitmap, x, y).a, 0) << x << ", " << y;
    }
}

// Broken or hostile data is refused, never read past its end.
struct BadCase
{
    const char* name;
    Bytes bytes;
};

std::vector<BadCase> BadCases()
{
    const Bytes good = BmpWriter::Encode24(SixColours());
    std::vector<BadCase> cases;
    cases.push_back({"empty", {}});
    cases.push_back({"not a bitmap", Bytes(good.size(), 'x')});
    cases.push_back({"header only", Bytes(good.begin(), good.begin() + 54)});
    cases.push_back({"one pixel byte short", Bytes(good.begin(), good.end() - 1)});

    // Header fields overwritten: {offset, size in bytes, value}.
    struct Field
    {
        size_t offset;
        int size;
        uint32_t value;
    };
    const struct
    {
        const char* name;
        std::vector<Field> fields;
    } patches[] = {
        {"claims 20000 pixels wide", {{18, 4, 20000}}},
        {"claims 16385 rows", {{22, 4, 16385}}},
        {"claims 16384 square, holds 6 pixels", {{18, 4, 16384}, {22, 4, static_cast<uint32_t>(-16384)}}},
        {"most negative height", {{22, 4, 0x80000000u}}},
        {"zero width", {{18, 4, 0}}},
        {"negative width", {{18, 4, static_cast<uint32_t>(-3)}}},
        {"pixel offset past the end", {{10, 4, 0xFFFFFFF0u}}},
        {"an info header of 20 bytes", {{14, 4, 20}}},
        {"3 bits per pixel", {{28, 2, 3}}},
        {"unknown compression", {{30, 4, 9}}},
    };
    for (const auto& patch : patches)
    {
        Bytes bytes = good;
        for (const Field& field : patch.fields)
        {
            if (field.size == 2)
            {
                Put16(bytes, field.offset, static_cast<uint16_t>(field.value));
            }
            else
            {
                Put32(bytes, field.offset, field.value);
            }
        }
        cases.push_back({patch.name, bytes});
    }

    Bytes palette = BmpWriter::Encode8(SixColours());
    palette.resize(14 + 40 + 8);
    cases.push_back({"palette cut short", palette});
    return cases;
}

TEST(Bitmap, RefusesBrokenData)
{
    for (const BadCase& c : BadCases())
    {
        SCOPED_TRACE(c.name);
        Bitmap bitmap;
        EXPECT_FALSE(bitmap.LoadFromMemory(c.bytes.data(), c.bytes.size()));
        EXPECT_EQ(bitmap.GetWidth(), 0);
        EXPECT_EQ(bitmap.GetHeight(), 0);
        EXPECT_TRUE(bitmap.GetPixels().empty());
    }
}

// Files come through the path resolver, named as the game names them.
class BitmapFileTest : public ScratchFolder
{
};

TEST_F(BitmapFileTest, LoadsThroughTheResolver)
{
    std::filesystem::create_directory("Art");
    ASSERT_TRUE(BmpWriter::Write24("Art/Six.bmp", SixColours()));
    Bitmap bitmap;
    ASSERT_TRUE(bitmap.Load("art\\SIX.BMP"));
    ExpectSixColours(bitmap, 255);
}

TEST_F(BitmapFileTest, MissingEmptyCutAndFolderPathsFail)
{
    MakeFile("empty.bmp");
    const Bytes whole = BmpWriter::Encode24(SixColours());
    MakeFile("cut.bmp", std::string(whole.begin(), whole.begin() + 60));
    MakeFile("Art/placeholder");
    for (const char* name : {"missing.bmp", "empty.bmp", "cut.bmp", "Art", ""})
    {
        SCOPED_TRACE(name);
        Bitmap bitmap;
        EXPECT_FALSE(bitmap.Load(name));
        EXPECT_TRUE(bitmap.GetPixels().empty());
    }
    Bitmap bitmap;
    EXPECT_FALSE(bitmap.Load(nullptr));
}
}
