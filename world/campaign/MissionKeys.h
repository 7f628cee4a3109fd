#pragma once
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "formats/IniFile.h"

// The numbered keys of one section of a campaign file (objectives, win and
// lose conditions, the lines of an action list), found in one pass over the
// section: for every prefix and suffix asked for, the series of keys prefix +
// n + suffix, n = 1, 2, ... A key then costs a look into a table, and answers
// exactly what a lookup of that key in the file answers: the value of the
// first line of its name, trimmed and unquoted. Valid while the file is.
class MissionKeys
{
public:
    MissionKeys(const IniFile& p_file, const std::string& p_section, std::initializer_list<const char*> p_prefixes,
                std::initializer_list<const char*> p_suffixes);

    // Reading
    // The value of key n of the series, as read into a buffer of p_size
    // characters; "" when the key is missing.
    std::string_view Get(size_t p_prefix, size_t p_suffix, int p_number, unsigned p_size) const;
    // The values of keys 1, 2, ... of the series as Get reads them, up to
    // the first that reads empty: the series as read in order.
    std::vector<std::string_view> ReadSeries(size_t p_prefix, size_t p_suffix, unsigned p_size) const;
    // A value as read into a buffer of p_size characters: it keeps one
    // character less, and one holding a NUL ends there.
    static std::string_view Cut(std::string_view p_value, unsigned p_size);

private:
    size_t m_suffixes = 0;
    // Every key of the series, in the order of the lines.
    std::vector<IniFile::NumberedKey> m_found;
    // Where each series' slots begin in m_first, and one past the last.
    // Every series of a prefix with k keys has k slots: a series read from 1
    // ends before any number above k, so no series of that prefix is read
    // beyond it.
    std::vector<size_t> m_begin;
    // Per slot (series, n): the index + 1 in m_found of the first key of
    // that number; 0 for none.
    std::vector<uint32_t> m_first;
};
