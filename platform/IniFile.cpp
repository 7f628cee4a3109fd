/*
 * Keeps an INI file as its list of lines, so a load, edit and save round trip leaves comments,
 * blank lines and their order untouched. Load splits the bytes on line feeds, strips a trailing
 * carriage return and classifies each line as a section, a key or neither. Lookups scan those
 * lines, matching section and key names with PathResolver::SameName. Set edits the list in place,
 * replacing, inserting or erasing keys and whole sections. Save writes every line back through
 * AtomicFile, using the line ending that the first line had when loaded.
 */
#include "platform/IniFile.h"

#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"

#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <cstdio>

namespace
{
constexpr size_t NOT_FOUND = std::string::npos;

// An all-blank input gives an empty view; the result points into p_text's storage, so it must not
// outlive it.
std::string_view Trim(std::string_view p_text)
{
    const char* blanks = " \t\r\n\v\f";
    size_t first = p_text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::string_view();
    size_t last = p_text.find_last_not_of(blanks);
    return p_text.substr(first, last - first + 1);
}

// A line break inside a name or value would split the line and plant a new
// key or section in the file; it is stored as a blank instead.
std::string OneLine(std::string_view p_text)
{
    std::string text(Trim(p_text));
    for (char& c : text)
    {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return text;
}

long Index(size_t p_index)
{
    return static_cast<long>(p_index);
}
}

IniFile::Line IniFile::MakeLine(std::string p_text)
{
    Line line;
    line.text = std::move(p_text);
    return line;
}

void IniFile::Classify(Line& p_line, bool p_first)
{
    std::string_view text(p_line.text);
    // An editor's byte-order mark must not hide the first section.
    if (p_first && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    text = Trim(text);
    // Blank lines and lines starting with ; or # are left unclassified.
    if (text.empty() || text.front() == ';' || text.front() == '#')
        return;
    if (text.front() == '[')
    {
        size_t close = text.find(']');
        p_line.kind = Line::SECTION;
        // Without a closing bracket the rest of the line is the name, so "[Video" names the
        // section Video; any text after the bracket is ignored.
        p_line.name = Trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return;
    }
    // The split is at the first =, so a value may itself contain = signs.
    size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return;
    p_line.kind = Line::KEY;
    p_line.name = Trim(text.substr(0, equals));
    p_line.value = Trim(text.substr(equals + 1));
}

bool IniFile::Load(const char* p_path)
{
    m_lines.clear();
    m_crlf = false;
    m_path = p_path != nullptr ? PathResolver::Resolve(p_path) : std::string();
    if (m_path.empty())
        return false;
    errno = 0;
    FILE* stream = PathResolver::OpenReal(m_path, "rb");
    // A missing file counts as a successful load of an empty file, so a first Save creates it,
    // while any other open error fails. errno is cleared first so that a stale ENOENT cannot pass.
    if (stream == nullptr)
        return errno == ENOENT;
    std::string content;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0)
        content.append(chunk, got);
    bool readable = std::ferror(stream) == 0;
    std::fclose(stream);
    if (!readable)
        return false;

    size_t start = 0;
    while (start < content.size())
    {
        size_t end = content.find('\n', start);
        // A final line without a line feed is kept, and a trailing line feed adds no empty line:
        // for "a\n" the loop stops once start reaches the size.
        if (end == std::string::npos)
            end = content.size();
        Line line = MakeLine(content.substr(start, end - start));
        if (!line.text.empty() && line.text.back() == '\r')
        {
            line.text.pop_back();
            // Every line loses its carriage return, but only the first line decides the ending
            // that Save writes.
            if (m_lines.empty())
                m_crlf = true;
        }
        m_lines.push_back(std::move(line));
        start = end + 1;
    }
    for (size_t i = 0; i < m_lines.size(); ++i)
        Classify(m_lines[i], i == 0);
    return true;
}

size_t IniFile::FindSection(std::string_view p_section) const
{
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        // The first matching header wins, so a later duplicate section is never read; FindKey
        // likewise returns the first matching key.
        if (m_lines[i].kind == Line::SECTION && PathResolver::SameName(m_lines[i].name, p_section))
            return i;
    }
    return NOT_FOUND;
}

size_t IniFile::SectionEnd(size_t p_header) const
{
    size_t i = p_header + 1;
    // The range runs to the next header or to the end, so it includes a section's trailing blank
    // and comment lines.
    while (i < m_lines.size() && m_lines[i].kind != Line::SECTION)
        ++i;
    return i;
}

