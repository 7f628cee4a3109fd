#pragma once
#include <cstdint>

#include "world/weapons/Weapon.h"

// The one weapon kind read from files: every weapon file the catalogue finds
// becomes a machine gun. It fires bullets; whatever price its file names, the
// shop sells it at the machine gun's fixed price.
class MachineGun : public Weapon
{
public:
    static constexpr int INDEX = 0;

    MachineGun();

    // Reads the weapon record from the open file; a short file leaves zeros.
    bool Load(BinaryFile* p_file) override;
    float GetFireRate() const override;
    Projectile* Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY, uint8_t p_faction,
                     double p_sinceLastShot) override;

private:
    // Kept from the file, never read by the game.
    float m_storedFloat;
    uint8_t m_storedByte;
};
