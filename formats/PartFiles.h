#pragma once
#include <cstdint>
#include <string>

class BinaryFile;

// The ship-part files under "GOB\Parts": one record per file, little-endian
// and packed, strings as a length byte and that many characters. These are
// the records as they lie on disk, with their readers and writers; the part
// classes take what they need from them. No drawing or window code here, so
// the editors and the generator share it with the game.
//
// The readers do not check the file's length: a file shorter than its record
// fills the missing fields with zeros and empty texts. Each reader answers
// false only when the file does not open; a writer answers false when the
// file cannot be written whole (the old file is then kept).

// A hull (.hul).
struct HullData
{
    struct MountPoint
    {
        uint16_t x = 0;
        uint16_t y = 0;

        bool operator==(const MountPoint&) const = default;
    };

    static constexpr int MOUNT_POINTS = 4;

    std::string name;
    // Base name of the hull's animation frames (or one plain bitmap).
    std::string imageBase;
    int32_t price = 0;
    int32_t armour = 0;
    // Degrees per second.
    uint16_t maxRotation = 0;
    // In weapon-slot order 0 to 3, in the hull image's own pixels.
    MountPoint mounts[MOUNT_POINTS];
    int16_t boxX = 0;
    int16_t boxY = 0;
    uint16_t boxWidth = 0;
    uint16_t boxHeight = 0;

    bool operator==(const HullData&) const = default;
};

// An engine (.eng).
struct EngineData
{
    std::string name;
    int32_t price = 0;
    uint16_t minSpeed = 0;
    uint16_t maxSpeed = 0;
    uint16_t maxAcceleration = 0;

    bool operator==(const EngineData&) const = default;
};

// A shield generator (.sgr).
struct ShieldData
{
    std::string name;
    int32_t price = 0;
    int32_t strength = 0;
    uint16_t absorption = 0;

    bool operator==(const ShieldData&) const = default;
};

// A power plant (.pwp). The last three numbers are kept but mean nothing to
// the game.
struct PowerPlantData
{
    std::string imageFile;
    std::string name;
    int32_t number = 0;
    int32_t price = 0;
    int32_t extra = 0;
    uint8_t extraByte1 = 0;
    uint8_t extraByte2 = 0;

    bool operator==(const PowerPlantData&) const = default;
};

// The weapon kinds, by weapon index: weapons are found by these names alone,
// whether bought, fitted or stocked in a shop.
inline constexpr int WEAPON_KIND_COUNT = 6;
inline constexpr const char* WEAPON_KIND_NAMES[WEAPON_KIND_COUNT] = {"Machine Gun", "Laser",   "Multi-Laser",
                                                                     "Bomb",        "Missile", "BFG"};

// A machine gun (.wpn). Only the damage range is used in play; the price is
// replaced by the game's own, and the other numbers are kept unread.
struct WeaponData
{
    std::string imageFile;
    std::string name;
    int32_t number = 0;
    int32_t price = 0;
    uint8_t byte1 = 0;
    uint8_t byte2 = 0;
    uint16_t word = 0;
    int32_t minDamage = 0;
    int32_t maxDamage = 0;
    uint32_t gunNumber = 0;
    uint8_t gunByte = 0;

    bool operator==(const WeaponData&) const = default;
};

// Readers and writers by path (a game path, resolved)
bool ReadHullData(HullData& p_data, const char* p_path);
bool ReadEngineData(EngineData& p_data, const char* p_path);
bool ReadShieldData(ShieldData& p_data, const char* p_path);
bool ReadPowerPlantData(PowerPlantData& p_data, const char* p_path);
bool WriteHullData(const HullData& p_data, const char* p_path);
bool WriteEngineData(const EngineData& p_data, const char* p_path);
bool WriteShieldData(const ShieldData& p_data, const char* p_path);
bool WritePowerPlantData(const PowerPlantData& p_data, const char* p_path);
bool WriteWeaponData(const WeaponData& p_data, const char* p_path);

// The weapon record is read from a file the catalogue has already opened.
void ReadWeaponData(WeaponData& p_data, BinaryFile& p_file);
// A record cut short still loads (its missing fields read as 0), but is told
// to DataErrors under p_path.
void TellIfCutShort(const BinaryFile& p_file, const char* p_path);
