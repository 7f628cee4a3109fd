// Seeds: *.hul *.eng *.sgr *.pwp *.wpn
// Part files are written by modders: any bytes must load without a crash,
// and every record that loads must write and read back unchanged. Covers the
// hull, engine, shield generator and power plant records and the weapon
// record read from an open file.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "formats/BinaryFile.h"
#include "support/FuzzFile.h"
#include "formats/PartFiles.h"

namespace
{
template <typename DATA>
void RoundTrip(const char* p_path, bool (*p_read)(DATA&, const char*), bool (*p_write)(const DATA&, const char*))
{
    if (p_path == nullptr)
        return;
    DATA data;
    if (!p_read(data, p_path))
        std::abort();
    DATA again;
    if (!p_write(data, p_path) || !p_read(again, p_path) || !(again == data))
        std::abort();
}

bool ReadWeapon(WeaponData& p_data, const char* p_path)
{
    BinaryFile file;
    if (!file.Open(p_path, "rb"))
        return false;
    ReadWeaponData(p_data, file);
    return file.Close();
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    // Each round trip rewrites the file, so each reader gets the input afresh.
    std::string file;
    auto input = [p_data, p_size, &file] {
        file = WriteFuzzFile(p_data, p_size, ".part");
        return file.c_str();
    };
    RoundTrip(input(), ReadHullData, WriteHullData);
    RoundTrip(input(), ReadEngineData, WriteEngineData);
    RoundTrip(input(), ReadShieldData, WriteShieldData);
    RoundTrip(input(), ReadPowerPlantData, WritePowerPlantData);
    RoundTrip(input(), ReadWeapon, WriteWeaponData);
    return 0;
}
