/*
 * Makes the enemy ships, which start with a fixed speed and heading, no acceleration and no
 * turning. Load reads and probes a file itself, while LoadRecord takes an already read record and
 * hull and copies its figures into the ship.
 */
#include "world/ships/EnemyShip.h"

#include "engine/draw/PhysicalDesc.h"
#include "world/space/AIBrain.h"
#include "formats/EnemyRecord.h"
#include "world/ships/PartCatalog.h"
#include "world/weapons/Weapon.h"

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
    EnemyRecord record;
    if (!record.Read(p_path))
        return false;
    LoadRecord(record, HullAnimation::Probe(record.image.c_str()));
    return true;
}

void EnemyShip::LoadRecord(const EnemyRecord& p_record, const HullAnimation::Frames& p_hull)
{
    m_hullAnimation.Load(p_hull);
    m_minSpeed = p_record.minSpeed;
    m_maxSpeed = p_record.maxSpeed;
    m_maxAcceleration = p_record.maxAcceleration;
    m_maxRotation = p_record.rotation;
    // The weapon is looked up by name with kind code 5; with no catalogue or no part of that name,
    // slot 0 is set to null.
    m_weapons[0] = g_partCatalog ? static_cast<Weapon*>(g_partCatalog->Find(p_record.weapon.c_str(), 5)) : nullptr;
    // Armour and shield start full: each current value equals its maximum from the file.
    m_maxArmour = m_armour = p_record.health;
    m_maxShield = m_shield = p_record.shields;
    // A ship that already has a brain keeps it, so loading a record again changes its figures but
    // not its behaviour.
    if (GetBrain() == nullptr)
        SetBrain(CreateBrain(p_record.brain));
    SetFaction(p_record.faction);
    if (p_record.hasBox)
        m_pPhysicalDesc->SetBox(p_record.boxWidth, p_record.boxHeight, p_record.boxX, p_record.boxY);
    else
        m_pPhysicalDesc->SetBox(m_hullAnimation.GetWidth(), m_hullAnimation.GetHeight(), 0, 0);
    SizeShieldImage();
}
