#pragma once

#include <filesystem>

// A fresh, uniquely named folder under the system's temporary folder for one
// test, removed with everything in it when the test ends. Unique names keep
// parallel runs (the normal and the sanitizer build) apart.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const;

private:
    std::filesystem::path m_path;
};
