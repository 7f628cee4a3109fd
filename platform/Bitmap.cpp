#include "platform/Bitmap.h"

#include <cstdio>
#include <cstdlib>

#include "platform/PathResolver.h"

namespace
{
constexpr size_t FILE_HEADER_SIZE = 14;
constexpr size_t INFO_HEADER_SIZE = 40;
constexpr uint32_t COMPRESSION_RGB = 0;
constexpr uint32_t COMPRESSION_BITFIELDS = 3;
// The largest file read into memory: a 16384 x 16384 bitmap at 32 bits and
// its headers fit well inside.
constexpr long MAX_FILE_SIZE = 1100L * 1024 * 1024;

uint16_t Read16(const uint8_t* p_bytes)
{
    return static_cast<uint16_t>(p_bytes[0] | (p_bytes[1] << 8));
}

uint32_t Read32(const uint8_t* p_bytes)
{
    return static_cast<uint32_t>(p_bytes[0]) | (static_cast<uint32_t>(p_bytes[1]) << 8) |
           (static_cast<uint32_t>(p_bytes[2]) << 16) | (static_cast<uint32_t>(p_bytes[3]) << 24);
}

// 32-bit bitfield masks that describe the plain blue, green, red, alpha layout
// (the alpha mask may be absent); others would need real unpacking.
bool IsPlainLayout(const uint8_t* p_masks)
{
    return Read32(p_masks) == 0x00FF0000u && Read32(p_masks + 4) == 0x0000FF00u &&
           Read32(p_masks + 8) == 0x000000FFu;
}
}

void Bitmap::Clear()
{
    m_width = 0;
    m_height = 0;
    m_bitsPerPixel = 0;
    m_pixels.clear();
}

bool Bitmap::Load(const char* p_path)
{
    Clear();
    FILE* file = PathResolver::Open(p_path, "rb");
    if (!file)
    {
        return false;
    }
    std::vector<uint8_t> data;
    bool readable = std::fseek(file, 0, SEEK_END) == 0;
    const long size = readable ? std::ftell(file) : -1;
    readable = readable && size >= 0 && size <= MAX_FILE_SIZE && std::fseek(file, 0, SEEK_SET) == 0;
    if (readable)
    {
        data.resize(static_cast<size_t>(size));
        readable = std::fread(data.data(), 1, data.size(), file) == data.size();
    }
    std::fclose(file);
    return readable && LoadFromMemory(data.data(), data.size());
}

bool Bitmap::LoadFromMemory(const uint8_t* p_data, size_t p_size)
{
    Clear();
    if (!p_data || p_size < FILE_HEADER_SIZE + INFO_HEADER_SIZE || p_data[0] != 'B' || p_data[1] != 'M')
    {
        return false;
    }
    const uint64_t pixelOffset = Read32(p_data + 10);
    const uint8_t* info = p_data + FILE_HEADER_SIZE;
    const uint64_t infoSize = Read32(info);
    const int64_t width = static_cast<int32_t>(Read32(info + 4));
    const int64_t signedHeight = static_cast<int32_t>(Read32(info + 8));
    const unsigned bitsPerPixel = Read16(info + 14);
    const uint32_t compression = Read32(info + 16);
    const uint64_t colorsUsed = Read32(info + 32);

    // Rows are stored bottom row first unless the height is negative.
    const bool topDown = signedHeight < 0;
    const int64_t height = topDown ? -signedHeight : signedHeight;
    if (infoSize < INFO_HEADER_SIZE || width <= 0 || height <= 0 || width > MAX_SIDE ||
        height > MAX_SIDE)
    {
        return false;
    }

    const bool palettised = bitsPerPixel == 1 || bitsPerPixel == 4 || bitsPerPixel == 8;
    if (!palettised && bitsPerPixel != 24 && bitsPerPixel != 32)
    {
        return false;
    }
    if (compression == COMPRESSION_BITFIELDS)
    {
        // The masks follow a 40-byte header, or sit inside a longer one.
        if (bitsPerPixel != 32 || FILE_HEADER_SIZE + INFO_HEADER_SIZE + 12 > p_size ||
            !IsPlainLayout(info + INFO_HEADER_SIZE))
        {
            return false;
        }
    }
    else if (compression != COMPRESSION_RGB)
    {
        return false;
    }

    // The palette follows the info header (and the masks of a 40-byte header).
    const uint8_t* palette = nullptr;
    uint64_t paletteSize = 0;
    if (palettised)
    {
        const uint64_t maxColors = uint64_t{1} << bitsPerPixel;
        paletteSize = (colorsUsed == 0 || colorsUsed > maxColors) ? maxColors : colorsUsed;
        const uint64_t paletteOffset = FILE_HEADER_SIZE + infoSize;
        if (paletteOffset + paletteSize * 4 > p_size)
        {
            return false;
        }
        palette = p_data + paletteOffset;
    }

    const uint64_t stride = (static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
    if (pixelOffset > p_size || stride * static_cast<uint64_t>(height) > p_size - pixelOffset)
    {
        return false;
    }

    m_width = static_cast<int>(width);
    m_height = static_cast<int>(height);
    m_bitsPerPixel = static_cast<int>(bitsPerPixel);
    m_pixels.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);

    for (int64_t row = 0; row < height; ++row)
    {
        // The output is bottom row first, whatever the file's order.
        const int64_t fileRow = topDown ? height - 1 - row : row;
        const uint8_t* source = p_data + pixelOffset + static_cast<uint64_t>(fileRow) * stride;
        uint8_t* target = m_pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(width) * 4;
        for (int64_t x = 0; x < width; ++x, target += 4)
        {
            if (bitsPerPixel == 32)
            {
                for (int b = 0; b < 4; ++b)
                {
                    target[b] = source[x * 4 + b];
                }
                continue;
            }
            if (bitsPerPixel == 24)
            {
                target[0] = source[x * 3];
                target[1] = source[x * 3 + 1];
                target[2] = source[x * 3 + 2];
                target[3] = 255;
                continue;
            }
            // Palette index: pixels are packed from the high bits down.
            const uint64_t bitPosition = static_cast<uint64_t>(x) * bitsPerPixel;
            const unsigned shift = 8 - bitsPerPixel - static_cast<unsigned>(bitPosition % 8);
            const unsigned index = (source[bitPosition / 8] >> shift) & ((1u << bitsPerPixel) - 1);
            if (index < paletteSize)
            {
                target[0] = palette[index * 4];
                target[1] = palette[index * 4 + 1];
                target[2] = palette[index * 4 + 2];
            }
            else
            {
                target[0] = target[1] = target[2] = 0;
            }
            target[3] = 255;
        }
    }
    return true;
}
