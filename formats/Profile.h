#pragma once

// The ini ("profile") file functions the game's configuration and campaign
// readers rely on. Sections and keys compare case-insensitively, the first
// match wins, values are trimmed, and every write replaces the file
// atomically so a crash never leaves half a file behind. Safe to call before
// main: globals read their settings through it. Each call parses the file
// once; a reader of many keys loads an IniFile and looks them up there.
class Profile
{
public:
    // Reading
    // Copies the value (or p_default when the key is missing) into p_buffer,
    // cut to p_size - 1 characters and terminated; returns the characters copied.
    static unsigned GetString(const char* p_section, const char* p_key, const char* p_default, char* p_buffer,
                              unsigned p_size, const char* p_file);
    // The value read as a decimal integer; p_default when the key is missing.
    static int GetInt(const char* p_section, const char* p_key, int p_default, const char* p_file);

    // Writing
    // Sets the key (creating file, section and key as needed); a null value
    // removes the key, a null key removes the section. False when the file
    // cannot be written.
    static bool WriteString(const char* p_section, const char* p_key, const char* p_value, const char* p_file);
};
