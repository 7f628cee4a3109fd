#include "platform/Bitmap.h"

#include <SDL.h>

#include <string>
#include <cstring>

#include "formats/BitmapHeader.h"
#include "formats/DataErrors.h"

namespace
{
constexpr size_t FILE_HEADER_SIZE = BitmapHeader::FILE_HEADER_SIZE;
constexpr uint32_t CORE_HEADER_SIZE = BitmapHeader::CORE_HEADER_SIZE;
constexpr uint32_t INFO_HEADER_SIZE = BitmapHeader::INFO_HEADER_SIZE;
constexpr uint32_t COMPRESSION_RGB = BitmapHeader::COMPRESSION_RGB;
constexpr uint32_t COMPRESSION_BITFIELDS = BitmapHeader::COMPRESSION_BITFIELDS;

uint32_t Read32(const uint8_t* p_bytes)
{
    return static_cast<uint32_t>(p_bytes[0]) | (static_cast<uint32_t>(p_bytes[1]) << 8) |
           (static_cast<uint32_t>(p_bytes[2]) << 16) | (static_cast<uint32_t>(p_bytes[3]) << 24);
}

void Write32(uint8_t* p_bytes, uint32_t p_value)
{
    for (int i = 0; i < 4; ++i)
        p_bytes[i] = static_cast<uint8_t>(p_value >> (8 * i));
}

// Windows gives a palette index past a short palette as black; the SDL loader
// refuses the whole file. A copy with the palette filled up to its full size
// (the missing colours black) reads the way Windows reads the original.
std::vector<uint8_t> WithFullPalette(const uint8_t* p_data, size_t p_size, const BitmapHeader& p_header)
{
    std::vector<uint8_t> copy;
    if (p_header.infoSize == CORE_HEADER_SIZE || p_header.bitsPerPixel > 8 || p_header.bitsPerPixel == 0)
        return copy;
    const uint64_t fullColors = uint64_t{1} << p_header.bitsPerPixel;
    if (p_header.colorsUsed == 0 || p_header.colorsUsed >= fullColors)
        return copy;
    const uint64_t paletteStart = FILE_HEADER_SIZE + uint64_t{p_header.infoSize};
    const uint64_t paletteEnd = paletteStart + uint64_t{p_header.colorsUsed} * 4;
    if (paletteEnd > p_size || p_header.pixelOffset < paletteEnd || p_header.pixelOffset > p_size)
        return copy;
    copy.assign(p_data, p_data + paletteEnd);
    copy.resize(paletteStart + fullColors * 4, 0);
    const uint32_t newOffset = static_cast<uint32_t>(copy.size());
    copy.insert(copy.end(), p_data + p_header.pixelOffset, p_data + p_size);
    Write32(copy.data() + 10, newOffset);
    Write32(copy.data() + FILE_HEADER_SIZE + 32, 0);
    return copy;
}

// Whether the fourth byte of each 32-bit pixel is the alpha as Windows hands
// it out: no compression, or bit fields of the plain blue, green, red layout.
// (The SDL loader guesses "opaque" when every such byte is 0.)
bool FourthByteIsAlpha(const uint8_t* p_data, size_t p_size, const BitmapHeader& p_header)
{
    if (p_header.bitsPerPixel != 32 || p_header.infoSize == CORE_HEADER_SIZE)
        return false;
    if (p_header.compression == COMPRESSION_RGB)
        return true;
    if (p_header.compression != COMPRESSION_BITFIELDS || FILE_HEADER_SIZE + INFO_HEADER_SIZE + 12 > p_size)
        return false;
    const uint8_t* masks = p_data + FILE_HEADER_SIZE + INFO_HEADER_SIZE;
    const bool plain =
        Read32(masks) == 0x00FF0000u && Read32(masks + 4) == 0x0000FF00u && Read32(masks + 8) == 0x000000FFu;
    // A header long enough to name an alpha mask must name the fourth byte.
    const bool alphaNamed = p_header.infoSize >= 56 && FILE_HEADER_SIZE + 56 <= p_size;
    return plain && (!alphaNamed || Read32(masks + 12) == 0xFF000000u || Read32(masks + 12) == 0);
}
}

