/*
 * Builds an icon file in memory from a list of images, each at most 256 pixels a side. Encode
 * checks every image first. It then turns each one into a headerless 32-bit bitmap followed by a
 * 1-bit mask through ImageBytes, which borrows BmpWriter's encoding. Only after that does it write
 * the 6-byte directory header, one 16-byte entry per image and the image data in the same order,
 * each entry pointing at its image by offset.
 */
#include "content/IcoWriter.h"

#include "content/BmpWriter.h"

namespace
{
constexpr size_t DIRECTORY_SIZE = 6;
constexpr size_t ENTRY_SIZE = 16;
constexpr int MAX_SIDE = 256;

// Little-endian: the low byte goes first.
void Put16(std::vector<uint8_t>& p_bytes, uint32_t p_value)
{
    p_bytes.push_back(static_cast<uint8_t>(p_value));
    p_bytes.push_back(static_cast<uint8_t>(p_value >> 8));
}

void Put32(std::vector<uint8_t>& p_bytes, uint32_t p_value)
{
    Put16(p_bytes, p_value & 0xFFFF);
    Put16(p_bytes, p_value >> 16);
}

// The bitmap of one icon image: the info header with the height doubled (the
// colour rows and the mask rows), the colour rows, then the mask.
std::vector<uint8_t> ImageBytes(const IcoWriter::Image& p_image)
{
    const int width = p_image.m_pixels.Width();
    const int height = p_image.m_pixels.Height();
    const std::vector<uint8_t> bitmap = BmpWriter::Encode32(p_image.m_pixels, p_image.m_alpha);
    if (bitmap.size() <= BmpWriter::FILE_HEADER_SIZE)
        return {};
    // Drops the BMP file header. In what remains, bytes 8 to 11 are the info header's height,
    // rewritten little-endian to twice the height because the icon format counts the mask rows as
    // well.
    std::vector<uint8_t> bytes(bitmap.begin() + BmpWriter::FILE_HEADER_SIZE, bitmap.end());
    const uint32_t doubled = static_cast<uint32_t>(height * 2);
    for (int i = 0; i < 4; ++i)
        bytes[8 + i] = static_cast<uint8_t>(doubled >> (8 * i));
    const int maskStride = BmpWriter::RowStride(width, 1);
    // Mask rows go bottom row first, like the colour rows, each padded to the 1-bit row stride.
    for (int row = height - 1; row >= 0; --row)
    {
        std::vector<uint8_t> maskRow(static_cast<size_t>(maskStride), 0);
        for (int x = 0; x < width; ++x)
        {
            const size_t index = static_cast<size_t>(row * width + x);
            // An empty alpha leaves every bit zero, so the mask marks every pixel opaque. For x =
            // 10 the bit is 0x80 >> 2 = 0x20 in byte 1.
            const bool clear = !p_image.m_alpha.empty() && p_image.m_alpha[index] < 128;
            if (clear)
                maskRow[static_cast<size_t>(x / 8)] |= static_cast<uint8_t>(0x80 >> (x % 8));
        }
        bytes.insert(bytes.end(), maskRow.begin(), maskRow.end());
    }
    return bytes;
}
} // namespace

std::vector<uint8_t> IcoWriter::Encode(const std::vector<Image>& p_images)
{
    std::vector<std::vector<uint8_t>> encoded;
    for (const Image& image : p_images)
    {
        const int width = image.m_pixels.Width();
        const int height = image.m_pixels.Height();
        // One bad image fails the whole file before any byte is written.
        if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
            return {};
        if (!image.m_alpha.empty() && image.m_alpha.size() != static_cast<size_t>(width * height))
            return {};
        encoded.push_back(ImageBytes(image));
        if (encoded.back().empty())
            return {};
    }

    std::vector<uint8_t> bytes;
    Put16(bytes, 0);
    Put16(bytes, 1);
    Put16(bytes, static_cast<uint32_t>(p_images.size()));
    // Image data starts right after the directory; with two images the first one lies at 6 + 2 *
    // 16 = 38.
    size_t offset = DIRECTORY_SIZE + ENTRY_SIZE * p_images.size();
    for (size_t i = 0; i < p_images.size(); ++i)
    {
        // A side of 256 is stored as 0, which the format reads as 256.
        bytes.push_back(static_cast<uint8_t>(p_images[i].m_pixels.Width() % MAX_SIDE));
        bytes.push_back(static_cast<uint8_t>(p_images[i].m_pixels.Height() % MAX_SIDE));
        bytes.push_back(0);
        bytes.push_back(0);
        Put16(bytes, 1);
        Put16(bytes, 32);
        Put32(bytes, static_cast<uint32_t>(encoded[i].size()));
        Put32(bytes, static_cast<uint32_t>(offset));
        offset += encoded[i].size();
    }
    for (const std::vector<uint8_t>& image : encoded)
        bytes.insert(bytes.end(), image.begin(), image.end());
    return bytes;
}
