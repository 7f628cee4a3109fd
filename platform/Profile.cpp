#include "platform/Profile.h"

#include "platform/AtomicFile.h"
#include "platform/PathResolver.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

// Nothing here is a static object: globals read their settings before main,
// in whatever order their constructors run.
namespace
{
// One line of the file as it was read, so a write puts every line it does not
// change back exactly as it found it.
struct Line
{
    std::string text;
    enum Kind { OTHER, SECTION, KEY } kind = OTHER;
    std::string name;  // section or key name, trimmed
    std::string value; // key value, trimmed
};

struct IniFile
{
    std::vector<Line> lines;
    bool crlf = false;
};

std::string_view Trim(std::string_view p_text)
{
    const char* blanks = " \t\r\n\v\f";
    size_t first = p_text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return std::string_view();
    size_t last = p_text.find_last_not_of(blanks);
    return p_text.substr(first, last - first + 1);
}

void Classify(Line& p_line, bool p_first)
{
    std::string_view text(p_line.text);
    // An editor's byte-order mark must not hide the first section.
    if (p_first && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    text = Trim(text);
    if (text.empty() || text.front() == ';' || text.front() == '#')
        return;
    if (text.front() == '[')
    {
        size_t close = text.find(']');
        p_line.kind = Line::SECTION;
        p_line.name = Trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return;
    }
    size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return;
    p_line.kind = Line::KEY;
    p_line.name = Trim(text.substr(0, equals));
    p_line.value = Trim(text.substr(equals + 1));
}

// A missing file reads as an empty one. p_readable turns false only when the
// file is there but cannot be read: a reader then sees defaults, and a writer
// must not replace the user's file with one built from nothing.
IniFile Load(const std::string& p_path, bool* p_readable = nullptr)
{
    IniFile file;
    if (p_readable != nullptr)
        *p_readable = true;
    errno = 0;
    FILE* stream = std::fopen(p_path.c_str(), "rb");
    if (stream == nullptr)
    {
        if (p_readable != nullptr)
            *p_readable = errno == ENOENT;
        return file;
    }
    std::string content;
    char chunk[4096];
    size_t got;
    while ((got = std::fread(chunk, 1, sizeof chunk, stream)) > 0)
        content.append(chunk, got);
    if (std::ferror(stream) != 0 && p_readable != nullptr)
        *p_readable = false;
    std::fclose(stream);

    size_t start = 0;
    while (start < content.size())
    {
        size_t end = content.find('\n', start);
        if (end == std::string::npos)
            end = content.size();
        Line line;
        line.text = content.substr(start, end - start);
        if (!line.text.empty() && line.text.back() == '\r')
        {
            line.text.pop_back();
            if (file.lines.empty())
                file.crlf = true;
        }
        file.lines.push_back(std::move(line));
        start = end + 1;
    }
    for (size_t i = 0; i < file.lines.size(); ++i)
        Classify(file.lines[i], i == 0);
    return file;
}

// Index of the first line of the first section named p_section, or npos.
size_t FindSection(const IniFile& p_file, std::string_view p_section)
{
    for (size_t i = 0; i < p_file.lines.size(); ++i)
    {
        const Line& line = p_file.lines[i];
        if (line.kind == Line::SECTION && PathResolver::SameName(line.name, p_section))
            return i;
    }
    return std::string::npos;
}

// One past the last line that belongs to the section starting at p_header.
size_t SectionEnd(const IniFile& p_file, size_t p_header)
{
    size_t i = p_header + 1;
    while (i < p_file.lines.size() && p_file.lines[i].kind != Line::SECTION)
        ++i;
    return i;
}

size_t FindKey(const IniFile& p_file, size_t p_header, std::string_view p_key)
{
    size_t end = SectionEnd(p_file, p_header);
    for (size_t i = p_header + 1; i < end; ++i)
    {
        const Line& line = p_file.lines[i];
        if (line.kind == Line::KEY && PathResolver::SameName(line.name, p_key))
            return i;
    }
    return std::string::npos;
}

// The value of the key, or false when the file, section or key is missing.
bool Lookup(const char* p_section, const char* p_key, const char* p_file, std::string& p_value)
{
    if (p_section == nullptr || p_key == nullptr || p_file == nullptr)
        return false;
    IniFile file = Load(PathResolver::Resolve(p_file));
    size_t header = FindSection(file, Trim(p_section));
    if (header == std::string::npos)
        return false;
    size_t key = FindKey(file, header, Trim(p_key));
    if (key == std::string::npos)
        return false;
    std::string_view value(file.lines[key].value);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
        value = value.substr(1, value.size() - 2);
    p_value.assign(value);
    return true;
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

// Writes the lines to a temporary file beside p_path and renames it over
// p_path, so a reader sees the old file or the new one, never a part.
bool Save(const IniFile& p_file, const std::string& p_path)
{
    AtomicFile out;
    if (!out.Begin(p_path))
        return false;
    const char* ending = p_file.crlf ? "\r\n" : "\n";
    for (const Line& line : p_file.lines)
    {
        if (std::fputs(line.text.c_str(), out.Stream()) < 0 || std::fputs(ending, out.Stream()) < 0)
            return false;
    }
    return out.Commit();
}

Line MakeLine(std::string p_text)
{
    Line line;
    line.text = std::move(p_text);
    return line;
}
}

unsigned Profile::GetString(const char* p_section, const char* p_key, const char* p_default,
                            char* p_buffer, unsigned p_size, const char* p_file)
{
    if (p_buffer == nullptr || p_size == 0)
        return 0;
    std::string value;
    if (!Lookup(p_section, p_key, p_file, value))
        value = p_default != nullptr ? p_default : "";
    size_t count = value.size() < p_size - 1 ? value.size() : p_size - 1;
    std::memcpy(p_buffer, value.data(), count);
    p_buffer[count] = '\0';
    return static_cast<unsigned>(count);
}

int Profile::GetInt(const char* p_section, const char* p_key, int p_default, const char* p_file)
{
    std::string value;
    if (!Lookup(p_section, p_key, p_file, value))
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
        if (number > static_cast<long long>(INT_MAX) + 1)
            number = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative)
        number = -number;
    if (number > INT_MAX)
        number = INT_MAX;
    return static_cast<int>(number);
}

bool Profile::WriteString(const char* p_section, const char* p_key, const char* p_value,
                          const char* p_file)
{
    if (p_section == nullptr || p_file == nullptr)
        return false;
    std::string path = PathResolver::Resolve(p_file);
    if (path.empty())
        return false;
    bool readable = false;
    IniFile file = Load(path, &readable);
    if (!readable)
        return false;
    std::string section = OneLine(p_section);
    size_t header = FindSection(file, section);

    if (p_key == nullptr)
    {
        if (header == std::string::npos)
            return true;
        file.lines.erase(file.lines.begin() + static_cast<long>(header),
                         file.lines.begin() + static_cast<long>(SectionEnd(file, header)));
        return Save(file, path);
    }

    std::string key = OneLine(p_key);
    size_t found = header == std::string::npos ? std::string::npos : FindKey(file, header, key);
    if (p_value == nullptr)
    {
        if (found == std::string::npos)
            return true;
        file.lines.erase(file.lines.begin() + static_cast<long>(found));
        return Save(file, path);
    }

    Line entry = MakeLine(key + "=" + OneLine(p_value));
    if (found != std::string::npos)
    {
        file.lines[found] = std::move(entry);
    }
    else if (header != std::string::npos)
    {
        // After the section's last non-blank line, so the blank line that
        // separates it from the next section stays where it was.
        size_t insert = SectionEnd(file, header);
        while (insert > header + 1 && Trim(file.lines[insert - 1].text).empty())
            --insert;
        file.lines.insert(file.lines.begin() + static_cast<long>(insert), std::move(entry));
    }
    else
    {
        if (!file.lines.empty() && !Trim(file.lines.back().text).empty())
            file.lines.push_back(MakeLine(""));
        file.lines.push_back(MakeLine("[" + section + "]"));
        file.lines.push_back(std::move(entry));
    }
    return Save(file, path);
}
