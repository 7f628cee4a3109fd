/*
 * Loads the machine gun from a weapon record read from the file, or from an unread default record
 * when there is no file, and fires twenty times a second.
 */
#include "world/MachineGun.h"

#include "engine/BinaryFile.h"
#include "world/PartFiles.h"

MachineGun::MachineGun() : m_storedFloat(0.0f), m_storedByte(0) {}

bool MachineGun::Load(BinaryFile* p_file)
{
    WeaponData data;
    if (p_file != nullptr)
        ReadWeaponData(data, *p_file);
    TakeRecord(data);
    // The record's whole number is kept as a float next to its byte.
    m_storedFloat = static_cast<float>(data.gunNumber);
    m_storedByte = data.gunByte;
    m_ammoKind = AMMO_BULLETS;
    m_price = PRICES[INDEX];
    return true;
}

float MachineGun::GetFireRate() const
{
    return 20.0f;
}
