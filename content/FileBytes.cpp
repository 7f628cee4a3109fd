#include "content/FileBytes.h"

#include <fstream>

void FileBytes::PutU16(std::vector<uint8_t>& p_out, uint32_t p_value)
{
    p_out.push_back(static_cast<uint8_t>(p_value & 0xFF));
    p_out.push_back(static_cast<uint8_t>((p_value >> 8) & 0xFF));
}

void FileBytes::PutU32(std::vector<uint8_t>& p_out, uint32_t p_value)
{
    PutU16(p_out, p_value & 0xFFFF);
    PutU16(p_out, p_value >> 16);
}

void FileBytes::PutTag(std::vector<uint8_t>& p_out, const char* p_fourCharacters)
{
    p_out.insert(p_out.end(), p_fourCharacters, p_fourCharacters + 4);
}

bool FileBytes::Write(const std::string& p_path, const std::vector<uint8_t>& p_bytes)
{
    if (p_bytes.empty())
        return false;
    std::ofstream file(p_path, std::ios::binary | std::ios::trunc);
    if (!file)
        return false;
    file.write(reinterpret_cast<const char*>(p_bytes.data()), static_cast<std::streamsize>(p_bytes.size()));
    return static_cast<bool>(file);
}
