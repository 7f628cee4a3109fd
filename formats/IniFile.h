#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// One ini file read into memory: every line kept byte for byte as it was read
// (NUL bytes and all), so many keys can be looked up from one parse and a
// write puts back exactly the lines it does not change. Sections and keys
// compare case-insensitively, the first match wins, values are trimmed (and
// lose one pair of enclosing double or single quotes). A lookup costs the
// same in a file of ten lines or of millions: the text is kept in one piece
// and the first matches are indexed when it is read. Saving replaces the file
// atomically. Holds no static state: globals may use it before main.
class IniFile
{
public:
    // Loading
    // The most memory a loaded file may take, its text and a 16-byte record
    // per line: far beyond any real ini file (a few kilobytes, a campaign a
    // few megabytes), and short of what a huge one would take.
    static constexpr size_t MAX_LOADED_BYTES = size_t{256} << 20;
    // Reads the file at a game path. A missing file loads as an empty one;
    // false (and empty) when the file is there but cannot be read, or is not
    // a regular file: a writer must not then replace it. A file that would
    // take more than MAX_LOADED_BYTES is refused too and told to DataErrors:
    // one larger than that is never read, a smaller one with too many lines
    // only once its lines are counted.
    bool Load(const char* p_path);
    // The real path loaded from, where Save writes.
    const std::string& GetPath() const { return m_path; }
    // Why the last Load or Save failed: the system's error (errno), EFBIG
    // for a file too large to load; 0 after one that succeeded.
    int GetError() const { return m_error; }

    // Lookup
    // False when the section or key is missing.
    bool Find(const char* p_section, const char* p_key, std::string& p_value) const;
    // The value, or p_default when the key is missing, cut to p_size - 1
    // characters as a read into a buffer of p_size characters keeps it.
    std::string GetString(const char* p_section, const char* p_key, const char* p_default, size_t p_size) const;
    // The value read as a decimal integer the way atoi reads it, clamped to
    // the int range; p_default when the key is missing.
    int GetInt(const char* p_section, const char* p_key, int p_default) const;
    // The value as it lies in the loaded text, not copied: valid until the
    // lines change.
    bool FindValue(const char* p_section, const char* p_key, std::string_view& p_value) const;

    // Numbered keys
    // A key named prefix, number, suffix ("Obj12_text"), by the indexes of
    // its prefix and suffix in the lists asked for.
    struct NumberedKey
    {
        uint16_t prefix = 0;
        uint16_t suffix = 0;
        uint32_t number = 0;
        std::string_view value;
    };
    // Appends to p_keys, in the order of the lines, every key of the section
    // (the one a lookup finds) named one of p_prefixes, a decimal number
    // from 1 without leading zeros (at most nine digits: a series read from
    // 1 never gets further in a file of less than 4 GiB) and one of
    // p_suffixes, in any case (leading blanks of a prefix and trailing ones
    // of a suffix are ignored, as a lookup trims them): duplicates included,
    // each value as FindValue answers it. One pass over the section, so a
    // reader of numbered series pays no lookup per key.
    void FindNumbered(const char* p_section, std::initializer_list<const char*> p_prefixes,
                      std::initializer_list<const char*> p_suffixes, std::vector<NumberedKey>& p_keys) const;

    // Editing in memory (answers whether anything changed)
    // Sets the key, adding section and key as needed; a null value removes
    // the key, a null key removes the whole section.
    bool Set(const char* p_section, const char* p_key, const char* p_value);

    // Saving
    // Writes every line to the path loaded from, through a temporary file.
    bool Save() const;

private:
    // One line as read: where its text lies in m_text (without its line
    // break) and what it declares. Small, since a file may hold millions;
    // names and values are found again in the text when they are needed.
    struct Line
    {
        enum Kind : uint8_t
        {
            OTHER,
            SECTION,
            KEY
        };
        // The line break that ended the line as read, put back as it was:
        // a file may mix them. A line added in memory takes the first
        // line's; the last line of a file may have none.
        enum Ending : uint8_t
        {
            LF,
            CRLF,
            NONE
        };
        size_t start = 0;
        uint32_t length = 0;
        Kind kind = OTHER;
        Ending ending = LF;
        // The file's first line, where an editor's byte-order mark is skipped.
        bool first = false;
    };

    // Empties the text and tells DataErrors that p_path is too large; false.
    bool RefuseTooLarge(const char* p_path);

    // Lines
    // Appends p_text to the text and answers its classified line, ended
    // as the file's first line is.
    Line AddText(std::string_view p_text, bool p_first);
    // What the line declares, with its name and value.
    Line::Kind Parse(const Line& p_line, std::string_view& p_name, std::string_view& p_value) const;
    std::string_view Text(const Line& p_line) const;

    // The index of first matches, rebuilt after every change of the lines.
    // A slot of the table, small so the table stays in the cache: the line
    // index + 1 (0 for a free slot) and the hash's upper half, which rules
    // out other names without a look at their lines.
    struct Slot
    {
        uint32_t line = 0;
        uint32_t check = 0;
    };
    // Classifies every line and files the first line of each name.
    void Reindex();
    static uint64_t Hash(size_t p_owner, std::string_view p_name);
    // The section line a line belongs to; npos before any section.
    size_t HeaderOf(size_t p_line) const;
    // Enters the line under p_owner into p_slots unless a line of its name
    // and owner is there already; true when entered.
    bool File(size_t p_line, size_t p_owner, std::string_view p_name, std::vector<Slot>& p_slots) const;
    // The first line of the name and owner; npos when none. p_value gets a
    // key's value when given.
    size_t Probe(size_t p_owner, std::string_view p_name, std::string_view* p_value = nullptr) const;
    size_t FindSection(std::string_view p_section) const;
    size_t SectionEnd(size_t p_header) const;
    // The key's line, and its value into p_value when given.
    size_t FindKey(size_t p_header, std::string_view p_key, std::string_view* p_value = nullptr) const;

    // Every line's text, edited lines added at the end; m_lines gives the order.
    std::string m_text;
    std::vector<Line> m_lines;
    // The section lines, in order.
    std::vector<size_t> m_sections;
    // Open addressing: the first section of a name and the first key of a
    // name in each section.
    std::vector<Slot> m_slots;
    // The last section looked up: a reader asks for one section's keys one
    // after another. Forgotten whenever the lines change.
    mutable std::string m_lastSection;
    mutable size_t m_lastHeader = 0;
    mutable bool m_lastKnown = false;
    bool m_crlf = false;
    std::string m_path;
    mutable int m_error = 0;
};
