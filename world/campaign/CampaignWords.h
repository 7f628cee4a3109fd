#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The word splitter of campaign lines. It works in place in the line's own
// storage, which holds one spare character behind the terminator for the end
// mark: splitting turns every space into a terminator, so that each word
// reads as a text of its own, and the rest of a line can be put back
// together from any word with its spaces as written.
class CampaignWords
{
public:
    // Copies p_line (at most p_limit characters of it) into storage of its own.
    explicit CampaignWords(const char* p_line, size_t p_limit = SIZE_MAX);

    // The first word, or null for a line of nothing but spaces.
    char* SplitWords();
    // The word after p_word (several spaces count as one); null at the end
    // and for null.
    char* NextWord(char* p_word);
    // The line from p_word to its end, spaces restored, with one more space
    // where the line ended; null for null. The words after p_word are
    // joined back into it.
    char* RestOfLine(char* p_word);

    // Reading in place
    // The next word of p_line from p_at on (several spaces count as one),
    // with p_at moved past it; empty at the end. The words are those
    // SplitWords and NextWord give, without a copy of the line.
    static std::string_view NextWord(std::string_view p_line, size_t& p_at);

    // Number words
    // A decimal integer read from the start of the word (as "12" of "12ab"),
    // saturated to 32 bits; nothing when no digit starts it.
    static std::optional<int32_t> ReadInteger(const char* p_word);
    // A decimal real read from the start of the word, saturated to the
    // float range; nothing when no digit starts it ("x", "nan", "inf").
    static std::optional<float> ReadReal(const char* p_word);

private:
    std::vector<char> m_storage;
    size_t m_length;
};