bool Bitmap::Fail(const std::string& p_reason)
{
    Clear();
    m_error = p_reason;
    return false;
}

void Bitmap::Clear()
{
    m_error.clear();
    m_width = 0;
    m_height = 0;
    m_bitsPerPixel = 0;
    m_pixels.clear();
}

bool Bitmap::Load(const char* p_path)
{
    Clear();
    std::vector<uint8_t> data;
    std::string reason;
    if (!BitmapHeader::ReadFile(p_path, data, reason))
    {
        if (p_path != nullptr)
            DataErrors::Report(p_path, reason);
        return false;
    }
    if (!LoadFromMemory(data.data(), data.size()))
    {
        DataErrors::Report(p_path, m_error);
        return false;
    }
    return true;
}

bool Bitmap::LoadFromMemory(const uint8_t* p_data, size_t p_size)
{
    Clear();
    // The headers are checked before anything is decoded, so a hostile
    // header never makes the decoder allocate.
    BitmapHeader header;
    std::string reason;
    if (!header.Read(p_data, p_size, reason))
        return Fail(reason);
    const int64_t height = header.Rows();

    const std::vector<uint8_t> padded = WithFullPalette(p_data, p_size, header);
    const uint8_t* bytes = padded.empty() ? p_data : padded.data();
    const size_t size = padded.empty() ? p_size : padded.size();
    if (size > static_cast<size_t>(INT32_MAX))
        return Fail("too large");

    SDL_RWops* stream = SDL_RWFromConstMem(bytes, static_cast<int>(size));
    SDL_Surface* decoded = stream != nullptr ? SDL_LoadBMP_RW(stream, 1) : nullptr;
    if (decoded == nullptr)
        return Fail(std::string("cannot be decoded: ") + SDL_GetError());
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_BGRA32, 0);
    SDL_FreeSurface(decoded);
    if (converted == nullptr)
        return Fail(std::string("cannot be converted: ") + SDL_GetError());
    if (converted->w != header.width || converted->h != height || SDL_LockSurface(converted) != 0)
    {
        SDL_FreeSurface(converted);
        return Fail("decodes to another size than its header says");
    }

    m_width = converted->w;
    m_height = converted->h;
    m_bitsPerPixel = static_cast<int>(header.bitsPerPixel);
    const size_t rowBytes = static_cast<size_t>(m_width) * 4;
    m_pixels.resize(rowBytes * static_cast<size_t>(m_height));
    // The surface holds the top row first; the pixels keep the bottom row first.
    const auto* source = static_cast<const uint8_t*>(converted->pixels);
    for (int row = 0; row < m_height; ++row)
    {
        std::memcpy(m_pixels.data() + static_cast<size_t>(m_height - 1 - row) * rowBytes,
                    source + static_cast<size_t>(row) * static_cast<size_t>(converted->pitch), rowBytes);
    }
    SDL_UnlockSurface(converted);
    SDL_FreeSurface(converted);

    const uint64_t pixelBytes = uint64_t{rowBytes} * static_cast<uint64_t>(m_height);
    if (FourthByteIsAlpha(bytes, size, header) && header.pixelOffset != 0 && header.pixelOffset <= size &&
        pixelBytes <= size - header.pixelOffset)
    {
        // 32-bit rows need no padding: row r of the file is width * 4 bytes.
        const bool topDown = header.height < 0;
        for (int row = 0; row < m_height; ++row)
        {
            const int fileRow = topDown ? m_height - 1 - row : row;
            const uint8_t* fileBytes = bytes + header.pixelOffset + static_cast<size_t>(fileRow) * rowBytes;
            uint8_t* target = m_pixels.data() + static_cast<size_t>(row) * rowBytes;
            for (int x = 0; x < m_width; ++x)
                target[x * 4 + 3] = fileBytes[x * 4 + 3];
        }
    }
    return true;
}
