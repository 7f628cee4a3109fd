#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/TempFolder.h"

// A fresh, empty folder that is the working folder for the length of one
// test; the old working folder comes back and the folder goes away after it.
// Fixtures derive from it and call ScratchFolder::SetUp first.
class ScratchFolder : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Files in the folder (paths relative to it)
    // Writes p_content to p_path, making its folders.
    static void MakeFile(const std::string& p_path, const std::string& p_content = "");
    static std::string ReadFile(const std::string& p_path);
    // The absolute path of p_path, for code that must not lean on the
    // working folder.
    std::string PathOf(const std::string& p_path) const;

    std::filesystem::path m_folder;

private:
    TempFolder m_temp;
    std::filesystem::path m_oldFolder;
};
