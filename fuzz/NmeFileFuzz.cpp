// Enemy files are written by players and modders: any bytes must load or be
// refused without a crash, and a record that loads must save and load back
// to the same ten fields.
#include "fileedit/Fileio.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
// One scratch file per run, beside the replacement the save writes.
const std::string& ScratchPath()
{
    static const std::string path = [] {
        char name[] = "/tmp/zep-nme-fuzz-XXXXXX";
        int descriptor = ::mkstemp(name);
        if (descriptor >= 0)
            ::close(descriptor);
        return std::string(name);
    }();
    return path;
}
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const std::string& path = ScratchPath();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(p_data, 1, p_size, file);
    std::fclose(file);

    CNmeFile record;
    if (!record.load(path))
        return 0;
    if (!record.save(path))
        std::abort();
    CNmeFile again;
    if (!again.load(path) || again.m_image != record.m_image || again.m_weapon != record.m_weapon ||
        again.m_minSpeed != record.m_minSpeed || again.m_maxSpeed != record.m_maxSpeed ||
        again.m_maxAccel != record.m_maxAccel || again.m_rotInc != record.m_rotInc ||
        again.m_health != record.m_health || again.m_shields != record.m_shields ||
        again.m_ai != record.m_ai || again.m_faction != record.m_faction)
    {
        std::abort();
    }
    return 0;
}
