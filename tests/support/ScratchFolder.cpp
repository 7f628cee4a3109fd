/*
 * SetUp makes m_temp's folder the process's working folder and remembers the old one; TearDown
 * changes back. MakeFile and ReadFile act on paths relative to the working folder, while PathOf
 * builds absolute ones from m_folder.
 */
#include "ScratchFolder.h"

#include <fstream>
#include <iterator>
#include <system_error>

void ScratchFolder::SetUp()
{
    // On failure the assertion returns from SetUp before m_oldFolder is set, so TearDown leaves
    // the working folder alone.
    ASSERT_FALSE(m_temp.Path().empty()) << "no temporary folder";
    m_folder = m_temp.Path();
    m_oldFolder = std::filesystem::current_path();
    std::filesystem::current_path(m_folder);
}

void ScratchFolder::TearDown()
{
    // The folder itself goes with m_temp; it cannot while it is still the
    // working folder of the process.
    if (!m_oldFolder.empty())
        std::filesystem::current_path(m_oldFolder);
}

void ScratchFolder::MakeFile(const std::string& p_path, const std::string& p_content)
{
    std::filesystem::path path(p_path);
    if (path.has_parent_path())
        std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << p_content;
}

std::string ScratchFolder::ReadFile(const std::string& p_path)
{
    std::ifstream stream(p_path, std::ios::binary);
    // A missing file reads as an empty string.
    return std::string(std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>());
}

std::string ScratchFolder::PathOf(const std::string& p_path) const
{
    return (m_folder / p_path).string();
}
