#pragma once
#include <cstdint>

#include "world/parts/Part.h"
#include "formats/PartFiles.h"

class BinaryFile;
class PhysicalDesc;
class Projectile;
struct WeaponData;

// A ship part of kind 5 that a ship carries in one of its four weapon slots.
// There are six kinds: the machine gun, read from weapon files, and five built
// into the program with fixed values. Weapons are found by their kind name
// ("Machine Gun", "Laser", ...), never by the name a file gives them.
class Weapon : public Part
{
public:
    static constexpr int KIND_COUNT = WEAPON_KIND_COUNT;
    // Kind names and prices, by weapon index; the catalogue orders its weapons
    // the same way.
    static constexpr const char* const (&NAMES)[KIND_COUNT] = WEAPON_KIND_NAMES;
    static constexpr int32_t PRICES[KIND_COUNT] = {5000, 10000, 20000, 10000, 35000, 100000};

    // Ammunition kinds: which of the pilot's counts firing spends.
    static constexpr uint8_t AMMO_MISSILES = 1;
    static constexpr uint8_t AMMO_ENERGY = 4;
    static constexpr uint8_t AMMO_BULLETS = 8;

    // Lifetime
    Weapon();
    ~Weapon() override;

    // Loading: machine guns read their record from the open file; the
    // built-in kinds ignore it and take their fixed values. Always true.
    virtual bool Load(BinaryFile* p_file) = 0;

    // Values
    int GetType() const override;
    // The maximum damage, one more than the largest roll.
    virtual int32_t GetDamage() const;
    // Shots per second, for display only.
    virtual float GetFireRate() const = 0;
    uint8_t GetAmmoKind() const;

    // Firing
    // A new projectile launched from the mount point (p_mountX, p_mountY) of
    // p_shooter with the shooter's faction, for the caller to hand to the
    // level; null when p_sinceLastShot is below the kind's interval.
    virtual Projectile* Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY, uint8_t p_faction,
                             double p_sinceLastShot) = 0;
    // One damage roll: min + (r mod (max - min)) in unsigned arithmetic, r
    // from the shared generator; the maximum itself is never rolled, and a
    // range of one value rolls that value.
    uint32_t RollDamage() const;
    int32_t GetMinDamage() const;

protected:
    // Arms p_shot with a roll and p_faction and launches it; p_shot back.
    Projectile* Arm(Projectile* p_shot, const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY,
                    uint8_t p_faction) const;
    // Takes the shared part of a weapon-file record (picture, name, numbers
    // and damage range).
    void TakeRecord(const WeaponData& p_data);
    // Fixed values of a built-in kind, by weapon index.
    void SetBuiltIn(int p_index, int32_t p_minDamage, int32_t p_maxDamage, uint8_t p_ammoKind);

    uint8_t m_ammoKind;
    int32_t m_minDamage;
    int32_t m_maxDamage;
    // Stored with the weapon, never read by the game.
    uint8_t m_storedByte1;
    uint16_t m_storedWord;
    uint8_t m_storedByte2;
    uint8_t m_storedByte3;
};
