#pragma once
#include <string>
#include <vector>

#include "support/ScratchFolder.h"
#include "formats/PartFiles.h"

// A scratch working folder with a "GOB/Parts" folder and helpers that write
// small part files into it.
class PartFolder : public ScratchFolder
{
protected:
    using Bytes = std::vector<unsigned char>;

    void SetUp() override;

    // Writes p_bytes as the file p_name (relative to the working folder).
    static void Put(const std::string& p_name, const Bytes& p_bytes);
    static Bytes Get(const std::string& p_name);

    // Part files named "GOB\Parts\<stem><number>.<ext>" with a name and a price.
    static void PutHull(int p_number, const std::string& p_name, int p_price = 100);
    static void PutEngine(int p_number, const std::string& p_name, int p_price = 100);
    static void PutShield(int p_number, const std::string& p_name, int p_price = 100);
    static void PutPowerPlant(int p_number, const std::string& p_name, int p_price = 100);
    static void PutWeapon(int p_number, const std::string& p_name, int p_minDamage = 3, int p_maxDamage = 9);
    // "GOB\Parts\hull007.hul" for ("hull", 7, "hul").
    static std::string PartPath(const char* p_stem, int p_number, const char* p_extension);
};

// A part folder whose catalogue is the game's global one while the test runs.
class CatalogFolder : public PartFolder
{
protected:
    void TearDown() override;

    // Loads the catalogue from the part files written so far.
    static void InstallCatalog();
};
