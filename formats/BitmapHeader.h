#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// What the headers of a Windows bitmap declare, read and checked before a
// single pixel is decoded: the one bound on pictures that the game's bitmap
// loader and the editors' both hold. A picture is 1 to MAX_SIDE pixels a
// side, an uncompressed one holds every row its header promises, and a file
// is at most MAX_FILE_SIZE bytes; so a few bytes that declare a huge picture
// are refused for what they are before any decoder makes room for it.
struct BitmapHeader
{
    // Bounds
    static constexpr int MAX_SIDE = 16384;
    // The largest file a reader takes into memory, checked before it reads:
    // a MAX_SIDE x MAX_SIDE bitmap at 32 bits and its headers fit well inside.
    static constexpr uint64_t MAX_FILE_SIZE = 1100ull * 1024 * 1024;

    // Layout
    static constexpr size_t FILE_HEADER_SIZE = 14;
    static constexpr uint32_t CORE_HEADER_SIZE = 12;
    static constexpr uint32_t INFO_HEADER_SIZE = 40;
    static constexpr uint32_t COMPRESSION_RGB = 0;
    static constexpr uint32_t COMPRESSION_BITFIELDS = 3;

    // What the headers say
    uint32_t infoSize = 0;
    int64_t width = 0;
    // Negative: the rows are stored top row first.
    int64_t height = 0;
    unsigned bitsPerPixel = 0;
    uint32_t compression = COMPRESSION_RGB;
    uint32_t colorsUsed = 0;
    // Where the pixels start in the file; 0 when the header does not say.
    uint32_t pixelOffset = 0;

    // Reading: false, with the reason, for a picture that must not be decoded
    // The headers of the whole .bmp file p_data.
    bool Read(const uint8_t* p_data, size_t p_size, std::string& p_reason);
    // Every picture of the whole icon file (.ico) p_data: each a bitmap
    // without its file header, whose height counts the mask's rows too.
    static bool ReadIcon(const uint8_t* p_data, size_t p_size, std::string& p_reason);

    // The whole picture file p_path (a game path, through the path
    // resolver) into p_bytes; a file larger than MAX_FILE_SIZE is refused
    // before any of it is read. False with the reason: why it does not open,
    // or "cannot be read whole".
    static bool ReadFile(const char* p_path, std::vector<uint8_t>& p_bytes, std::string& p_reason);

    // The rows of the picture, whichever way they are stored.
    int64_t Rows() const;

private:
    // The info (or OS/2 core) header at p_info; false when incomplete.
    bool ReadInfo(const uint8_t* p_info, size_t p_size);
    // The sides, the compression, and for uncompressed pixels that p_rows
    // rows starting at p_start lie inside a file of p_size bytes.
    bool Check(int64_t p_rows, uint64_t p_start, uint64_t p_size, std::string& p_reason) const;
};
