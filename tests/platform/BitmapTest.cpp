#include <gtest/gtest.h>

#include <filesystem>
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
    return p_out << "(b " << int(p_pixel.b) << ", g " << int(p_pixel.g) << ", r " << int(p_pixel.r)
                 << ", a " << int(p_pixel.a) << ")";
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
Bytes PaletteBitmap(int p_width, int p_height, uint16_t p_bits, const std::vector<Bgra>& p_palette,
                    const Bytes& p_rows)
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
        {"16 bits per pixel", {{28, 2, 16}}},
        {"run-length compressed", {{30, 4, 1}}},
        {"old 12-byte header", {{14, 4, 12}}},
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
