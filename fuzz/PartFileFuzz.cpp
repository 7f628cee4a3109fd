// Feeds arbitrary bytes to every ship-part file reader: the hull, engine,
// shield generator and power plant records, and the weapon record read from
// an open file.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

#include "engine/BinaryFile.h"
#include "world/PartFiles.h"

namespace
{
// One scratch file per run, removed when the run ends.
struct Scratch
{
    Scratch()
    {
        char name[] = "/tmp/zep_part_fuzz_XXXXXX";
        const int descriptor = mkstemp(name);
        if (descriptor >= 0)
            close(descriptor);
        path = name;
    }
    ~Scratch() { unlink(path.c_str()); }
    std::string path;
};

const std::string& ScratchPath()
{
    static const Scratch scratch;
    return scratch.path;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const std::string& path = ScratchPath();
    FILE* file = std::fopen(path.c_str(), "wb");
    if (file == nullptr)
        return 0;
    std::fwrite(p_data, 1, p_size, file);
    std::fclose(file);

    HullData hull;
    ReadHullData(hull, path.c_str());
    EngineData engine;
    ReadEngineData(engine, path.c_str());
    ShieldData shield;
    ReadShieldData(shield, path.c_str());
    PowerPlantData plant;
    ReadPowerPlantData(plant, path.c_str());
    BinaryFile weaponFile;
    if (weaponFile.Open(path.c_str(), "rb"))
    {
        WeaponData weapon;
        ReadWeaponData(weapon, weaponFile);
        weaponFile.Close();
    }
    return 0;
}
