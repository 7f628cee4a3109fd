/*
 * Appends little-endian integers and four-byte tags to a byte buffer, and writes whole buffers
 * through an AtomicFile. Write rejects an empty buffer and then calls Replace. Replace runs Begin,
 * one fwrite and Commit in that order, and the first step that fails supplies the reason.
 */
#include "content/FileBytes.h"

#include "formats/AtomicFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

void FileBytes::PutU16(std::vector<uint8_t>& p_out, uint32_t p_value)
{
    // Only the low 16 bits are kept, low byte first: 0x12345 appends 0x45 then 0x23.
    p_out.push_back(static_cast<uint8_t>(p_value & 0xFF));
    p_out.push_back(static_cast<uint8_t>((p_value >> 8) & 0xFF));
}

void FileBytes::PutU32(std::vector<uint8_t>& p_out, uint32_t p_value)
{
    // The low half goes first, so 0x11223344 appends 44 33 22 11.
    PutU16(p_out, p_value & 0xFFFF);
    PutU16(p_out, p_value >> 16);
}

void FileBytes::PutTag(std::vector<uint8_t>& p_out, const char* p_fourCharacters)
{
    // Copies exactly four bytes and no terminator, so the pointer must reach at least four
    // characters.
    p_out.insert(p_out.end(), p_fourCharacters, p_fourCharacters + 4);
}

bool FileBytes::Write(const std::string& p_path, const std::vector<uint8_t>& p_bytes)
{
    if (p_bytes.empty())
        return false;
    return Replace(p_path, std::string_view(reinterpret_cast<const char*>(p_bytes.data()), p_bytes.size()));
}

bool FileBytes::Replace(const std::string& p_path, std::string_view p_bytes, std::string* p_reason)
{
    AtomicFile file;
    int error = 0;
    if (!file.Begin(p_path))
        error = file.GetError();
    else if (std::fwrite(p_bytes.data(), 1, p_bytes.size(), file.Stream()) != p_bytes.size())
        error = errno;
    else if (!file.Commit())
        error = file.GetError();
    else
        return true;
    // A short write of a small buffer fails only at the flush: Commit names it.
    if (p_reason != nullptr)
        *p_reason = error != 0 ? std::strerror(error) : "cannot be written";
    return false;
}
