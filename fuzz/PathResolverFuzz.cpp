// Seeds: paths
// Options: -max_len=512
// Paths come from data files (levels name their art, campaigns their levels):
// any text resolves, opens or lists without leaving what it names.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

#include "formats/DirectoryList.h"
#include "formats/PathResolver.h"

namespace
{
// A small data folder of mixed case, the working folder of the run.
bool MakeDataFolder()
{
    std::error_code error;
    const std::filesystem::path root =
        std::filesystem::temp_directory_path(error) / ("zephrane-fuzz-paths-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root / "Art" / "Sub", error);
    std::filesystem::create_directories(root / "Sound", error);
    for (const char* name : {"Art/Cursor.bmp", "Art/cursor.BMP", "Art/Sub/x.bmp", "Sound/title.mid"})
    {
        FILE* file = std::fopen((root / name).c_str(), "wb");
        if (file != nullptr)
            std::fclose(file);
    }
    std::filesystem::current_path(root, error);
    return !error;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    static const bool s_ready = MakeDataFolder();
    if (!s_ready)
        return 0;
    const std::string path(reinterpret_cast<const char*>(p_data), p_size);
    const std::string resolved = PathResolver::Resolve(path.c_str());
    // Resolving never makes a path longer than separators and case allow.
    if (resolved.size() > path.size() + 2)
        __builtin_trap();
    if (FILE* file = PathResolver::Open(path.c_str(), "rb"))
        std::fclose(file);
    DirectoryList::Find(path.c_str());
    return 0;
}
