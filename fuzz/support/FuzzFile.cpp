#include "support/FuzzFile.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>

std::string WriteFuzzFile(const uint8_t* p_data, size_t p_size, const char* p_extension)
{
    std::error_code error;
    const std::string path = (std::filesystem::temp_directory_path(error) /
                              ("zephrane-fuzz-" + std::to_string(::getpid()) + p_extension))
                                 .string();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file != nullptr)
    {
        std::fwrite(p_data, 1, p_size, file);
        std::fclose(file);
    }
    return path;
}
