#include "frontend/ShopData.h"

#include "formats/BinaryFile.h"
#include "formats/DataErrors.h"

namespace
{
const std::vector<std::string> NO_NAMES;

// One string of the file into p_out; false when it came short or was empty
// (an empty name is as good as a missing one).
bool ReadName(BinaryFile& p_file, std::string& p_out)
{
    const unsigned length = p_file.ReadBool();
    if (p_file.HadShortRead() || length == 0)
        return false;
    const char* characters = p_file.ReadChars(length);
    if (p_file.HadShortRead())
        return false;
    p_out.assign(characters, length);
    // Names are texts: whatever follows a NUL is not part of them.
    p_out.resize(p_out.find('\0') == std::string::npos ? p_out.size() : p_out.find('\0'));
    return true;
}
} // namespace

ShopData::ShopData() : m_hasName(false)
{
}

ShopData::~ShopData() = default;

bool ShopData::Load(const char* p_path)
{
    Free();
    BinaryFile file;
    if (p_path == nullptr || !file.Open(p_path, "rb"))
        return false;
    if (ReadFields(file))
        return true;
    DataErrors::Report(p_path, file.HadShortRead() ? "the file ends inside its lists; the names before the cut are kept"
                                                   : "an empty name ends its lists; the names before it are kept");
    return false;
}

bool ShopData::ReadFields(BinaryFile& p_file)
{
    std::string name;
    if (!ReadName(p_file, name))
        return false;
    m_name = name;
    m_hasName = true;
    // Two stored bytes the game has no use for.
    p_file.ReadBool();
    p_file.ReadBool();
    if (p_file.HadShortRead())
        return false;
    for (std::vector<std::string>& names : m_names)
    {
        const unsigned count = p_file.ReadBool();
        if (p_file.HadShortRead())
            return false;
        for (unsigned i = 0; i < count; ++i)
        {
            if (!ReadName(p_file, name))
                return false;
            names.push_back(name);
        }
    }
    return true;
}

void ShopData::Free()
{
    m_name.clear();
    m_hasName = false;
    for (std::vector<std::string>& names : m_names)
        names.clear();
}

const char* ShopData::GetName() const
{
    return m_hasName ? m_name.c_str() : nullptr;
}

int ShopData::GetCount(int p_category) const
{
    return static_cast<int>(GetNames(p_category).size());
}

const std::vector<std::string>& ShopData::GetNames(int p_category) const
{
    if (p_category < 0 || p_category >= CATEGORY_COUNT)
        return NO_NAMES;
    return m_names[p_category];
}
