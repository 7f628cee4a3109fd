#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// A fresh, empty folder that is the working folder for the length of one
// test; the old working folder comes back and the folder goes away after it.
class ScratchFolder : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes p_content to p_path (relative to the folder), making its folders.
    static void MakeFile(const std::string& p_path, const std::string& p_content = "");
    static std::string ReadFile(const std::string& p_path);

    std::filesystem::path m_folder;

private:
    std::filesystem::path m_oldFolder;
};