size_t IniFile::FindKey(size_t p_header, std::string_view p_key) const
{
    size_t end = SectionEnd(p_header);
    for (size_t i = p_header + 1; i < end; ++i)
    {
        if (m_lines[i].kind == Line::KEY && PathResolver::SameName(m_lines[i].name, p_key))
            return i;
    }
    return NOT_FOUND;
}

bool IniFile::Find(const char* p_section, const char* p_key, std::string& p_value) const
{
    if (p_section == nullptr || p_key == nullptr)
        return false;
    size_t header = FindSection(Trim(p_section));
    if (header == NOT_FOUND)
        return false;
    size_t key = FindKey(header, Trim(p_key));
    if (key == NOT_FOUND)
        return false;
    std::string_view value(m_lines[key].value);
    // One pair of surrounding double quotes is stripped, so a value written as "a b" reads as a b;
    // a lone quote is kept.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    p_value.assign(value);
    return true;
}

int IniFile::GetInt(const char* p_section, const char* p_key, int p_default) const
{
    std::string value;
    if (!Find(p_section, p_key, value))
        return p_default;
    // Like atoi: an optional sign, then the leading digits; anything else ends
    // the number. Clamped rather than overflowing on a garbage value.
    size_t i = 0;
    bool negative = false;
    if (i < value.size() && (value[i] == '+' || value[i] == '-'))
        negative = value[i++] == '-';
    long long number = 0;
    for (; i < value.size() && value[i] >= '0' && value[i] <= '9'; ++i)
    {
        number = number * 10 + (value[i] - '0');
        // The cap at INT_MAX + 1 lets a negative number reach INT_MIN. For example, "-99999999999"
        // caps at 2147483648 and then becomes -2147483648, while "3000000000" ends at INT_MAX.
        if (number > static_cast<long long>(INT_MAX) + 1)
            number = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        number = -number;
    if (number > INT_MAX)
        number = INT_MAX;
    return static_cast<int>(number);
}

bool IniFile::Set(const char* p_section, const char* p_key, const char* p_value)
{
    if (p_section == nullptr)
        return false;
    // Section and key names are trimmed and made single-line before lookup, matching how Classify
    // stores them.
    std::string section = OneLine(p_section);
    size_t header = FindSection(section);

    // A null key erases the section's header and every line up to the next header, which includes
    // comments inside the section.
    if (p_key == nullptr)
    {
        if (header == NOT_FOUND)
            return false;
        m_lines.erase(m_lines.begin() + Index(header), m_lines.begin() + Index(SectionEnd(header)));
        return true;
    }

    std::string key = OneLine(p_key);
    size_t found = header == NOT_FOUND ? NOT_FOUND : FindKey(header, key);
    // A null value erases only the first matching key line; both erasures return false when there
    // is nothing to erase.
    if (p_value == nullptr)
    {
        if (found == NOT_FOUND)
            return false;
        m_lines.erase(m_lines.begin() + Index(found));
        return true;
    }

    // The entry is classified, so later lookups see it as a key with a trimmed name and value.
    Line entry = MakeLine(key + "=" + OneLine(p_value));
    Classify(entry, false);
    if (found != NOT_FOUND)
    {
        m_lines[found] = std::move(entry);
    }
    else if (header != NOT_FOUND)
    {
        // After the section's last non-blank line, so the blank line that
        // separates it from the next section stays where it was.
        size_t insert = SectionEnd(header);
        while (insert > header + 1 && Trim(m_lines[insert - 1].text).empty())
            --insert;
        m_lines.insert(m_lines.begin() + Index(insert), std::move(entry));
    }
    else
    {
        // A new section goes at the end, preceded by one blank line unless the list is empty or
        // already ends blank.
        if (!m_lines.empty() && !Trim(m_lines.back().text).empty())
            m_lines.push_back(MakeLine(""));
        Line title = MakeLine("[" + section + "]");
        Classify(title, false);
        m_lines.push_back(std::move(title));
        m_lines.push_back(std::move(entry));
    }
    return true;
}

bool IniFile::Save() const
{
    AtomicFile out;
    if (!out.Begin(m_path))
        return false;
    // Written by length: a NUL inside a line is data, not its end.
    const std::string_view ending = m_crlf ? "\r\n" : "\n";
    for (const Line& line : m_lines)
    {
        // Any short write returns before Commit, so the written lines are never committed.
        if (std::fwrite(line.text.data(), 1, line.text.size(), out.Stream()) != line.text.size() ||
            std::fwrite(ending.data(), 1, ending.size(), out.Stream()) != ending.size())
            return false;
    }
    return out.Commit();
}
