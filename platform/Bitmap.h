#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

// Reads Windows bitmap files (1, 4, 8, 24 and 32 bits per pixel, uncompressed,
// bottom-up or top-down) into 32-bit blue, green, red, alpha pixels, bottom
// row first, ready for a texture upload. 24-bit and palette pixels become
// opaque; 32-bit pixels are taken as they come, the fourth byte as alpha.
// Anything else, a size beyond 16384 pixels a side, or a file shorter than
// its header says, cannot be loaded.
class Bitmap
{
public:
    static constexpr int MAX_SIDE = 16384;

    // Loading (false and empty when the data cannot be loaded)
    // p_path is a game path, opened through the PathResolver.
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

private:
    void Clear();

    int m_width = 0;
    int m_height = 0;
    int m_bitsPerPixel = 0;
    std::vector<uint8_t> m_pixels;
};
