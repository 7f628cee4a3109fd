/*
 * Parses a campaign condition line. The first word picks a kind from the keyword table, and the
 * kind decides how the words after it are read: a count or "*", a name, or seconds. "killed" and
 * "touching" take a second, named word. Callers that want a tail take one more word as the
 * condition's tail. A missing word or an unreadable number fails the whole line. Words past the
 * last one read are ignored.
 */
#include "world/MissionCondition.h"

#include <string_view>

#include "platform/PathResolver.h"
#include "world/CampaignWords.h"

namespace
{
// The keywords, in the order of their kinds.
constexpr std::string_view KEYWORDS[MissionCondition::NUM_KINDS] = {"killed", "touching", "dead", "timepassed",
                                                                    "objectives"};

// A count or a mask: "*" or a decimal integer.
bool ReadCountOrAny(const char* p_word, MissionArgument& p_argument)
{
    p_argument.m_type = MissionArgument::INTEGER;
    if (std::string_view(p_word) == "*")
    {
        p_argument.m_integer = MissionCondition::ANY;
        return true;
    }
    const std::optional<int32_t> value = CampaignWords::ReadInteger(p_word);
    if (!value)
        return false;
    p_argument.m_integer = *value;
    return true;
}

void SetText(const char* p_word, MissionArgument& p_argument)
{
    p_argument.m_type = MissionArgument::TEXT;
    p_argument.m_text = p_word;
}
}

std::optional<MissionCondition> MissionCondition::Parse(std::string_view p_line, bool p_withTail)
{
    CampaignWords words(p_line.data(), p_line.size());
    char* word = words.SplitWords();
    if (word == nullptr)
        return std::nullopt;
    MissionCondition record;
    int32_t kind = 0;
    const std::string_view keyword(word);
    // A linear search, so the table order is the kind numbering. A word matching no keyword leaves
    // kind at NUM_KINDS.
    while (kind < NUM_KINDS && !PathResolver::SameName(keyword, KEYWORDS[kind]))
        ++kind;
    if (kind == NUM_KINDS)
        return std::nullopt;
    record.m_kind = kind;

    // Every kind needs at least one argument. A keyword alone, such as "dead", fails.
    word = words.NextWord(word);
    if (word == nullptr)
        return std::nullopt;
    switch (kind)
    {
    case KILLED:
    case OBJECTIVES:
        if (!ReadCountOrAny(word, record.m_first))
            return std::nullopt;
        break;
    case TOUCHING:
    case DEAD:
        SetText(word, record.m_first);
        break;
    // Only the time kind reaches here, since the other four are handled above. Example:
    // "timepassed 30" stores the real 30.
    default:
    {
        const std::optional<float> seconds = CampaignWords::ReadReal(word);
        if (!seconds)
            return std::nullopt;
        record.m_first.m_type = MissionArgument::REAL;
        record.m_first.m_real = *seconds;
        break;
    }
    }

    // Example: "killed 5 pirates" gives the integer 5 and the text "pirates". "killed 5" fails
    // here.
    if (kind == KILLED || kind == TOUCHING)
    {
        word = words.NextWord(word);
        if (word == nullptr)
            return std::nullopt;
        SetText(word, record.m_second);
    }

    // Only one word is taken as the tail. Example: with a tail, "dead boss Mission2" stores
    // "Mission2".
    if (p_withTail)
    {
        word = words.NextWord(word);
        if (word == nullptr)
            return std::nullopt;
        record.m_tail = word;
    }
    return record;
}
