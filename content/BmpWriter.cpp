/*
 * Encodes uncompressed bitmaps as byte vectors. Header writes both headers from the size, depth
 * and palette count. EncodeDirect (24 and 32 bit) and EncodeIndexed (8 bit with a palette) append
 * pixel rows after it, each padded to RowStride, in the file order that StoredRow picks. Encode8
 * first turns the colours into a palette and indices, and the Write functions hand the finished
 * bytes to FileBytes::Write. Any rejected input yields an empty vector.
 */
#include "content/BmpWriter.h"

#include "content/FileBytes.h"

#include <cstddef>
#include <map>

namespace
{
// 72 dots per inch, as paint programs write it.
constexpr uint32_t PIXELS_PER_METRE = 2835;

// Keeps a header's 32-bit size fields from wrapping on absurd sizes.
constexpr int MAX_SIDE = 32768;
} // namespace

// Bits per row rounded up to whole 32-bit words, then counted in bytes: 3 pixels at 24 bpp are 72
// bits, so 3 words or 12 bytes; 5 pixels at 8 bpp are 8 bytes.
int BmpWriter::RowStride(int p_width, int p_bitsPerPixel)
{
    return ((p_width * p_bitsPerPixel + 31) / 32) * 4;
}

// Maps a file row to an image row: bottom-up with height 4, file row 0 is image row 3.
int BmpWriter::StoredRow(int p_fileRow, int p_height, RowOrder p_order)
{
    return p_order == RowOrder::TOP_DOWN ? p_fileRow : p_height - 1 - p_fileRow;
}

std::vector<uint8_t> BmpWriter::Header(int p_width, int p_height, int p_bitsPerPixel, int p_paletteSize,
                                       RowOrder p_order)
{
    const uint32_t pixelBytes =
        static_cast<uint32_t>(RowStride(p_width, p_bitsPerPixel)) * static_cast<uint32_t>(p_height);
    // Pixel data starts after the 54 header bytes plus 4 bytes per palette entry: 1078 with 256
    // colours, 54 with none.
    const uint32_t offset = FILE_HEADER_SIZE + INFO_HEADER_SIZE + 4u * static_cast<uint32_t>(p_paletteSize);
    std::vector<uint8_t> out;
    // Reserves the whole file, so the rows appended by the encoders fit without regrowing.
    out.reserve(offset + pixelBytes);
    out.push_back('B');
    out.push_back('M');
    FileBytes::PutU32(out, offset + pixelBytes);
    FileBytes::PutU32(out, 0); // two reserved words
    FileBytes::PutU32(out, offset);
    FileBytes::PutU32(out, INFO_HEADER_SIZE);
    FileBytes::PutU32(out, static_cast<uint32_t>(p_width));
    // A negative height is how the format marks top-down rows; the cast keeps its two's-complement
    // bits.
    const int32_t height = p_order == RowOrder::TOP_DOWN ? -p_height : p_height;
    FileBytes::PutU32(out, static_cast<uint32_t>(height));
    FileBytes::PutU16(out, 1); // planes
    FileBytes::PutU16(out, static_cast<uint32_t>(p_bitsPerPixel));
    FileBytes::PutU32(out, 0); // BI_RGB
    FileBytes::PutU32(out, pixelBytes);
    FileBytes::PutU32(out, PIXELS_PER_METRE);
    FileBytes::PutU32(out, PIXELS_PER_METRE);
    FileBytes::PutU32(out, static_cast<uint32_t>(p_paletteSize)); // colours used
    FileBytes::PutU32(out, 0);                                    // all colours important
    return out;
}

std::vector<uint8_t> BmpWriter::EncodeDirect(const RgbImage& p_image, int p_bitsPerPixel,
                                             const std::vector<uint8_t>& p_alpha, RowOrder p_order)
{
    const int width = p_image.Width();
    const int height = p_image.Height();
    if (width <= 0 || height <= 0 || width > MAX_SIDE || height > MAX_SIDE)
        return {};
    // Alpha must be either absent or one byte per pixel.
    if (!p_alpha.empty() && p_alpha.size() != p_image.Pixels().size())
        return {};
    std::vector<uint8_t> out = Header(width, height, p_bitsPerPixel, 0, p_order);
    // Zero bytes that fill each row out to its stride: width 3 at 24 bpp stores 9 bytes and adds
    // 3.
    const int padding = RowStride(width, p_bitsPerPixel) - width * p_bitsPerPixel / 8;
    for (int row = 0; row < height; ++row)
    {
        const int y = StoredRow(row, height, p_order);
        for (int x = 0; x < width; ++x)
        {
            // Pixels go out blue, green, red, the order the format stores them in.
            const Rgb pixel = p_image.Get(x, y);
            out.push_back(pixel.b);
            out.push_back(pixel.g);
            out.push_back(pixel.r);
            if (p_bitsPerPixel == 32)
                out.push_back(
                    p_alpha.empty()
                        ? 255
                        : p_alpha[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)]);
        }
        out.insert(out.end(), static_cast<size_t>(padding), 0);
    }
    return out;
}

