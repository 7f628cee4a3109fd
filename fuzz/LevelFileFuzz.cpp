// Seeds: *.lvl
// Level files are made by level makers and edited by hand: any bytes must
// load, be cut at the first short record or be refused, without a crash;
// whatever loads must write back and read again to the same level.
#include "formats/LevelFile.h"

#include "support/FuzzFile.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// Where a loaded level is written back: one file per run, removed at its end.
class WriteBack
{
public:
    WriteBack() : m_path("/tmp/zep-level-fuzz-" + std::to_string(::getpid()) + ".lvl") {}
    ~WriteBack() { std::remove(m_path.c_str()); }
    const char* Path() const { return m_path.c_str(); }

private:
    std::string m_path;
};

bool SameLevel(const LevelFile& p_a, const LevelFile& p_b)
{
    if (p_a.m_tileSet != p_b.m_tileSet || p_a.m_side != p_b.m_side || p_a.m_tiles != p_b.m_tiles ||
        p_a.m_soundFlag != p_b.m_soundFlag || p_a.m_entities.size() != p_b.m_entities.size() ||
        p_a.m_enemies.size() != p_b.m_enemies.size())
        return false;
    for (size_t i = 0; i < p_a.m_entities.size(); ++i)
    {
        const LevelFile::Entity& a = p_a.m_entities[i];
        const LevelFile::Entity& b = p_b.m_entities[i];
        if (a.m_name != b.m_name || a.m_bitmap != b.m_bitmap || a.m_x != b.m_x || a.m_y != b.m_y)
            return false;
    }
    for (size_t i = 0; i < p_a.m_enemies.size(); ++i)
    {
        const LevelFile::Enemy& a = p_a.m_enemies[i];
        const LevelFile::Enemy& b = p_b.m_enemies[i];
        if (a.m_digits != b.m_digits || a.m_name != b.m_name || a.m_x != b.m_x || a.m_y != b.m_y)
            return false;
    }
    return true;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    static const WriteBack s_output;
    const std::string file = WriteFuzzFile(p_data, p_size, ".lvl");
    const char* input = file.c_str();
    LevelFile level;
    const LevelFile::ReadResult result = level.Read(input);
    if (result != LevelFile::ReadResult::LOADED && result != LevelFile::ReadResult::CUT_SHORT)
        return 0;
    LevelFile again;
    if (!level.Write(s_output.Path()) || again.Read(s_output.Path()) != LevelFile::ReadResult::LOADED ||
        !SameLevel(level, again))
        std::abort();
    return 0;
}
