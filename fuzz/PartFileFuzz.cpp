// Feeds arbitrary bytes to every ship-part file reader: the hull, engine,
// shield generator and power plant records, and the weapon record read from
// an open file.
#include <cstddef>
#include <cstdint>

#include "engine/BinaryFile.h"
#include "fuzz/FuzzInput.h"
#include "world/PartFiles.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    const char* path = FuzzInput::Write(p_data, p_size);
    if (path == nullptr)
        return 0;
    HullData hull;
    ReadHullData(hull, path);
    EngineData engine;
    ReadEngineData(engine, path);
    ShieldData shield;
    ReadShieldData(shield, path);
    PowerPlantData plant;
    ReadPowerPlantData(plant, path);
    BinaryFile weaponFile;
    if (weaponFile.Open(path, "rb"))
    {
        WeaponData weapon;
        ReadWeaponData(weapon, weaponFile);
        weaponFile.Close();
    }
    return 0;
}
