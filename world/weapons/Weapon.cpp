/*
 * Shared weapon logic: Load fills the damage range through TakeRecord or SetBuiltIn, and Fire
 * passes a new projectile to Arm, which rolls damage from that range and then launches it.
 */
#include "world/weapons/Weapon.h"

#include <cstdlib>

#include "formats/GameRandom.h"
#include "formats/PartFiles.h"
#include "world/space/Projectile.h"
#include "formats/PathResolver.h"

namespace
{
// The never-read values every built-in weapon carries.
constexpr uint8_t BUILT_IN_BYTE = 13;
}

Weapon::Weapon()
    : m_ammoKind(0), m_minDamage(0), m_maxDamage(0), m_storedByte1(0), m_storedWord(0), m_storedByte2(0),
      m_storedByte3(0)
{
}

Weapon::~Weapon() = default;

int Weapon::GetType() const
{
    return WEAPON;
}

int32_t Weapon::GetDamage() const
{
    return m_maxDamage;
}

uint8_t Weapon::GetAmmoKind() const
{
    return m_ammoKind;
}

int32_t Weapon::GetMinDamage() const
{
    return m_minDamage;
}

void Weapon::TakeRecord(const WeaponData& p_data)
{
    // An empty image name keeps whatever image the part already has; the ammo kind is not taken
    // from the record and stays as it was.
    if (!p_data.imageFile.empty())
        LoadImage(PathResolver::InsideOnly(p_data.imageFile).c_str());
    SetName(p_data.name);
    m_number = p_data.number;
    m_price = p_data.price;
    m_storedByte2 = p_data.byte1;
    m_storedByte3 = p_data.byte2;
    m_storedWord = p_data.word;
    m_minDamage = p_data.minDamage;
    m_maxDamage = p_data.maxDamage;
}

void Weapon::SetBuiltIn(int p_index, int32_t p_minDamage, int32_t p_maxDamage, uint8_t p_ammoKind)
{
    // p_index must lie between 0 and KIND_COUNT - 1, because it indexes NAMES and PRICES without a
    // check.
    SetName(NAMES[p_index]);
    m_price = PRICES[p_index];
    m_minDamage = p_minDamage;
    m_maxDamage = p_maxDamage;
    m_ammoKind = p_ammoKind;
    m_storedByte1 = BUILT_IN_BYTE;
    m_storedWord = 0;
    m_storedByte3 = BUILT_IN_BYTE;
}

uint32_t Weapon::RollDamage() const
{
    const auto low = static_cast<uint32_t>(m_minDamage);
    const uint32_t span = static_cast<uint32_t>(m_maxDamage) - low;
    const auto r = static_cast<uint32_t>(GameRandom::Next());
    // For a range of 35 to 45 the span is 10, so rolls fall from 35 to 44; equal bounds give a
    // span of 0 and return the minimum without dividing by zero.
    return span == 0 ? low : low + r % span;
}

Projectile* Weapon::Arm(Projectile* p_shot, const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY,
                        uint8_t p_faction) const
{
    p_shot->SetDamage(RollDamage(), p_faction);
    p_shot->Launch(p_shooter, p_mountX, p_mountY);
    return p_shot;
}
