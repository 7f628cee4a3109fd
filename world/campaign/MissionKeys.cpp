/*
 * Indexes a section's numbered keys once so that lookups become table reads. FindNumbered collects
 * every key into m_found. The per-prefix key counts size every series of that prefix. m_begin
 * holds the running sums that place each series in m_first, and m_first then records, per (series,
 * number), the first key seen. Get reads one slot, and ReadSeries walks slots from 1 until one
 * reads empty.
 */
#include "world/campaign/MissionKeys.h"

#include "formats/IniFile.h"

MissionKeys::MissionKeys(const IniFile& p_file, const std::string& p_section,
                         std::initializer_list<const char*> p_prefixes, std::initializer_list<const char*> p_suffixes)
    : m_suffixes(p_suffixes.size())
{
    const size_t series = p_prefixes.size() * m_suffixes;
    p_file.FindNumbered(p_section.c_str(), p_prefixes, p_suffixes, m_found);
    std::vector<size_t> counts(p_prefixes.size(), 0);
    for (const IniFile::NumberedKey& key : m_found)
        ++counts[key.prefix];
    m_begin.assign(series + 1, 0);
    for (size_t at = 0; at < series; ++at)
        m_begin[at + 1] = m_begin[at] + counts[at / m_suffixes];
    m_first.assign(m_begin.back(), 0);
    for (size_t i = 0; i < m_found.size(); ++i)
    {
        const IniFile::NumberedKey& key = m_found[i];
        const size_t at = key.prefix * m_suffixes + key.suffix;
        // A number above the prefix's count has no slot; writing it would land in the next series.
        if (key.number > counts[key.prefix])
            continue;
        uint32_t& first = m_first[m_begin[at] + key.number - 1];
        // Later lines with the same name are ignored, which matches a file lookup answering the
        // first line.
        if (first == 0)
            first = static_cast<uint32_t>(i + 1);
    }
}

std::string_view MissionKeys::Get(size_t p_prefix, size_t p_suffix, int p_number, unsigned p_size) const
{
    const size_t series = p_prefix * m_suffixes + p_suffix;
    // The second test rejects a prefix or suffix that was never asked for.
    if (p_number < 1 || series + 1 >= m_begin.size())
        return {};
    const size_t slot = m_begin[series] + static_cast<size_t>(p_number) - 1;
    if (slot >= m_begin[series + 1] || m_first[slot] == 0)
        return {};
    return Cut(m_found[m_first[slot] - 1].value, p_size);
}

std::vector<std::string_view> MissionKeys::ReadSeries(size_t p_prefix, size_t p_suffix, unsigned p_size) const
{
    std::vector<std::string_view> values;
    const size_t series = p_prefix * m_suffixes + p_suffix;
    if (series + 1 < m_begin.size())
        values.reserve(m_begin[series + 1] - m_begin[series]);
    for (int n = 1;; ++n)
    {
        const std::string_view value = Get(p_prefix, p_suffix, n, p_size);
        if (value.empty())
            return values;
        values.push_back(value);
    }
}

std::string_view MissionKeys::Cut(std::string_view p_value, unsigned p_size)
{
    // With a p_size of 8, at most 7 characters are kept; with a p_size of 0, nothing is kept.
    p_value = p_value.substr(0, p_size > 0 ? p_size - 1 : 0);
    return p_value.substr(0, p_value.find('\0'));
}
