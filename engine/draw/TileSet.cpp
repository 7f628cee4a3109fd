#include "engine/draw/TileSet.h"

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>
#include <vector>

#include "engine/draw/Picture.h"
#include "formats/DataErrors.h"
#include "formats/PathResolver.h"

namespace
{
constexpr size_t EXTENSION_LENGTH = 4;
constexpr size_t DIGIT_COUNT = 3;
constexpr unsigned LAST_NUMBER = 999;
}

TileSet::TileSet() : m_pPictures(nullptr), m_count(0)
{
}

TileSet::~TileSet()
{
    Free();
}

bool TileSet::Free()
{
    delete[] m_pPictures;
    m_pPictures = nullptr;
    m_count = 0;
    return true;
}

bool TileSet::Load(const char* p_baseFile, uint8_t p_count)
{
    Free();
    std::string name = p_baseFile ? p_baseFile : "";

    // The series number: the three digits before the extension.
    const bool numbered = name.size() >= DIGIT_COUNT + EXTENSION_LENGTH;
    const size_t digits = numbered ? name.size() - EXTENSION_LENGTH - DIGIT_COUNT : 0;
    bool hasDigits = numbered;
    for (size_t i = 0; hasDigits && i < DIGIT_COUNT; ++i)
    {
        hasDigits = std::isdigit(static_cast<unsigned char>(name[digits + i])) != 0;
    }

    unsigned count = p_count;
    unsigned number = 0;
    if (hasDigits)
    {
        number = std::stoul(name.substr(digits, DIGIT_COUNT));
        if (count > LAST_NUMBER + 1 - number)
        {
            count = LAST_NUMBER + 1 - number;
        }
    }
    else if (count > 1)
    {
        count = 1;
    }

    std::vector<std::string> names;
    for (unsigned i = 0; i < count; ++i)
    {
        names.push_back(name);
        if (hasDigits)
        {
            ++number;
            const std::string text = std::to_string(number + 1000).substr(1);
            name.replace(digits, DIGIT_COUNT, text);
        }
    }
    // A series may end before the count asked for: the numbers past its last
    // file are not a data error. A gap inside the series still is. One look
    // at the series' folder rules out the numbers it does not hold, so only
    // the last it may hold is looked up.
    const std::vector<std::string> beside =
        names.size() > 1 ? PathResolver::NamesBeside(names.back().c_str()) : std::vector<std::string>();
    auto mayBeTaken = [&beside](const std::string& p_name) {
        const size_t slash = p_name.find_last_of("/\\");
        const std::string_view file = std::string_view(p_name).substr(slash == std::string::npos ? 0 : slash + 1);
        return std::any_of(beside.begin(), beside.end(),
                           [file](const std::string& p_entry) { return PathResolver::SameName(p_entry, file); });
    };
    size_t end = names.size();
    while (end > 1 && !(mayBeTaken(names[end - 1]) && PathResolver::IsTaken(names[end - 1].c_str())))
        --end;
    for (size_t i = end; i < names.size(); ++i)
        DataErrors::Expect(names[i]);

    m_count = static_cast<uint8_t>(count);
    m_pPictures = new Picture[count];
    for (unsigned i = 0; i < count; ++i)
        m_pPictures[i].LoadImage(names[i].c_str());
    return true;
}

Picture* TileSet::GetPicture(unsigned p_index) const
{
    return p_index < m_count ? &m_pPictures[p_index] : nullptr;
}
