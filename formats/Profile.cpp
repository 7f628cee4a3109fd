/*
 * Thin wrappers that load an IniFile on each call and read or change one key through it.
 */
#include "formats/Profile.h"

#include "formats/IniFile.h"

#include <cstring>
#include <string>

unsigned Profile::GetString(const char* p_section, const char* p_key, const char* p_default, char* p_buffer,
                            unsigned p_size, const char* p_file)
{
    // Nothing can be copied into a missing or zero-size buffer, so 0 is returned without loading
    // the file.
    if (p_buffer == nullptr || p_size == 0)
        return 0;
    IniFile file;
    file.Load(p_file);
    const std::string value = file.GetString(p_section, p_key, p_default, p_size);
    std::memcpy(p_buffer, value.data(), value.size());
    // Terminates right after the copied text, relying on IniFile::GetString to return at most
    // p_size - 1 characters.
    p_buffer[value.size()] = '\0';
    return static_cast<unsigned>(value.size());
}

int Profile::GetInt(const char* p_section, const char* p_key, int p_default, const char* p_file)
{
    IniFile file;
    if (!file.Load(p_file))
        return p_default;
    return file.GetInt(p_section, p_key, p_default);
}

bool Profile::WriteString(const char* p_section, const char* p_key, const char* p_value, const char* p_file)
{
    if (p_section == nullptr)
        return false;
    IniFile file;
    if (!file.Load(p_file))
        return false;
    // Nothing to remove is no change, and the file is left as it is.
    if (!file.Set(p_section, p_key, p_value))
        return true;
    return file.Save();
}
