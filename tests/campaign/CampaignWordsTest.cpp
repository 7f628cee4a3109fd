/*
 * Checks the campaign line reader and the condition parser built on it. Words splits a line in
 * place with SplitWords and NextWord, reads it again with the static NextWord that advances an
 * offset, and expects both passes to agree. The integer and real readers are driven by tables of
 * words and expected optionals. MissionCondition::Parse is driven by a table of lines, each with
 * or without a required tail word, that give either no record or one whose kind, arguments and
 * tail are compared.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "world/campaign/CampaignWords.h"
#include "world/campaign/MissionCondition.h"

namespace
{
// The words as split in place; reading them in place must find the same.
std::vector<std::string> Words(const char* p_line)
{
    // SplitWords yields the first word or null, and each NextWord steps on from the word it is
    // given, so the loop stops at the first null.
    CampaignWords words(p_line);
    std::vector<std::string> out;
    for (char* word = words.SplitWords(); word != nullptr; word = words.NextWord(word))
        out.emplace_back(word);
    std::vector<std::string> read;
    // Offset into p_line that the static NextWord moves past each word it returns; an empty view
    // ends the loop.
    size_t at = 0;
    for (std::string_view word = CampaignWords::NextWord(p_line, at); !word.empty();
         word = CampaignWords::NextWord(p_line, at))
        read.emplace_back(word);
    EXPECT_EQ(read, out) << p_line;
    return out;
}

TEST(CampaignWords, SplitsOnSpacesWhereverTheyStand)
{
    EXPECT_EQ(Words("killed 5 x"), (std::vector<std::string>{"killed", "5", "x"}));
    // Only spaces separate words: the tab between player and one leaves them a single word.
    EXPECT_EQ(Words("  touching   player\tone  nav1  "), (std::vector<std::string>{"touching", "player\tone", "nav1"}));
    EXPECT_TRUE(Words("").empty());
    EXPECT_TRUE(Words("     ").empty());
}

TEST(CampaignWords, RestOfLineKeepsInnerSpacesAndEndsWithOneBlank)
{
    CampaignWords words("message 5 0.05 Hold  the line!");
    // Three steps from "message" land on "Hold", the first word of the free text.
    char* word = words.SplitWords();
    for (int i = 0; i < 3; ++i)
        word = words.NextWord(word);
    // The rest of the line keeps the double space and ends with exactly one blank, though the
    // source ends in "!".
    EXPECT_STREQ(words.RestOfLine(word), "Hold  the line! ");
    // A null word gives null back from both calls.
    EXPECT_EQ(words.RestOfLine(nullptr), nullptr);
    EXPECT_EQ(words.NextWord(nullptr), nullptr);
}

TEST(CampaignWords, IntegerWords)
{
    // Leading digits are read and trailing text is ignored ("12abc" is 12); no digits gives
    // nullopt, and values past the 32-bit range clamp to its ends.
    const struct
    {
        const char* word;
        std::optional<int32_t> value;
    } cases[] = {
        {"12", 12},
        {"-1000", -1000},
        {"+7", 7},
        {"12abc", 12},
        {"x", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"99999999999", INT32_MAX},
        {"-99999999999", INT32_MIN},
        {"99999999999999999999999", INT32_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CampaignWords::ReadInteger(c.word), c.value) << c.word;
}

// Trailing text is ignored, and an exponent without digits reads as the number before it ("1e" is
// 1); nan, infinities and a bare dot are refused, and overflow clamps to plus or minus FLT_MAX.
TEST(CampaignWords, RealWordsAreDecimalOnly)
{
    const struct
    {
        const char* word;
        std::optional<float> value;
    } cases[] = {
        {"1.5", 1.5f},       {".5", 0.5f},          {"30", 30.0f},         {"2e1", 20.0f},         {"0.05s", 0.05f},
        {"1e", 1.0f},        {"nan", std::nullopt}, {"inf", std::nullopt}, {"-inf", std::nullopt}, {"x", std::nullopt},
        {".", std::nullopt}, {"1e99", FLT_MAX},     {"-1e99", -FLT_MAX},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CampaignWords::ReadReal(c.word), c.value) << c.word;
    // "0x10" reads its leading zero, never as hexadecimal.
    EXPECT_EQ(CampaignWords::ReadReal("0x10"), 0.0f);
}

// The kind word matches in any case and "*" as a count reads as -1. A line that needs a tail but
// has none is dropped, and words after the tail are ignored. An unknown kind or a non-numeric
// count drops the line, and every kept record starts neither active nor completed.
TEST(ConditionLines, ReadIntoRecordsOrDropped)
{
    using C = MissionCondition;
    using A = MissionArgument;
    const struct
    {
        const char* line;
        bool withTail;
        bool kept;
        // Defaults let a dropped case give only its line, tail flag and outcome.
        int32_t kind = 0;
        int32_t firstType = 0;
        const char* firstText = "";
        int32_t firstInteger = 0;
        float firstReal = 0;
        const char* secondText = nullptr;
        const char* tail = nullptr;
    } cases[] = {
        {"killed 5 ships reward", true, true, C::KILLED, A::INTEGER, "", 5, 0, "ships", "reward"},
        {"KILLED * x -", true, true, C::KILLED, A::INTEGER, "", -1, 0, "x", "-"},
        {"killed *", false, false},
        {"killed * x", true, false},
        {"killed * x", false, true, C::KILLED, A::INTEGER, "", -1, 0, "x", nullptr},
        {"killed five x -", true, false},
        {"touching player nav1 found", true, true, C::TOUCHING, A::TEXT, "player", 0, 0, "nav1", "found"},
        {"touching player", false, false},
        {"Dead drone1 paid extra words", true, true, C::DEAD, A::TEXT, "drone1", 0, 0, nullptr, "paid"},
        {"dead", false, false},
        {"timepassed 1.5 welcome", true, true, C::TIME_PASSED, A::REAL, "", 0, 1.5f, nullptr, "welcome"},
        {"timepassed 120", false, true, C::TIME_PASSED, A::REAL, "", 0, 120.0f, nullptr, nullptr},
        {"timepassed nan", false, false},
        {"timepassed inf", false, false},
        {"objectives 5 Mission2", true, true, C::OBJECTIVES, A::INTEGER, "", 5, 0, nullptr, "Mission2"},
        {"objectives * endgame", true, true, C::OBJECTIVES, A::INTEGER, "", -1, 0, nullptr, "endgame"},
        {"objectives", true, false},
        {"destroyed 5 x -", true, false},
        {"   ", true, false},
        {"", false, false},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        const std::optional<MissionCondition> record = MissionCondition::Parse(c.line, c.withTail);
        ASSERT_EQ(record.has_value(), c.kept);
        if (!record)
            continue;
        EXPECT_EQ(record->m_kind, c.kind);
        EXPECT_EQ(record->m_first.m_type, c.firstType);
        // Only the member named by the argument's type is compared.
        if (c.firstType == A::TEXT)
        {
            EXPECT_EQ(record->m_first.m_text, c.firstText);
        }
        else if (c.firstType == A::INTEGER)
        {
            EXPECT_EQ(record->m_first.m_integer, c.firstInteger);
        }
        else
        {
            EXPECT_EQ(record->m_first.m_real, c.firstReal);
        }
        if (c.secondText != nullptr)
        {
            EXPECT_EQ(record->m_second.m_type, A::TEXT);
            EXPECT_EQ(record->m_second.m_text, c.secondText);
        }
        else
        {
            EXPECT_EQ(record->m_second.m_type, A::NONE);
        }
        if (c.tail != nullptr)
            EXPECT_EQ(record->m_tail, std::optional<std::string>(c.tail));
        else
            EXPECT_FALSE(record->m_tail.has_value());
        EXPECT_EQ(record->m_active, 0);
        EXPECT_EQ(record->m_completed, 0);
    }
}
}
