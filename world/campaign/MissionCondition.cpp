/*
 * Turns one script line into a MissionCondition. The first word, compared against the keyword
 * table, picks the kind, and the kind decides how many further words are read and how each is
 * typed: a count or mask, a text, or seconds. The optional-returning Parse builds a fresh record
 * and hands it to the in-place Parse. The word after the kind's arguments is read only when the
 * caller asks for a tail.
 */
#include "world/campaign/MissionCondition.h"

#include <string_view>

#include "formats/PathResolver.h"
#include "world/campaign/CampaignWords.h"

namespace
{
// The keywords, in the order of their kinds.
constexpr std::string_view KEYWORDS[MissionCondition::NUM_KINDS] = {"killed", "touching", "dead", "timepassed",
                                                                    "objectives"};

// A count or a mask: "*" or a decimal integer.
bool ReadCountOrAny(const std::string& p_word, MissionArgument& p_argument)
{
    // The type is set before the word is read, so a failed read still marks the argument INTEGER;
    // the whole line is dropped in that case anyway.
    p_argument.m_type = MissionArgument::INTEGER;
    if (p_word == "*")
    {
        p_argument.m_integer = MissionCondition::ANY;
        return true;
    }
    const std::optional<int32_t> value = CampaignWords::ReadInteger(p_word.c_str());
    if (!value)
        return false;
    p_argument.m_integer = *value;
    return true;
}

void SetText(std::string_view p_word, MissionArgument& p_argument)
{
    p_argument.m_type = MissionArgument::TEXT;
    p_argument.m_text = p_word;
}
}

std::optional<MissionCondition> MissionCondition::Parse(std::string_view p_line, bool p_withTail)
{
    MissionCondition record;
    if (!Parse(p_line, p_withTail, record))
        return std::nullopt;
    return record;
}

bool MissionCondition::Parse(std::string_view p_line, bool p_withTail, MissionCondition& p_record)
{
    // With no NUL in the line, find returns npos and the whole line is kept.
    const std::string_view line = p_line.substr(0, p_line.find('\0'));
    size_t at = 0;
    std::string_view word = CampaignWords::NextWord(line, at);
    int32_t kind = 0;
    // The length test runs first, so SameName is only asked about words as long as the keyword. An
    // unknown word runs kind up to NUM_KINDS.
    while (kind < NUM_KINDS && (word.size() != KEYWORDS[kind].size() || !PathResolver::SameName(word, KEYWORDS[kind])))
        ++kind;
    if (kind == NUM_KINDS)
        return false;
    p_record.m_kind = kind;

    word = CampaignWords::NextWord(line, at);
    if (word.empty())
        return false;
    switch (kind)
    {
    case KILLED:
    case OBJECTIVES:
        // Numbers are read from a text of their own, which ends with the word.
        if (!ReadCountOrAny(std::string(word), p_record.m_first))
            return false;
        break;
    case TOUCHING:
    case DEAD:
        SetText(word, p_record.m_first);
        break;
    // Kinds 0 to 4 are all handled above except TIME_PASSED, so only it reaches here and takes a
    // real number of seconds.
    default:
    {
        const std::optional<float> seconds = CampaignWords::ReadReal(std::string(word).c_str());
        if (!seconds)
            return false;
        p_record.m_first.m_type = MissionArgument::REAL;
        p_record.m_first.m_real = *seconds;
        break;
    }
    }

    // For example, "killed 3 pirates next" with a tail gives kind KILLED, m_first INTEGER 3,
    // m_second TEXT "pirates" and the tail "next".
    if (kind == KILLED || kind == TOUCHING)
    {
        word = CampaignWords::NextWord(line, at);
        if (word.empty())
            return false;
        SetText(word, p_record.m_second);
    }

    if (p_withTail)
    {
        word = CampaignWords::NextWord(line, at);
        if (word.empty())
            return false;
        p_record.m_tail = word;
    }
    return true;
}
