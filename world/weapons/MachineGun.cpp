/*
 * Machine gun weapon. Load takes its record from a file when one is given, and otherwise from a
 * default WeaponData. Fire arms a new Bullet and plays sound 0 at every call.
 */
#include "world/weapons/MachineGun.h"
#include "world/weapons/Bullet.h"
#include "world/space/Entity.h"

#include "formats/BinaryFile.h"
#include "formats/PartFiles.h"

MachineGun::MachineGun() : m_storedFloat(0.0f), m_storedByte(0)
{
}

bool MachineGun::Load(BinaryFile* p_file)
{
    WeaponData data;
    if (p_file != nullptr)
        ReadWeaponData(data, *p_file);
    TakeRecord(data);
    m_storedFloat = static_cast<float>(data.gunNumber);
    m_storedByte = data.gunByte;
    m_ammoKind = AMMO_BULLETS;
    // Set after TakeRecord, so ammo kind and price always end as bullets and the table price,
    // whatever the record held.
    m_price = PRICES[INDEX];
    return true;
}

float MachineGun::GetFireRate() const
{
    return 20.0f;
}

Projectile* MachineGun::Fire(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY, uint8_t p_faction,
                             double p_sinceLastShot)
{
    // Fires at every call, however soon.
    (void)p_sinceLastShot;
    Projectile* shot = Arm(new Bullet, p_shooter, p_mountX, p_mountY, p_faction);
    Entity::PlaySound(0);
    return shot;
}
