#include "formats/BitmapHeader.h"

#include <cerrno>
#include <cstdio>

#include "formats/DataErrors.h"
#include "formats/PathResolver.h"

namespace
{
// Compressions past bit fields (JPEG, PNG, CMYK forms) hold nothing a
// decoder of bitmaps decodes; it would read their bytes as plain pixels.
constexpr uint32_t LAST_COMPRESSION = BitmapHeader::COMPRESSION_BITFIELDS;
constexpr size_t ICON_DIRECTORY_SIZE = 6;
constexpr size_t ICON_ENTRY_SIZE = 16;
const char* const NOT_A_BITMAP = "not a Windows bitmap (no complete BM header)";

uint16_t Read16(const uint8_t* p_bytes)
{
    return static_cast<uint16_t>(p_bytes[0] | (p_bytes[1] << 8));
}

uint32_t Read32(const uint8_t* p_bytes)
{
    return static_cast<uint32_t>(p_bytes[0]) | (static_cast<uint32_t>(p_bytes[1]) << 8) |
           (static_cast<uint32_t>(p_bytes[2]) << 16) | (static_cast<uint32_t>(p_bytes[3]) << 24);
}

bool Refuse(std::string& p_reason, const std::string& p_why)
{
    p_reason = p_why;
    return false;
}
} // namespace

bool BitmapHeader::ReadInfo(const uint8_t* p_info, size_t p_size)
{
    if (p_size < CORE_HEADER_SIZE)
        return false;
    infoSize = Read32(p_info);
    if (infoSize == CORE_HEADER_SIZE)
    {
        // The OS/2 core header: 16-bit sides, always bottom row first.
        width = Read16(p_info + 4);
        height = Read16(p_info + 6);
        bitsPerPixel = Read16(p_info + 10);
        return true;
    }
    if (infoSize < INFO_HEADER_SIZE || p_size < INFO_HEADER_SIZE)
        return false;
    width = static_cast<int32_t>(Read32(p_info + 4));
    height = static_cast<int32_t>(Read32(p_info + 8));
    bitsPerPixel = Read16(p_info + 14);
    compression = Read32(p_info + 16);
    colorsUsed = Read32(p_info + 32);
    return true;
}

bool BitmapHeader::Check(int64_t p_rows, uint64_t p_start, uint64_t p_size, std::string& p_reason) const
{
    if (width <= 0 || p_rows <= 0 || width > MAX_SIDE || p_rows > MAX_SIDE)
        return Refuse(p_reason, "its size " + std::to_string(width) + " x " + std::to_string(p_rows) +
                                    " is outside 1 to " + std::to_string(MAX_SIDE) + " pixels a side");
    if (compression > LAST_COMPRESSION)
        return Refuse(p_reason, "unknown compression " + std::to_string(compression));
    // Uncompressed rows must all be there; a decoder would otherwise make
    // the whole picture the header claims before it finds out.
    if (compression == COMPRESSION_RGB || compression == COMPRESSION_BITFIELDS)
    {
        const uint64_t stride = (static_cast<uint64_t>(width) * bitsPerPixel + 31) / 32 * 4;
        if (p_start > p_size || stride * static_cast<uint64_t>(p_rows) > p_size - p_start)
            return Refuse(p_reason, "the file ends before its last row of pixels");
    }
    return true;
}

int64_t BitmapHeader::Rows() const
{
    return height < 0 ? -height : height;
}

bool BitmapHeader::Read(const uint8_t* p_data, size_t p_size, std::string& p_reason)
{
    *this = BitmapHeader();
    if (p_data == nullptr || p_size < FILE_HEADER_SIZE || p_data[0] != 'B' || p_data[1] != 'M' ||
        !ReadInfo(p_data + FILE_HEADER_SIZE, p_size - FILE_HEADER_SIZE))
        return Refuse(p_reason, NOT_A_BITMAP);
    pixelOffset = Read32(p_data + 10);
    const uint64_t start = pixelOffset != 0 ? pixelOffset : FILE_HEADER_SIZE + uint64_t{infoSize};
    return Check(Rows(), start, p_size, p_reason);
}

bool BitmapHeader::ReadIcon(const uint8_t* p_data, size_t p_size, std::string& p_reason)
{
    // The directory: reserved 0, type 1 (icon) or 2 (cursor), the count of
    // pictures; then an entry of 16 bytes for each, ending in the size and
    // the offset of its bitmap.
    if (p_data == nullptr || p_size < ICON_DIRECTORY_SIZE || Read16(p_data) != 0 ||
        (Read16(p_data + 2) != 1 && Read16(p_data + 2) != 2))
        return Refuse(p_reason, "not an icon (no complete icon directory)");
    const size_t count = Read16(p_data + 4);
    if (count == 0 || p_size < ICON_DIRECTORY_SIZE + count * ICON_ENTRY_SIZE)
        return Refuse(p_reason, "not an icon (no complete icon directory)");
    for (size_t i = 0; i < count; ++i)
    {
        const uint32_t offset = Read32(p_data + ICON_DIRECTORY_SIZE + i * ICON_ENTRY_SIZE + 12);
        BitmapHeader header;
        // A picture stored another way (PNG) has no bitmap header.
        if (offset >= p_size || !header.ReadInfo(p_data + offset, p_size - offset))
            return Refuse(p_reason, "picture " + std::to_string(i + 1) + " is not a Windows bitmap");
        // The colour rows, then as many rows of the mask.
        if (!header.Check(header.Rows() / 2, uint64_t{offset} + header.infoSize, p_size, p_reason))
            return false;
    }
    return true;
}

bool BitmapHeader::ReadFile(const char* p_path, std::vector<uint8_t>& p_bytes, std::string& p_reason)
{
    p_bytes.clear();
    errno = 0;
    FILE* file = PathResolver::Open(p_path, "rb");
    if (file == nullptr)
        return Refuse(p_reason, DataErrors::SystemReason(errno));
    bool whole = std::fseek(file, 0, SEEK_END) == 0;
    const long size = whole ? std::ftell(file) : -1;
    whole = whole && size >= 0 && static_cast<uint64_t>(size) <= MAX_FILE_SIZE && std::fseek(file, 0, SEEK_SET) == 0;
    if (whole)
    {
        p_bytes.resize(static_cast<size_t>(size));
        whole = std::fread(p_bytes.data(), 1, p_bytes.size(), file) == p_bytes.size();
    }
    std::fclose(file);
    if (!whole)
    {
        p_bytes.clear();
        return Refuse(p_reason, "cannot be read whole");
    }
    return true;
}
