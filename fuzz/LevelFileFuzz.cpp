// Feeds arbitrary bytes to the level-file reader as a file on disk. Whatever
// it keeps must write back and read again to the same level.
#include "leveledit/LevelFile.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
std::string ScratchPath(const char* p_name)
{
    const char* folder = std::getenv("TMPDIR");
    return std::string(folder != nullptr ? folder : "/tmp") + "/zep-levelfuzz-" + std::to_string(::getpid()) + "-" +
           p_name;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    static const std::string input = ScratchPath("in.lvl");
    static const std::string output = ScratchPath("out.lvl");
    FILE* file = std::fopen(input.c_str(), "wb");
    if (file == nullptr)
        return 0;
    const bool written = std::fwrite(p_data, 1, p_size, file) == p_size;
    if (std::fclose(file) != 0 || !written)
        return 0;

    LevelFile level;
    const LevelFile::ReadResult result = level.Read(input.c_str());
    if (result == LevelFile::ReadResult::LOADED || result == LevelFile::ReadResult::CUT_SHORT)
    {
        if (!level.Write(output.c_str()))
            std::abort();
        LevelFile again;
        if (again.Read(output.c_str()) != LevelFile::ReadResult::LOADED || again.m_tiles != level.m_tiles ||
            again.m_tileSet != level.m_tileSet || again.m_entities.size() != level.m_entities.size() ||
            again.m_enemies.size() != level.m_enemies.size() || again.m_soundFlag != level.m_soundFlag)
            std::abort();
        std::remove(output.c_str());
    }
    std::remove(input.c_str());
    return 0;
}
