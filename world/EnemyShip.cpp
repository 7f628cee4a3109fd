/*
 * Builds hostile ships from an enemy file. The constructor sets a starting speed and heading. Load
 * reads the fields in file order, then takes the collision box from the file's optional tail or
 * from the hull frame's size. It sizes the shield image last, after the box is set.
 */
#include "world/EnemyShip.h"

#include "engine/BinaryFile.h"
#include "engine/PhysicalDesc.h"
#include "world/AIBrain.h"
#include "world/PartCatalog.h"
#include "world/Weapon.h"

namespace
{
constexpr double START_SPEED = 500.0;
constexpr double START_HEADING = 90.0;
}

EnemyShip::EnemyShip()
{
    m_pPhysicalDesc->SetSpeed(START_SPEED);
    m_pPhysicalDesc->SetAcceleration(0.0);
    m_pPhysicalDesc->SetHeading(START_HEADING);
    m_pPhysicalDesc->SetTurnRate(0.0);
}

bool EnemyShip::IsHostile() const
{
    return true;
}

bool EnemyShip::Load(const char* p_path)
{
    if (p_path == nullptr)
        return false;
    BinaryFile file;
    if (!file.Open(p_path, "rb"))
        return false;
    m_hullAnimation.Load(file.ReadString());
    m_minSpeed = file.ReadShort();
    m_maxSpeed = file.ReadShort();
    m_maxAcceleration = file.ReadShort();
    m_maxRotation = file.ReadShort();
    const char* weapon = file.ReadString();
    // With no part catalog the first weapon slot is null.
    m_weapons[0] = g_partCatalog ? static_cast<Weapon*>(g_partCatalog->Find(weapon, 5)) : nullptr;
    // Armour and shield both start full.
    m_maxArmour = m_armour = file.ReadUnsignedInt();
    m_maxShield = m_shield = file.ReadUnsignedInt();
    const uint8_t brain = file.ReadBool();
    // A brain that is already set is kept, so loading again does not replace it.
    if (GetBrain() == nullptr)
        SetBrain(CreateBrain(brain));
    SetFaction(file.ReadBool());
    // The editor's files end here; the end of the file, not a zero, tells.
    const bool hadAll = !file.HadShortRead();
    const int16_t boxX = file.ReadSignedShort();
    const bool hasBox = hadAll && !file.HadShortRead();
    const int16_t boxY = file.ReadSignedShort();
    const uint16_t boxWidth = file.ReadShort();
    const uint16_t boxHeight = file.ReadShort();
    file.Close();
    if (hasBox)
        m_pPhysicalDesc->SetBox(boxWidth, boxHeight, boxX, boxY);
    else
        m_pPhysicalDesc->SetBox(m_hullAnimation.GetWidth(), m_hullAnimation.GetHeight(), 0, 0);
    SizeShieldImage();
    return true;
}
