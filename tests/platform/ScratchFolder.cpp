/*
 * Gives each test a fresh temporary working folder: SetUp makes it and moves into it, TearDown
 * moves back and deletes it.
 */
#include "ScratchFolder.h"

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>

void ScratchFolder::SetUp()
{
    m_oldFolder = std::filesystem::current_path();
    std::string pattern = (std::filesystem::temp_directory_path() / "zep-test-XXXXXX").string();
    // mkdtemp fills in the XXXXXX of pattern in place; if it fails, the assertion ends SetUp
    // before the working folder changes.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_folder = pattern;
    std::filesystem::current_path(m_folder);
}

void ScratchFolder::TearDown()
{
    // Leaves the folder before deleting it.
    std::filesystem::current_path(m_oldFolder);
    std::error_code ignored;
    // Removal errors are ignored, so teardown never throws.
    std::filesystem::remove_all(m_folder, ignored);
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
