#include "support/HugePictures.h"

#include <cstddef>
#include <cstdint>

namespace
{
constexpr uint32_t SIDE = 20000;

void Put(std::string& p_bytes, size_t p_at, uint32_t p_value, int p_size)
{
    for (int i = 0; i < p_size; ++i)
        p_bytes[p_at + static_cast<size_t>(i)] = static_cast<char>(p_value >> (8 * i));
}

// A bitmap info header of 24 bits a pixel, uncompressed.
std::string InfoHeader(uint32_t p_width, uint32_t p_height)
{
    std::string bytes(40, '\0');
    Put(bytes, 0, 40, 4);
    Put(bytes, 4, p_width, 4);
    Put(bytes, 8, p_height, 4);
    Put(bytes, 12, 1, 2);
    Put(bytes, 14, 24, 2);
    return bytes;
}
} // namespace

std::string HugePictures::Bitmap(uint32_t p_side)
{
    std::string bytes(14, '\0');
    bytes[0] = 'B';
    bytes[1] = 'M';
    Put(bytes, 2, 54, 4);
    Put(bytes, 10, 54, 4);
    return bytes + InfoHeader(p_side, p_side);
}

std::string HugePictures::Icon()
{
    // The directory (reserved, type 1, one picture), its one entry (24 bits,
    // 40 bytes at offset 22), then the picture's header.
    std::string bytes(22, '\0');
    Put(bytes, 2, 1, 2);
    Put(bytes, 4, 1, 2);
    Put(bytes, 10, 1, 2);
    Put(bytes, 12, 24, 2);
    Put(bytes, 14, 40, 4);
    Put(bytes, 18, 22, 4);
    return bytes + InfoHeader(SIDE, 2 * SIDE);
}
