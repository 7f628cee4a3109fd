#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "formats/BitmapHeader.h"

// Reads Windows bitmap files, every layout the system's own loader reads
// (OS/2 and Windows headers; 1, 4, 8, 16, 24 and 32 bits per pixel; RLE4 and
// RLE8; bit fields; bottom-up or top-down), decoded by SDL's BMP loader, into
// 32-bit blue, green, red, alpha pixels, bottom row first, ready for a texture
// upload. Palette, 16- and 24-bit pixels become opaque; the fourth byte of a
// plain 32-bit pixel is its alpha, as it comes. The headers are checked
// before decoding (BitmapHeader, the bound the editors hold too): a size
// beyond 16384 pixels a side, or a file shorter than its header says, cannot
// be loaded.
class Bitmap
{
public:
    static constexpr int MAX_SIDE = BitmapHeader::MAX_SIDE;

    // Loading (false and empty when the data cannot be loaded)
    // p_path is a game path, opened through the PathResolver; a file that
    // does not load is told to DataErrors with its reason.
    bool Load(const char* p_path);
    bool LoadFromMemory(const uint8_t* p_data, size_t p_size);

    // Result
    int GetWidth() const { return m_width; }
    int GetHeight() const { return m_height; }
    // The depth of the file the pixels came from.
    int GetBitsPerPixel() const { return m_bitsPerPixel; }
    // Width x height pixels of 4 bytes (blue, green, red, alpha), bottom row first.
    std::vector<uint8_t>& GetPixels() { return m_pixels; }
    const std::vector<uint8_t>& GetPixels() const { return m_pixels; }
    // Why the last load failed; empty after a success.
    const std::string& GetError() const { return m_error; }

private:
    void Clear();
    // Empties the bitmap, keeps p_reason as the error; false.
    bool Fail(const std::string& p_reason);

    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 0;
    std::vector<uint8_t> m_pixels;
    std::string m_error;
};
