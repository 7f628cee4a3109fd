/*
 * Round-trip tests for BmpWriter. Images are encoded at 24, 8 and 32 bits, parsed back with
 * ParseBmp, and compared pixel by pixel in the packed 0xAARRGGBB form that ParsedBmp::pixels
 * holds. Parameterised widths 1 to 5 check row padding and header fields. Separate tests cover
 * top-down row order, kept alpha bytes, refused input and writing to disk in a TempFolder.
 * ExpectRoundTrip carries the checks every depth shares, and Distinct supplies images whose pixels
 * all differ.
 */
#include "FileParsers.h"
#include "support/TempFolder.h"

#include "content/BmpWriter.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
uint32_t Packed(Rgb p_colour)
{
    // Adds an opaque alpha byte so a written RGB pixel compares with a parsed one, e.g. Rgb{10,
    // 20, 200} becomes 0xFF0A14C8.
    return 0xFF000000u | (uint32_t{p_colour.r} << 16) | (uint32_t{p_colour.g} << 8) | p_colour.b;
}

// An image whose every pixel differs, so any mix-up of rows, columns or
// channels shows.
RgbImage Distinct(int p_width, int p_height)
{
    // For the sizes used here (x up to 4, y up to 3) each channel stays within 0–255 without
    // wrapping.
    RgbImage image(p_width, p_height);
    for (int y = 0; y < p_height; ++y)
        for (int x = 0; x < p_width; ++x)
            image.Set(x, y,
                      Rgb{static_cast<uint8_t>(10 + x * 40), static_cast<uint8_t>(20 + y * 50),
                          static_cast<uint8_t>(200 - x * 7 - y * 3)});
    return image;
}

void ExpectSamePixels(const RgbImage& p_image, const ParsedBmp& p_parsed)
{
    // Asserted first, because the per-pixel loop below indexes the parsed pixels directly.
    ASSERT_EQ(p_parsed.pixels.size(), p_image.Pixels().size());
    for (int y = 0; y < p_image.Height(); ++y)
        for (int x = 0; x < p_image.Width(); ++x)
            EXPECT_EQ(p_parsed.pixels[static_cast<size_t>(y * p_image.Width() + x)], Packed(p_image.Get(x, y)))
                << "pixel " << x << "," << y;
}

// Parses p_bytes back into p_parsed and checks what every depth shares: the
// pixels start after the header and p_paletteColours palette entries, run row
// by padded row (p_stride bytes) to the end of the file, and are p_image's.
void ExpectRoundTrip(const std::vector<uint8_t>& p_bytes, const RgbImage& p_image, uint32_t p_paletteColours,
                     int p_stride, ParsedBmp& p_parsed)
{
    // The offset of 54 is the 14-byte file header plus the 40-byte info header. For example, 24
    // bits at width 3 pad each row to 12 bytes, so 3 rows make a 90-byte file.
    ASSERT_TRUE(ParseBmp(p_bytes, p_parsed)) << p_parsed.error;
    EXPECT_EQ(p_parsed.coloursUsed, p_paletteColours);
    EXPECT_EQ(p_parsed.pixelOffset, 54u + 4u * p_paletteColours);
    EXPECT_EQ(p_parsed.fileSizeField, p_bytes.size());
    EXPECT_EQ(p_bytes.size(), p_parsed.pixelOffset + static_cast<size_t>(p_stride * p_image.Height()));
    ExpectSamePixels(p_image, p_parsed);
}
} // namespace

// Rows are padded to four bytes; widths 1 to 5 cover every amount of padding
// for both depths.
struct StrideCase
{
    // Row bytes rounded up to a multiple of four: width × 3 (5 → 15 → 16).
    int width;
    int stride24;
    // Width rounded up to a multiple of four (5 → 8).
    int stride8;
};

class BmpStrideTest : public testing::TestWithParam<StrideCase>
{
};

TEST_P(BmpStrideTest, TwentyFourBitRoundTripsWithZeroPadding)
{
    const StrideCase c = GetParam();
    const RgbImage image = Distinct(c.width, 3);
    ParsedBmp parsed;
    ASSERT_NO_FATAL_FAILURE(ExpectRoundTrip(BmpWriter::Encode24(image), image, 0, c.stride24, parsed));
    EXPECT_EQ(parsed.bitsPerPixel, 24);
    EXPECT_EQ(parsed.width, c.width);
    // A positive height means rows are stored bottom-up.
    EXPECT_EQ(parsed.height, 3); // bottom-up
    EXPECT_EQ(parsed.imageSizeField, static_cast<uint32_t>(c.stride24 * 3));
    for (uint8_t pad : parsed.paddingBytes)
        EXPECT_EQ(pad, 0);
}

TEST_P(BmpStrideTest, PalettisedRoundTripsWithItsPalette)
{
    const StrideCase c = GetParam();
    const RgbImage image = Distinct(c.width, 2);
    ParsedBmp parsed;
    // Distinct makes every pixel a different colour, so the palette holds one entry per pixel:
    // width × 2 rows.
    const uint32_t colours = static_cast<uint32_t>(c.width * 2);
    ASSERT_NO_FATAL_FAILURE(ExpectRoundTrip(BmpWriter::Encode8(image), image, colours, c.stride8, parsed));
    EXPECT_EQ(parsed.bitsPerPixel, 8);
}

