#pragma once
#include <string>
#include <string_view>
#include <vector>

// One ini file read into memory: every line kept byte for byte as it was read
// (NUL bytes and all), so many keys can be looked up from one parse and a
// write puts back exactly the lines it does not change. Sections and keys
// compare case-insensitively, the first match wins, values are trimmed (and
// lose one pair of enclosing double quotes). Saving replaces the file
// atomically. Holds no static state: globals may use it before main.
class IniFile
{
public:
    // Loading
    // Reads the file at a game path. A missing file loads as an empty one;
    // false (and empty) when the file is there but cannot be read, or is not
    // a regular file: a writer must not then replace it.
    bool Load(const char* p_path);
    // The real path loaded from, where Save writes.
    const std::string& GetPath() const { return m_path; }

    // Lookup
    // False when the section or key is missing.
    bool Find(const char* p_section, const char* p_key, std::string& p_value) const;
    // The value read as a decimal integer the way atoi reads it, clamped to
    // the int range; p_default when the key is missing.
    int GetInt(const char* p_section, const char* p_key, int p_default) const;

    // Editing in memory (answers whether anything changed)
    // Sets the key, adding section and key as needed; a null value removes
    // the key, a null key removes the whole section.
    bool Set(const char* p_section, const char* p_key, const char* p_value);

    // Saving
    // Writes every line to the path loaded from, through a temporary file.
    bool Save() const;

private:
    // One line as read, with what it declares.
    struct Line
    {
        enum Kind
        {
            OTHER,
            SECTION,
            KEY
        };
        std::string text;
        Kind kind = OTHER;
        std::string name;  // section or key name, trimmed
        std::string value; // key value, trimmed
    };

    static Line MakeLine(std::string p_text);
    static void Classify(Line& p_line, bool p_first);
    size_t FindSection(std::string_view p_section) const;
    size_t SectionEnd(size_t p_header) const;
    size_t FindKey(size_t p_header, std::string_view p_key) const;

    std::vector<Line> m_lines;
    bool m_crlf = false;
    std::string m_path;
};
