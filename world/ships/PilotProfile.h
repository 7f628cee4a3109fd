#pragma once
#include <cstdint>
#include <string>

#include "formats/ProfileFile.h"

class CargoList;

// The saved state of one pilot: name, portrait, money, ammunition, the
// mission reached and the names of the fitted parts, kept in a profile file
// (.sav) together with the spare parts carried. The player ship loads and
// saves one between missions; the menus make their own to create pilots and
// to show saved ones.
class PilotProfile
{
public:
    // A new pilot's fitted parts.
    static constexpr const char* DEFAULT_HULL = "Cargo Hull";
    static constexpr const char* DEFAULT_ENGINE = "Cargo Thrusters";
    static constexpr const char* DEFAULT_SHIELD = "Tin-foil Plating";
    static constexpr const char* DEFAULT_WEAPON = "Machine Gun";
    static constexpr uint16_t DEFAULT_BULLETS = 500;
    static constexpr int WEAPON_SLOTS = ProfileFile::WEAPON_SLOTS;
    // The most a cargo entry's quantity can say in the file.
    static constexpr int MAX_CARGO_QUANTITY = UINT16_MAX;

    // Lifetime: a new pilot, reading and writing p_fileName (null for none).
    explicit PilotProfile(const char* p_fileName = nullptr);

    // The file
    // A null name leaves the file name as it is.
    void SetFileName(const char* p_name);
    const char* GetFileName() const;
    // Reads the file; with p_cargo, also the spare parts, which replace the
    // list's contents (entries of an unknown kind or part are dropped).
    // False, with nothing changed, when there is no file name or the file
    // does not open. A file that ends early still loads what it holds and
    // answers true; WasShort then tells.
    bool Load(CargoList* p_cargo);
    // Replaces the file as a whole with the profile and p_cargo's entries
    // (a count of 0 without a list). False, with the old file kept whole,
    // when there is no file name or anything fails to be written.
    bool Save(const CargoList* p_cargo) const;
    // Tells the player that the pilot file p_fileName could not be saved:
    // every failed pilot save says so the same way, so progress is never
    // lost unnoticed.
    static void ShowSaveFailure(const char* p_fileName);
    // Whether the last Load found the file shorter than its contents.
    bool WasShort() const;

    // Money and ammunition
    int32_t GetMoney() const;
    void SetMoney(int32_t p_money);
    uint16_t GetBullets() const;
    void SetBullets(uint16_t p_count);
    uint16_t GetEnergy() const;
    void SetEnergy(uint16_t p_count);
    uint16_t GetMissiles() const;
    void SetMissiles(uint16_t p_count);
    uint16_t GetBombs() const;
    void SetBombs(uint16_t p_count);

    // The pilot
    const char* GetPilotName() const;
    void SetPilotName(const char* p_name);
    const char* GetPortrait() const;
    void SetPortrait(const char* p_path);
    // Empty: the campaign's first mission.
    const char* GetMission() const;
    void SetMission(const char* p_name);

    // Fitted parts, by name (weapons by kind name; empty for an empty slot)
    const char* GetHull() const;
    void SetHull(const char* p_name);
    const char* GetEngine() const;
    void SetEngine(const char* p_name);
    const char* GetShield() const;
    void SetShield(const char* p_name);
    const char* GetWeapon(int p_slot) const;
    void SetWeapon(int p_slot, const char* p_name);
    // Read from the file and kept; nothing uses it.
    const char* GetSpare() const;

private:
    std::string m_fileName;
    ProfileFile::Record m_record;
    bool m_short;
};
