// zepgen: writes the game's default data folder into the folder given,
// keeping every file the user changed there (--reset puts them back).

#include "content/DataFolder.h"
#include "content/GeneratedFiles.h"
#include "content/StagingFolder.h"
#include "formats/AtomicFile.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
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
    std::error_code error;
    const std::filesystem::path temporary = std::filesystem::temp_directory_path(error);
    if (error)
    {
        std::fprintf(stderr, "zepgen: no temporary folder: %s\n", error.message().c_str());
        return 1;
    }
    // Generated privately first; the user's folder then only receives what
    // changed. The folder goes when the run ends, whichever way it ends.
    const StagingFolder staging(temporary.string());
    if (staging.Path().empty())
    {
        std::fprintf(stderr, "zepgen: cannot make a temporary folder in %s\n", temporary.c_str());
        return 1;
    }
    std::vector<std::string> errors;
    std::vector<std::string> report;
    try
    {
        const bool generated = DataFolder::Generate(staging.Path(), errors);
        // What was generated goes in even when a part failed: the rest is good.
        const bool installed = GeneratedFiles::Install(staging.Path(), folder, reset, report, errors);
        for (const std::string& line : report)
            std::printf("%s\n", line.c_str());
        for (const std::string& line : errors)
            std::fprintf(stderr, "zepgen: %s\n", line.c_str());
        return generated && installed ? 0 : 1;
    }
    catch (const std::exception& exception)
    {
        // Told, and the staging folder still goes with the run.
        for (const std::string& line : errors)
            std::fprintf(stderr, "zepgen: %s\n", line.c_str());
        std::fprintf(stderr, "zepgen: stopped: %s\n", exception.what());
        return 1;
    }
}
