#include "formats/IniFile.h"

#include "formats/AtomicFile.h"
#include "formats/DataErrors.h"
#include "formats/PathResolver.h"

#include <sys/mman.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>

namespace
{
constexpr size_t NOT_FOUND = std::string::npos;

bool IsBlank(char p_c)
{
    return p_c == ' ' || p_c == '\t' || p_c == '\r' || p_c == '\n' || p_c == '\v' || p_c == '\f';
}

std::string_view Trim(std::string_view p_text)
{
    size_t first = 0;
    while (first < p_text.size() && IsBlank(p_text[first]))
        ++first;
    size_t end = p_text.size();
    while (end > first && IsBlank(p_text[end - 1]))
        --end;
    return p_text.substr(first, end - first);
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

// A huge file's text and lines are touched once each, page by page; large
// pages spare most of the faults that would otherwise cost more than reading
// the bytes. Only a hint: without it the memory is the same.
void PreferLargePages(const void* p_data, size_t p_size)
{
    constexpr uintptr_t LARGE_PAGE = uintptr_t{2} << 20;
    const uintptr_t begin = (reinterpret_cast<uintptr_t>(p_data) + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
    const uintptr_t end = (reinterpret_cast<uintptr_t>(p_data) + p_size) & ~(LARGE_PAGE - 1);
    if (end > begin)
        ::madvise(reinterpret_cast<void*>(begin), end - begin, MADV_HUGEPAGE);
}

long Index(size_t p_index)
{
    return static_cast<long>(p_index);
}

char LowerAscii(char p_c)
{
    return p_c >= 'A' && p_c <= 'Z' ? static_cast<char>(p_c - 'A' + 'a') : p_c;
}

// A value loses one pair of enclosing quotes, double or single alike.
std::string_view Unquote(std::string_view p_value)
{
    if (p_value.size() >= 2 && (p_value.front() == '"' || p_value.front() == '\'') && p_value.back() == p_value.front())
        return p_value.substr(1, p_value.size() - 2);
    return p_value;
}

// Whether the text begins with the name, in any case.
inline bool StartsWithName(std::string_view p_text, std::string_view p_name)
{
    if (p_text.size() < p_name.size())
        return false;
    for (size_t i = 0; i < p_name.size(); ++i)
    {
        if (p_text[i] != p_name[i] && LowerAscii(p_text[i]) != LowerAscii(p_name[i]))
            return false;
    }
    return true;
}

// A prefix or suffix of a numbered key's name, with its place in its list.
using NamePart = std::pair<std::string_view, uint16_t>;

// The parts without the blanks a lookup trims (before a prefix, after a
// suffix). A name ends at the first '=' of its line: a part holding one
// names no key, and is left out.
std::vector<NamePart> NameParts(std::initializer_list<const char*> p_parts, bool p_prefixes)
{
    std::vector<NamePart> parts;
    uint16_t index = 0;
    for (const char* text : p_parts)
    {
        std::string_view part(text != nullptr ? text : "");
        while (p_prefixes && !part.empty() && IsBlank(part.front()))
            part.remove_prefix(1);
        while (!p_prefixes && !part.empty() && IsBlank(part.back()))
            part.remove_suffix(1);
        if (part.find('=') == std::string_view::npos)
            parts.emplace_back(part, index);
        ++index;
    }
    return parts;
}

// The number of a numbered key, from 1, written without leading zeros;
// p_rest gets what follows it. No number has more than nine digits.
bool ReadKeyNumber(std::string_view p_name, uint32_t& p_number, std::string_view& p_rest)
{
    constexpr size_t MAX_DIGITS = 9;
    if (p_name.empty() || p_name.front() < '1' || p_name.front() > '9')
        return false;
    uint32_t number = 0;
    size_t at = 0;
    for (; at < p_name.size() && p_name[at] >= '0' && p_name[at] <= '9'; ++at)
    {
        if (at == MAX_DIGITS)
            return false;
        number = number * 10 + static_cast<uint32_t>(p_name[at] - '0');
    }
    p_number = number;
    p_rest = p_name.substr(at);
    return true;
}
}

IniFile::Line IniFile::AddText(std::string_view p_text, bool p_first)
{
    Line line;
    line.start = m_text.size();
    line.length = static_cast<uint32_t>(p_text.size());
    line.first = p_first;
    line.ending = m_crlf ? Line::CRLF : Line::LF;
    m_text.append(p_text);
    std::string_view name;
    std::string_view value;
    line.kind = Parse(line, name, value);
    return line;
}

std::string_view IniFile::Text(const Line& p_line) const
{
    return std::string_view(m_text).substr(p_line.start, p_line.length);
}

IniFile::Line::Kind IniFile::Parse(const Line& p_line, std::string_view& p_name, std::string_view& p_value) const
{
    std::string_view text = Text(p_line);
    // An editor's byte-order mark must not hide the first section.
    if (p_line.first && text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    text = Trim(text);
    if (text.empty() || text.front() == ';' || text.front() == '#')
        return Line::OTHER;
    if (text.front() == '[')
    {
        size_t close = text.find(']');
        p_name = Trim(text.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
        return Line::SECTION;
    }
    size_t equals = text.find('=');
    if (equals == std::string_view::npos)
        return Line::OTHER;
    p_name = Trim(text.substr(0, equals));
    p_value = Trim(text.substr(equals + 1));
    return Line::KEY;
}

bool IniFile::Load(const char* p_path)
{
    m_text.clear();
    m_lines.clear();
    m_slots.clear();
    m_lastKnown = false;
    m_crlf = false;
    m_error = 0;
    m_path = p_path != nullptr ? PathResolver::Resolve(p_path) : std::string();
    if (m_path.empty())
    {
        m_error = ENOENT;
        return false;
    }
    errno = 0;
    FILE* stream = PathResolver::OpenReal(m_path, "rb");
    if (stream == nullptr)
    {
        m_error = errno == ENOENT ? 0 : errno;
        return errno == ENOENT;
    }
    // Room for the whole file at once, so a huge one is not copied over and
    // over as it grows; one too large to hold is not read at all.
    struct stat info = {};
    if (::fstat(::fileno(stream), &info) == 0 && info.st_size > 0)
    {
        if (static_cast<uint64_t>(info.st_size) > MAX_LOADED_BYTES)
        {
            std::fclose(stream);
            return RefuseTooLarge(p_path);
        }
        m_text.reserve(static_cast<size_t>(info.st_size));
        PreferLargePages(m_text.data(), m_text.capacity());
    }
    // A file that grows while it is read stops being read past the bound.
    char chunk[1 << 16];
    size_t got;
    while (m_text.size() <= MAX_LOADED_BYTES && (got = std::fread(chunk, 1, sizeof chunk, stream)) > 0)
        m_text.append(chunk, got);
    bool readable = std::ferror(stream) == 0;
    const int readError = errno;
    std::fclose(stream);
    if (!readable)
    {
        m_error = readError != 0 ? readError : EIO;
        m_text.clear();
        return false;
    }

    const std::string_view text(m_text);
    size_t count = 0;
    for (size_t at = text.find('\n'); at != std::string_view::npos; at = text.find('\n', at + 1))
        ++count;
    // Short lines cost more in their records than in their text.
    if (m_text.size() + (count + 1) * sizeof(Line) > MAX_LOADED_BYTES)
        return RefuseTooLarge(p_path);
    m_lines.reserve(count + 1);
    PreferLargePages(m_lines.data(), m_lines.capacity() * sizeof(Line));
    size_t start = 0;
    while (start < text.size())
    {
        size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        Line line;
        line.start = start;
        line.length = static_cast<uint32_t>(end - start);
        line.first = m_lines.empty();
        if (end == text.size())
            line.ending = Line::NONE;
        else if (line.length > 0 && text[end - 1] == '\r')
        {
            --line.length;
            line.ending = Line::CRLF;
            if (line.first)
                m_crlf = true;
        }
        m_lines.push_back(line);
        start = end + 1;
    }
    Reindex();
    return true;
}

bool IniFile::RefuseTooLarge(const char* p_path)
{
    std::string().swap(m_text);
    m_error = EFBIG;
    DataErrors::Report(p_path, "too large for an ini file: its text and lines would take more than " +
                                   std::to_string(MAX_LOADED_BYTES >> 20) + " MiB to hold; none of it is used");
    return false;
}

uint64_t IniFile::Hash(size_t p_owner, std::string_view p_name)
{
    // FNV-1a over the lower-cased name, seeded with the owner.
    uint64_t hash = 14695981039346656037ull ^ static_cast<uint64_t>(p_owner);
    for (char c : p_name)
    {
        hash ^= static_cast<unsigned char>(LowerAscii(c));
        hash *= 1099511628211ull;
    }
    // Spread to the low bits the table is indexed by.
    hash ^= hash >> 33;
    hash *= 0xff51afd7ed558ccdull;
    hash ^= hash >> 33;
    return hash;
}

size_t IniFile::HeaderOf(size_t p_line) const
{
    auto after = std::upper_bound(m_sections.begin(), m_sections.end(), p_line);
    return after == m_sections.begin() ? NOT_FOUND : *(after - 1);
}

void IniFile::Reindex()
{
    m_lastKnown = false;
    m_sections.clear();
    // Room for every line up to a bound, grown beyond it as distinct names
    // arrive: a file of millions of repeated keys keeps a small table.
    constexpr size_t PRESIZED = 1 << 16;
    size_t size = 16;
    while (size < m_lines.size() * 2 && size < PRESIZED)
        size *= 2;
    m_slots.assign(size, Slot{});
    size_t filed = 0;
    size_t header = NOT_FOUND;
    // One pass: each line is parsed once, whether it is filed or not.
    // Slots count lines in 32 bits, as many as a readable file can hold.
    for (size_t i = 0; i < m_lines.size() && i < UINT32_MAX; ++i)
    {
        Line& line = m_lines[i];
        std::string_view name;
        std::string_view value;
        line.kind = Parse(line, name, value);
        if (line.kind == Line::SECTION)
        {
            header = i;
            m_sections.push_back(i);
        }
        // Keys before any section are never looked up.
        if (line.kind == Line::OTHER || (line.kind == Line::KEY && header == NOT_FOUND))
            continue;
        // Sections are filed under npos, keys under their section line.
        const size_t owner = line.kind == Line::SECTION ? NOT_FOUND : header;
        if (File(i, owner, name, m_slots) && ++filed * 2 > m_slots.size())
        {
            std::vector<Slot> larger(m_slots.size() * 2);
            for (const Slot& slot : m_slots)
            {
                if (slot.line == 0)
                    continue;
                const size_t at = slot.line - 1;
                std::string_view filedName;
                std::string_view filedValue;
                Parse(m_lines[at], filedName, filedValue);
                File(at, m_lines[at].kind == Line::SECTION ? NOT_FOUND : HeaderOf(at), filedName, larger);
            }
            m_slots.swap(larger);
        }
    }
}

bool IniFile::File(size_t p_line, size_t p_owner, std::string_view p_name, std::vector<Slot>& p_slots) const
{
    const uint64_t hash = Hash(p_owner, p_name);
    const uint32_t check = static_cast<uint32_t>(hash >> 32);
    const size_t mask = p_slots.size() - 1;
    for (size_t slot = static_cast<size_t>(hash) & mask;; slot = (slot + 1) & mask)
    {
        Slot& filed = p_slots[slot];
        if (filed.line == 0)
        {
            filed.line = static_cast<uint32_t>(p_line + 1);
            filed.check = check;
            return true;
        }
        if (filed.check != check)
            continue;
        // Only the first line of a name counts.
        const size_t at = filed.line - 1;
        std::string_view name;
        std::string_view value;
        if (Parse(m_lines[at], name, value) == m_lines[p_line].kind &&
            (p_owner == NOT_FOUND || HeaderOf(at) == p_owner) && PathResolver::SameName(name, p_name))
            return false;
    }
}

size_t IniFile::Probe(size_t p_owner, std::string_view p_name, std::string_view* p_value) const
{
    if (m_slots.empty())
        return NOT_FOUND;
    const uint64_t hash = Hash(p_owner, p_name);
    const uint32_t check = static_cast<uint32_t>(hash >> 32);
    const size_t mask = m_slots.size() - 1;
    const Line::Kind kind = p_owner == NOT_FOUND ? Line::SECTION : Line::KEY;
    for (size_t slot = static_cast<size_t>(hash) & mask; m_slots[slot].line != 0; slot = (slot + 1) & mask)
    {
        if (m_slots[slot].check != check)
            continue;
        const size_t at = m_slots[slot].line - 1;
        std::string_view name;
        std::string_view value;
        if (Parse(m_lines[at], name, value) == kind && (kind == Line::SECTION || HeaderOf(at) == p_owner) &&
            PathResolver::SameName(name, p_name))
        {
            if (p_value != nullptr)
                *p_value = value;
            return at;
        }
    }
    return NOT_FOUND;
}

size_t IniFile::FindSection(std::string_view p_section) const
{
    if (m_lastKnown && p_section == m_lastSection)
        return m_lastHeader;
    m_lastHeader = Probe(NOT_FOUND, p_section);
    m_lastSection.assign(p_section);
    m_lastKnown = true;
    return m_lastHeader;
}

size_t IniFile::SectionEnd(size_t p_header) const
{
    size_t i = p_header + 1;
    while (i < m_lines.size() && m_lines[i].kind != Line::SECTION)
        ++i;
    return i;
}

size_t IniFile::FindKey(size_t p_header, std::string_view p_key, std::string_view* p_value) const
{
    return Probe(p_header, p_key, p_value);
}

bool IniFile::Find(const char* p_section, const char* p_key, std::string& p_value) const
{
    std::string_view value;
    if (!FindValue(p_section, p_key, value))
        return false;
    p_value.assign(value);
    return true;
}

bool IniFile::FindValue(const char* p_section, const char* p_key, std::string_view& p_value) const
{
    if (p_section == nullptr || p_key == nullptr)
        return false;
    size_t header = FindSection(Trim(p_section));
    if (header == NOT_FOUND)
        return false;
    std::string_view value;
    if (FindKey(header, Trim(p_key), &value) == NOT_FOUND)
        return false;
    p_value = Unquote(value);
    return true;
}

void IniFile::FindNumbered(const char* p_section, std::initializer_list<const char*> p_prefixes,
                           std::initializer_list<const char*> p_suffixes, std::vector<NumberedKey>& p_keys) const
{
    if (p_section == nullptr)
        return;
    const size_t header = FindSection(Trim(p_section));
    if (header == NOT_FOUND)
        return;
    const std::vector<NamePart> prefixes = NameParts(p_prefixes, true);
    const std::vector<NamePart> suffixes = NameParts(p_suffixes, false);
    // Most keys are ruled out by their first character: these are the
    // characters a prefix may begin with, in any case.
    std::array<bool, 256> firsts = {};
    for (size_t c = 0; c < firsts.size(); ++c)
    {
        for (const auto& entry : prefixes)
        {
            const std::string_view prefix = entry.first;
            firsts[c] = firsts[c] || prefix.empty() || LowerAscii(static_cast<char>(c)) == LowerAscii(prefix.front());
        }
    }
    const size_t end = SectionEnd(header);
    // A key belongs to one series at most unless the lists repeat names.
    p_keys.reserve(p_keys.size() + end - header - 1);
    for (size_t i = header + 1; i < end; ++i)
    {
        const Line& line = m_lines[i];
        if (line.kind != Line::KEY)
            continue;
        // A key line reads blanks, its name, blanks, '=' and its value: the
        // name is matched in place, without taking the line apart first.
        std::string_view text(m_text.data() + line.start, line.length);
        if (line.first && text.substr(0, 3) == "\xEF\xBB\xBF")
            text.remove_prefix(3);
        while (!text.empty() && IsBlank(text.front()))
            text.remove_prefix(1);
        if (text.empty() || !firsts[static_cast<unsigned char>(text.front())])
            continue;
        NumberedKey key;
        for (const auto& [prefix, prefixIndex] : prefixes)
        {
            std::string_view after;
            if (!StartsWithName(text, prefix) || !ReadKeyNumber(text.substr(prefix.size()), key.number, after))
                continue;
            key.prefix = prefixIndex;
            for (const auto& [suffix, suffixIndex] : suffixes)
            {
                if (!StartsWithName(after, suffix))
                    continue;
                size_t equals = suffix.size();
                while (equals < after.size() && IsBlank(after[equals]))
                    ++equals;
                if (equals == after.size() || after[equals] != '=')
                    continue;
                key.suffix = suffixIndex;
                key.value = Unquote(Trim(after.substr(equals + 1)));
                p_keys.push_back(key);
            }
        }
    }
}

std::string IniFile::GetString(const char* p_section, const char* p_key, const char* p_default, size_t p_size) const
{
    std::string_view value;
    if (!FindValue(p_section, p_key, value))
        value = p_default != nullptr ? p_default : "";
    // Cut before it is copied: a huge value costs no more than its first part.
    return std::string(value.substr(0, p_size > 0 ? p_size - 1 : 0));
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
    std::string section = OneLine(p_section);
    size_t header = FindSection(section);

    if (p_key == nullptr)
    {
        if (header == NOT_FOUND)
            return false;
        m_lines.erase(m_lines.begin() + Index(header), m_lines.begin() + Index(SectionEnd(header)));
        Reindex();
        return true;
    }

    std::string key = OneLine(p_key);
    std::string_view current;
    size_t found = header == NOT_FOUND ? NOT_FOUND : FindKey(header, key, &current);
    if (p_value == nullptr)
    {
        if (found == NOT_FOUND)
            return false;
        m_lines.erase(m_lines.begin() + Index(found));
        Reindex();
        return true;
    }

    const std::string value = OneLine(p_value);
    // The same value read back is no change: the line stays as it was written.
    if (found != NOT_FOUND && value == current)
        return false;
    const std::string text = key + "=" + value;
    if (text.size() > UINT32_MAX)
        return false;
    const Line entry = AddText(text, false);
    if (found != NOT_FOUND)
    {
        const Line::Ending ending = m_lines[found].ending;
        m_lines[found] = entry;
        m_lines[found].ending = ending;
    }
    else if (header != NOT_FOUND)
    {
        // After the section's last non-blank line, so the blank line that
        // separates it from the next section stays where it was.
        size_t insert = SectionEnd(header);
        while (insert > header + 1 && Trim(Text(m_lines[insert - 1])).empty())
            --insert;
        m_lines.insert(m_lines.begin() + Index(insert), entry);
    }
    else
    {
        if (!m_lines.empty() && !Trim(Text(m_lines.back())).empty())
            m_lines.push_back(AddText("", false));
        m_lines.push_back(AddText("[" + section + "]", false));
        m_lines.push_back(entry);
    }
    Reindex();
    return true;
}

bool IniFile::Save() const
{
    m_error = 0;
    AtomicFile out;
    if (!out.Begin(m_path))
    {
        m_error = out.GetError();
        return false;
    }
    errno = 0;
    // Written by length: a NUL inside a line is data, not its end. Every
    // line but the last ends in a break, though it was read as the last.
    const std::string_view newline = m_crlf ? "\r\n" : "\n";
    for (size_t i = 0; i < m_lines.size(); ++i)
    {
        const Line& line = m_lines[i];
        const std::string_view text = Text(line);
        const std::string_view ending = line.ending == Line::CRLF ? "\r\n"
                                        : line.ending == Line::LF ? "\n"
                                        : i + 1 < m_lines.size()  ? newline
                                                                  : "";
        if (std::fwrite(text.data(), 1, text.size(), out.Stream()) != text.size() ||
            std::fwrite(ending.data(), 1, ending.size(), out.Stream()) != ending.size())
        {
            m_error = errno != 0 ? errno : EIO;
            return false;
        }
    }
    if (!out.Commit())
    {
        m_error = out.GetError() != 0 ? out.GetError() : EIO;
        return false;
    }
    return true;
}
