/*
 * Implements the PartFolder and CatalogFolder test fixtures. SetUp adds a "GOB/Parts" folder to
 * the scratch working folder. Put and Get turn byte vectors into file contents and back through
 * ScratchFolder's MakeFile and ReadFile. Each Put<Part> helper fills a record with a name and
 * price and hands it to the matching format writer, using a name built by PartPath. CatalogFolder
 * puts a global PartCatalog in place and drops it again at teardown.
 */
#include "parts/PartFixtures.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "world/ships/PartCatalog.h"

void PartFolder::SetUp()
{
    // The base SetUp runs first, so the parts folder is made inside the scratch working folder.
    ScratchFolder::SetUp();
    std::filesystem::create_directories("GOB/Parts");
}

void PartFolder::Put(const std::string& p_name, const Bytes& p_bytes)
{
    // The string is built from the byte range rather than from a C string, so zero bytes inside a
    // record are written too.
    MakeFile(p_name, std::string(p_bytes.begin(), p_bytes.end()));
}

PartFolder::Bytes PartFolder::Get(const std::string& p_name)
{
    const std::string text = ReadFile(p_name);
    return Bytes(text.begin(), text.end());
}

std::string PartFolder::PartPath(const char* p_stem, int p_number, const char* p_extension)
{
    char path[64];
    // %03d pads to at least three digits, so 7 becomes "007" and 1234 stays "1234"; a path longer
    // than the buffer is truncated by snprintf.
    std::snprintf(path, sizeof path, "GOB\\Parts\\%s%03d.%s", p_stem, p_number, p_extension);
    return path;
}

void PartFolder::PutHull(int p_number, const std::string& p_name, int p_price)
{
    HullData data;
    data.name = p_name;
    // The image base comes from the name, so "Old Hull" gets "Art\\ships\\Old Hull".
    data.imageBase = "Art\\ships\\" + p_name;
    data.price = p_price;
    data.armour = 50;
    // In a void helper a failed ASSERT only leaves this helper; the calling test goes on.
    ASSERT_TRUE(WriteHullData(data, PartPath("hull", p_number, "hul").c_str()));
}

void PartFolder::PutEngine(int p_number, const std::string& p_name, int p_price)
{
    EngineData data;
    data.name = p_name;
    data.price = p_price;
    ASSERT_TRUE(WriteEngineData(data, PartPath("engine", p_number, "eng").c_str()));
}

void PartFolder::PutShield(int p_number, const std::string& p_name, int p_price)
{
    ShieldData data;
    data.name = p_name;
    data.price = p_price;
    ASSERT_TRUE(WriteShieldData(data, PartPath("shield", p_number, "sgr").c_str()));
}

void PartFolder::PutPowerPlant(int p_number, const std::string& p_name, int p_price)
{
    PowerPlantData data;
    data.name = p_name;
    data.price = p_price;
    ASSERT_TRUE(WritePowerPlantData(data, PartPath("powerplant", p_number, "pwp").c_str()));
}

void PartFolder::PutWeapon(int p_number, const std::string& p_name, int p_minDamage, int p_maxDamage)
{
    WeaponData data;
    data.name = p_name;
    data.price = 1;
    data.minDamage = p_minDamage;
    data.maxDamage = p_maxDamage;
    ASSERT_TRUE(WriteWeaponData(data, PartPath("weapon", p_number, "wpn").c_str()));
}

void CatalogFolder::TearDown()
{
    // The global catalogue is dropped before the scratch folder is torn down, so no later test
    // sees it.
    g_partCatalog.reset();
    PartFolder::TearDown();
}

void CatalogFolder::InstallCatalog()
{
    // The catalogue is built from the part files that exist now, so the Put helpers must run
    // before this call.
    g_partCatalog = std::make_unique<PartCatalog>();
}
