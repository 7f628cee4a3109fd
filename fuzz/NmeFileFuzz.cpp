// Seeds: *.nme
// Enemy files are written by players and modders: any bytes must load or be
// refused without a crash, and a record that loads must save and load back
// to the same ten fields.
#include "formats/Fileio.h"
#include "support/FuzzFile.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const std::string path = WriteFuzzFile(p_data, p_size, ".nme");

    CNmeFile record;
    if (!record.load(path))
        return 0;
    if (!record.save(path))
        std::abort();
    CNmeFile again;
    if (!again.load(path) || again.m_image != record.m_image || again.m_weapon != record.m_weapon ||
        again.m_minSpeed != record.m_minSpeed || again.m_maxSpeed != record.m_maxSpeed ||
        again.m_maxAccel != record.m_maxAccel || again.m_rotInc != record.m_rotInc ||
        again.m_health != record.m_health || again.m_shields != record.m_shields || again.m_ai != record.m_ai ||
        again.m_faction != record.m_faction)
    {
        std::abort();
    }
    return 0;
}
