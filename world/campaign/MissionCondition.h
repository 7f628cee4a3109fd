#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

class Mission;
struct MissionPlay;

// One argument of a condition line: an integer, a real, a text or nothing.
struct MissionArgument
{
    static constexpr int32_t INTEGER = 0;
    static constexpr int32_t REAL = 1;
    static constexpr int32_t TEXT = 2;
    static constexpr int32_t NONE = 3;

    int32_t m_type = NONE;
    int32_t m_integer = 0;
    float m_real = 0.0f;
    std::string m_text;
};

// One parsed line of an objective, a win condition or a lose condition:
// what to test, with which arguments, and (for objectives and wins) the word
// that follows: an objective's action list or a win's next mission.
// Reading the lines is plain text work with no world behind it; the test a
// record carries is attached by the campaign, which knows the world.
struct MissionCondition
{
    // The kinds, numbered as the keywords are listed.
    static constexpr int32_t KILLED = 0;
    static constexpr int32_t TOUCHING = 1;
    static constexpr int32_t DEAD = 2;
    static constexpr int32_t TIME_PASSED = 3;
    static constexpr int32_t OBJECTIVES = 4;
    static constexpr int32_t NUM_KINDS = 5;
    // "*" for a count or a mask.
    static constexpr int32_t ANY = -1;

    // The test of a kind: true once the condition holds. p_play is the
    // running mission play, null outside it.
    using Test = bool (*)(Mission& p_mission, const MissionArgument& p_first, const MissionArgument& p_second,
                          const MissionPlay* p_play);

    // Reading
    // Reads one line; nothing when the line is dropped (unknown keyword, too
    // few words, a number word that holds no decimal number). Words after
    // the last one a kind takes are ignored. The line ends at its first NUL.
    static std::optional<MissionCondition> Parse(std::string_view p_line, bool p_withTail);
    // The same into a new record made in place; false when dropped.
    static bool Parse(std::string_view p_line, bool p_withTail, MissionCondition& p_record);

    // Written out so that a record made in place (a campaign load makes
    // thousands) is built member by member, not first cleared byte by byte.
    MissionCondition() {}

    int32_t m_id = 0;
    int32_t m_kind = KILLED;
    Test m_test = nullptr;
    MissionArgument m_first;
    MissionArgument m_second;
    std::optional<std::string> m_tail;
    uint8_t m_active = 0;
    uint8_t m_completed = 0;
};
