// zepgen: writes the game's default data folder into the folder given,
// keeping every file the user changed there (--reset puts them back).

#include "content/DataFolder.h"
#include "content/GeneratedFiles.h"
#include "formats/AtomicFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace
{
int Usage()
{
    std::fprintf(stderr, "usage: zepgen [--reset] <output folder>\n");
    return 2;
}

// A private folder to generate into, removed when the run ends; the user's
// folder then only receives what changed.
class StagingFolder
{
public:
    StagingFolder()
    {
        std::error_code error;
        std::string pattern = (std::filesystem::temp_directory_path(error) / "zepgen-XXXXXX").string();
        if (!error && mkdtemp(pattern.data()) != nullptr)
            m_path = pattern;
    }
    ~StagingFolder()
    {
        std::error_code ignored;
        if (!m_path.empty())
            std::filesystem::remove_all(m_path, ignored);
    }
    StagingFolder(const StagingFolder&) = delete;
    StagingFolder& operator=(const StagingFolder&) = delete;
    const std::string& Path() const { return m_path; }

private:
    std::string m_path;
};
} // namespace

int main(int p_argc, char** p_argv)
{
    bool reset = false;
    std::string folder;
    for (int i = 1; i < p_argc; ++i)
    {
        if (std::strcmp(p_argv[i], "--reset") == 0)
            reset = true;
        else if (folder.empty())
            folder = p_argv[i];
        else
            return Usage();
    }
    if (folder.empty())
        return Usage();
    // A file-size limit then fails a write as a full disk does, and is told.
    AtomicFile::IgnoreFileSizeSignal();
    const StagingFolder staging;
    if (staging.Path().empty())
    {
        std::fprintf(stderr, "zepgen: cannot make a temporary folder\n");
        return 1;
    }
    std::vector<std::string> errors;
    std::vector<std::string> report;
    const bool generated = DataFolder::Generate(staging.Path(), errors);
    // What was generated goes in even when a part failed: the rest is good.
    const bool installed = GeneratedFiles::Install(staging.Path(), folder, reset, report, errors);
    for (const std::string& line : report)
        std::printf("%s\n", line.c_str());
    for (const std::string& error : errors)
        std::fprintf(stderr, "zepgen: %s\n", error.c_str());
    return generated && installed ? 0 : 1;
}
