/*
 * Splits campaign lines into words inside a private copy and reads decimal numbers from words.
 * Splitting turns spaces into terminators and sets a spare end mark past the line's terminator.
 * Word walking stays within the line, so the mark is never crossed. RestOfLine swaps terminators
 * back to spaces and moves the terminator into the spare place. Number reading checks the decimal
 * form itself and then saturates the value.
 */
#include "world/campaign/CampaignWords.h"

#include <cerrno>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>

namespace
{
constexpr char BLANK = ' ';
constexpr char TERMINATOR = '\0';
}

CampaignWords::CampaignWords(const char* p_line, size_t p_limit)
{
    const char* line = p_line != nullptr ? p_line : "";
    // Reading stops at p_limit or at an embedded terminator, whichever comes first.
    m_length = strnlen(line, p_limit);
    // The line, its terminator and the spare place of the end mark.
    m_storage.assign(m_length + 2, TERMINATOR);
    std::memcpy(m_storage.data(), line, m_length);
}

char* CampaignWords::SplitWords()
{
    for (size_t i = 0; i < m_length; ++i)
    {
        if (m_storage[i] == BLANK)
            m_storage[i] = TERMINATOR;
    }
    // The spare place holds a space until RestOfLine puts the terminator there.
    m_storage[m_length + 1] = BLANK;
    size_t at = 0;
    // Example: "  go to" becomes two terminators, "go", a terminator and "to", and the first word
    // found is "go".
    while (at <= m_length && m_storage[at] == TERMINATOR)
        ++at;
    return at > m_length ? nullptr : &m_storage[at];
}

char* CampaignWords::NextWord(char* p_word)
{
    if (p_word == nullptr)
        return nullptr;
    size_t at = static_cast<size_t>(p_word - m_storage.data());
    // Scanning stops at m_length, which is the line's own terminator, so each walk ends inside the
    // line.
    while (at <= m_length && m_storage[at] != TERMINATOR)
        ++at;
    while (at <= m_length && m_storage[at] == TERMINATOR)
        ++at;
    return at > m_length ? nullptr : &m_storage[at];
}

char* CampaignWords::RestOfLine(char* p_word)
{
    if (p_word == nullptr)
        return nullptr;
    const size_t from = static_cast<size_t>(p_word - m_storage.data());
    // Example: from "Dock" in "message 3 0.05 Dock now", the terminators and the line's end turn
    // into spaces, giving "Dock now " ended in the spare place.
    for (size_t i = from; i <= m_length; ++i)
    {
        if (m_storage[i] == TERMINATOR)
            m_storage[i] = BLANK;
    }
    m_storage[m_length + 1] = TERMINATOR;
    return p_word;
}

std::string_view CampaignWords::NextWord(std::string_view p_line, size_t& p_at)
{
    // Leading spaces are skipped first, so trailing spaces give an empty view with p_at at the
    // line's size.
    while (p_at < p_line.size() && p_line[p_at] == BLANK)
        ++p_at;
    const size_t start = p_at;
    while (p_at < p_line.size() && p_line[p_at] != BLANK)
        ++p_at;
    return p_line.substr(start, p_at - start);
}

std::optional<int32_t> CampaignWords::ReadInteger(const char* p_word)
{
    if (p_word == nullptr)
        return std::nullopt;
    // A sign must be followed by a digit, so "-", "+x" and "" give nothing.
    const char* digits = p_word + ((p_word[0] == '-' || p_word[0] == '+') ? 1 : 0);
    if (*digits < '0' || *digits > '9')
        return std::nullopt;
    errno = 0;
    // strtoll reads only the leading digits. Example: "99999999999" becomes INT32_MAX and
    // "-99999999999" becomes INT32_MIN.
    const long long value = std::strtoll(p_word, nullptr, 10);
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

std::optional<float> CampaignWords::ReadReal(const char* p_word)
{
    if (p_word == nullptr)
        return std::nullopt;
    // Only the decimal form: sign, digits, point, digits, exponent. The
    // library would also take hexadecimal, "nan" and "inf".
    size_t at = (p_word[0] == '-' || p_word[0] == '+') ? 1 : 0;
    size_t mantissaDigits = 0;
    while (p_word[at] >= '0' && p_word[at] <= '9')
    {
        ++at;
        ++mantissaDigits;
    }
    // Digits on either side of the point count, so ".5" and "5." are read but "." is not.
    if (p_word[at] == '.')
    {
        ++at;
        while (p_word[at] >= '0' && p_word[at] <= '9')
        {
            ++at;
            ++mantissaDigits;
        }
    }
    if (mantissaDigits == 0)
        return std::nullopt;
    // An exponent is taken only when a digit follows it. Example: "2e" reads as 2 and "2e+" reads
    // as 2.
    if (p_word[at] == 'e' || p_word[at] == 'E')
    {
        size_t exponent = at + 1;
        if (p_word[exponent] == '-' || p_word[exponent] == '+')
            ++exponent;
        if (p_word[exponent] >= '0' && p_word[exponent] <= '9')
        {
            at = exponent;
            while (p_word[at] >= '0' && p_word[at] <= '9')
                ++at;
        }
    }
    // Only the checked prefix reaches strtod, so trailing letters cannot extend the number.
    const std::string number(p_word, at);
    double value = std::strtod(number.c_str(), nullptr);
    // Example: "1e50" is finite but above FLT_MAX, so it becomes FLT_MAX. "1e400" overflows to
    // infinity and also becomes FLT_MAX.
    if (!std::isfinite(value) || value > FLT_MAX)
        value = value < 0 ? -FLT_MAX : FLT_MAX;
    // The negative side is clamped here. Example: "-1e50" becomes -FLT_MAX.
    if (value < -FLT_MAX)
        value = -FLT_MAX;
    return static_cast<float>(value);
}
