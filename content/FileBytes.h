#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The little pieces every binary format writer of the generator shares:
// little-endian numbers appended to a byte buffer, and writing a buffer to
// a file in one go, whole or not at all.
class FileBytes
{
public:
    // Appending
    static void PutU16(std::vector<uint8_t>& p_out, uint32_t p_value);
    static void PutU32(std::vector<uint8_t>& p_out, uint32_t p_value);
    static void PutTag(std::vector<uint8_t>& p_out, const char* p_fourCharacters);

    // Writing: false for an empty buffer or a file that cannot be written.
    // Parent folders must exist.
    static bool Write(const std::string& p_path, const std::vector<uint8_t>& p_bytes);
    // Replaces the file at p_path with p_bytes (any number, none included)
    // through the atomic writer: the old file (or none) stays unless every
    // byte reached the disk. On failure p_reason, when given, gets the
    // system's reason.
    static bool Replace(const std::string& p_path, std::string_view p_bytes, std::string* p_reason = nullptr);
};