std::vector<uint8_t> BmpWriter::Encode24(const RgbImage& p_image, RowOrder p_order)
{
    return EncodeDirect(p_image, 24, {}, p_order);
}

std::vector<uint8_t> BmpWriter::Encode32(const RgbImage& p_image, const std::vector<uint8_t>& p_alpha, RowOrder p_order)
{
    return EncodeDirect(p_image, 32, p_alpha, p_order);
}

std::vector<uint8_t> BmpWriter::EncodeIndexed(int p_width, int p_height, const std::vector<uint8_t>& p_indices,
                                              const std::vector<Rgb>& p_palette, RowOrder p_order)
{
    if (p_width <= 0 || p_height <= 0 || p_width > MAX_SIDE || p_height > MAX_SIDE)
        return {};
    // The palette must have 1 to 256 entries, there must be one index per pixel, and every index
    // must name an entry.
    if (p_palette.empty() || p_palette.size() > 256)
        return {};
    if (p_indices.size() != static_cast<size_t>(p_width) * static_cast<size_t>(p_height))
        return {};
    for (uint8_t index : p_indices)
        if (index >= p_palette.size())
            return {};
    std::vector<uint8_t> out = Header(p_width, p_height, 8, static_cast<int>(p_palette.size()), p_order);
    // Each palette entry takes four bytes: blue, green, red and a zero.
    for (const Rgb& colour : p_palette)
    {
        out.push_back(colour.b);
        out.push_back(colour.g);
        out.push_back(colour.r);
        out.push_back(0);
    }
    const int padding = RowStride(p_width, 8) - p_width;
    for (int row = 0; row < p_height; ++row)
    {
        const size_t start = static_cast<size_t>(StoredRow(row, p_height, p_order)) * static_cast<size_t>(p_width);
        // The indices already are the stored bytes, so each row is copied whole.
        out.insert(out.end(), p_indices.begin() + static_cast<std::ptrdiff_t>(start),
                   p_indices.begin() + static_cast<std::ptrdiff_t>(start + static_cast<size_t>(p_width)));
        out.insert(out.end(), static_cast<size_t>(padding), 0);
    }
    return out;
}

std::vector<uint8_t> BmpWriter::Encode8(const RgbImage& p_image, RowOrder p_order)
{
    std::vector<Rgb> palette;
    std::map<uint32_t, uint8_t> lookup;
    std::vector<uint8_t> indices;
    indices.reserve(p_image.Pixels().size());
    for (const Rgb& pixel : p_image.Pixels())
    {
        // The colour is packed into 24 bits as the map key; the map returns the index given on
        // first use.
        const uint32_t key = (uint32_t{pixel.r} << 16) | (uint32_t{pixel.g} << 8) | pixel.b;
        auto found = lookup.find(key);
        if (found == lookup.end())
        {
            // A 257th distinct colour makes the whole encoding fail.
            if (palette.size() == 256)
                return {};
            found = lookup.emplace(key, static_cast<uint8_t>(palette.size())).first;
            palette.push_back(pixel);
        }
        indices.push_back(found->second);
    }
    return EncodeIndexed(p_image.Width(), p_image.Height(), indices, palette, p_order);
}

bool BmpWriter::WriteBytes(const std::string& p_path, const std::vector<uint8_t>& p_bytes)
{
    return FileBytes::Write(p_path, p_bytes);
}

bool BmpWriter::Write24(const std::string& p_path, const RgbImage& p_image, RowOrder p_order)
{
    return WriteBytes(p_path, Encode24(p_image, p_order));
}

bool BmpWriter::Write8(const std::string& p_path, const RgbImage& p_image, RowOrder p_order)
{
    return WriteBytes(p_path, Encode8(p_image, p_order));
}
