#include "support/FuzzFile.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

std::string WriteFuzzFile(const uint8_t* p_data, size_t p_size, const char* p_extension)
{
    // In memory when the system has a memory file system: the readers under
    // test also write (atomically, with a sync), which a disk makes slow.
    std::error_code error;
    const std::filesystem::path folder =
        std::filesystem::is_directory("/dev/shm", error) ? "/dev/shm" : std::filesystem::temp_directory_path(error);
    const std::string path = (folder / ("zephrane-fuzz-" + std::to_string(::getpid()) + p_extension)).string();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr)
    {
        std::fwrite(p_data, 1, p_size, file);
        std::fclose(file);
    }
    return path;
}
