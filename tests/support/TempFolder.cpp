/*
 * mkdtemp turns the XXXXXX into a unique name; when it fails the path stays empty and the
 * destructor removes nothing.
 */
#include "TempFolder.h"

#include <cstdlib>
#include <string>
#include <system_error>

TempFolder::TempFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zep-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr)
        m_path = pattern;
}

TempFolder::~TempFolder()
{
    std::error_code error;
    if (!m_path.empty())
        std::filesystem::remove_all(m_path, error);
}

const std::filesystem::path& TempFolder::Path() const
{
    return m_path;
}
