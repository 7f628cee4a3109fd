#pragma once

#include "content/RgbImage.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// Encodes Windows bitmap files (BITMAPFILEHEADER + 40-byte BITMAPINFOHEADER,
// uncompressed) from an in-memory picture. The generator writes all art
// through it as 24-bit; tests also use the 8-bit palettised and 32-bit forms
// and the top-down row order to build fixtures the game must cope with.
// Rows are padded to a multiple of 4 bytes as the format requires.
class BmpWriter
{
public:
    enum class RowOrder
    {
        BOTTOM_UP, // the usual layout: positive height, last row first
        TOP_DOWN   // negative height, first row first
    };

    static constexpr int FILE_HEADER_SIZE = 14;
    static constexpr int INFO_HEADER_SIZE = 40;

    // Encoding to bytes; an empty result means the input was unusable
    // (empty image, pixel count mismatch, bad palette index, too many colours).
    static std::vector<uint8_t> Encode24(const RgbImage& p_image, RowOrder p_order = RowOrder::BOTTOM_UP);
    // p_alpha holds one byte per pixel, top row first; empty means all 255.
    static std::vector<uint8_t> Encode32(const RgbImage& p_image, const std::vector<uint8_t>& p_alpha = {},
                                         RowOrder p_order = RowOrder::BOTTOM_UP);
    // p_indices holds one palette index per pixel, top row first.
    static std::vector<uint8_t> EncodeIndexed(int p_width, int p_height, const std::vector<uint8_t>& p_indices,
                                              const std::vector<Rgb>& p_palette,
                                              RowOrder p_order = RowOrder::BOTTOM_UP);
    // Builds the palette from the image's colours in order of first use;
    // fails when it holds more than 256 colours.
    static std::vector<uint8_t> Encode8(const RgbImage& p_image, RowOrder p_order = RowOrder::BOTTOM_UP);

    // Files: write the bytes, false when the file cannot be written or the
    // encoding failed. Parent folders must exist.
    static bool WriteBytes(const std::string& p_path, const std::vector<uint8_t>& p_bytes);
    static bool Write24(const std::string& p_path, const RgbImage& p_image, RowOrder p_order = RowOrder::BOTTOM_UP);
    static bool Write8(const std::string& p_path, const RgbImage& p_image, RowOrder p_order = RowOrder::BOTTOM_UP);

    // Bytes one stored row takes at a bit depth, padding included.
    static int RowStride(int p_width, int p_bitsPerPixel);

private:
    static std::vector<uint8_t> Header(int p_width, int p_height, int p_bitsPerPixel, int p_paletteSize,
                                       RowOrder p_order);
    static int StoredRow(int p_fileRow, int p_height, RowOrder p_order);
    // 24 or 32 bits per pixel straight from the colours.
    static std::vector<uint8_t> EncodeDirect(const RgbImage& p_image, int p_bitsPerPixel,
                                             const std::vector<uint8_t>& p_alpha, RowOrder p_order);
};