INSTANTIATE_TEST_SUITE_P(Widths, BmpStrideTest,
                         testing::Values(StrideCase{1, 4, 4}, StrideCase{2, 8, 4}, StrideCase{3, 12, 4},
                                         StrideCase{4, 12, 4}, StrideCase{5, 16, 8}),
                         [](const testing::TestParamInfo<StrideCase>& p_info) {
                             return "Width" + std::to_string(p_info.param.width);
                         });

TEST(BmpWriter, TopDownStoresTheFirstRowFirstWithANegativeHeight)
{
    const RgbImage image = Distinct(3, 4);
    // The unary + turns each captureless lambda into a plain function pointer, so both share one
    // type in the initializer list.
    for (auto encode : {+[](const RgbImage& p_i) { return BmpWriter::Encode24(p_i, BmpWriter::RowOrder::TOP_DOWN); },
                        +[](const RgbImage& p_i) { return BmpWriter::Encode8(p_i, BmpWriter::RowOrder::TOP_DOWN); }})
    {
        const std::vector<uint8_t> bytes = encode(image);
        ParsedBmp parsed;
        ASSERT_TRUE(ParseBmp(bytes, parsed)) << parsed.error;
        EXPECT_EQ(parsed.height, -4);
        ExpectSamePixels(image, parsed);
    }
    // The first stored row of the top-down file is the image's top row.
    const std::vector<uint8_t> bytes = BmpWriter::Encode24(image, BmpWriter::RowOrder::TOP_DOWN);
    // Byte 54 is the first pixel when there is no palette, and BMP stores each pixel blue, green,
    // red.
    EXPECT_EQ(bytes[54], image.Get(0, 0).b);
    EXPECT_EQ(bytes[55], image.Get(0, 0).g);
    EXPECT_EQ(bytes[56], image.Get(0, 0).r);
}

TEST(BmpWriter, ThirtyTwoBitKeepsTheAlphaBytes)
{
    const RgbImage image = Distinct(2, 2);
    // One alpha byte per pixel of the 2×2 image, in the same row-major order as the parsed pixels.
    const std::vector<uint8_t> alpha = {255, 0, 128, 7};
    ParsedBmp parsed;
    ASSERT_TRUE(ParseBmp(BmpWriter::Encode32(image, alpha), parsed)) << parsed.error;
    EXPECT_EQ(parsed.bitsPerPixel, 32);
    for (size_t i = 0; i < alpha.size(); ++i)
        EXPECT_EQ(parsed.pixels[i] >> 24, alpha[i]);
    EXPECT_TRUE(BmpWriter::Encode32(image, {1, 2, 3}).empty()) << "alpha of the wrong length";
}

TEST(BmpWriter, UnusableInputGivesNoBytes)
{
    RgbImage manyColours(257, 1);
    for (int x = 0; x < 257; ++x)
        manyColours.Set(x, 0, Rgb{static_cast<uint8_t>(x & 0xFF), static_cast<uint8_t>(x >> 8), 0});
    EXPECT_TRUE(BmpWriter::Encode8(manyColours).empty()) << "257 colours cannot be palettised";
    EXPECT_TRUE(BmpWriter::Encode24(RgbImage()).empty());
    // Index 2 lies outside a two-entry palette. The next case gives three indices for a 2×2 image.
    EXPECT_TRUE(BmpWriter::EncodeIndexed(2, 1, {0, 2}, {Rgb{}, Rgb{}}).empty()) << "index outside the palette";
    EXPECT_TRUE(BmpWriter::EncodeIndexed(2, 2, {0, 0, 0}, {Rgb{}}).empty()) << "too few indices";

    // Exactly 256 colours is the most that Encode8 accepts.
    RgbImage fullPalette(256, 1);
    for (int x = 0; x < 256; ++x)
        fullPalette.Set(x, 0, Rgb{static_cast<uint8_t>(x), 0, 0});
    ParsedBmp parsed;
    ASSERT_TRUE(ParseBmp(BmpWriter::Encode8(fullPalette), parsed)) << parsed.error;
    EXPECT_EQ(parsed.palette.size(), 256u);
}

TEST(BmpWriter, WritingIntoAMissingFolderFails)
{
    const TempFolder folder;
    ASSERT_FALSE(folder.Path().empty());
    // Write24 returns false when the target folder does not exist. A file it does write holds
    // exactly Encode24's bytes.
    EXPECT_FALSE(BmpWriter::Write24((folder.Path() / "missing" / "x.bmp").string(), Distinct(2, 2)));
    const std::string file = (folder.Path() / "written.bmp").string();
    ASSERT_TRUE(BmpWriter::Write24(file, Distinct(2, 2)));
    EXPECT_EQ(ReadWholeFile(file), BmpWriter::Encode24(Distinct(2, 2)));
}
