/*
 * Builds the player's ship on top of Ship by tying a PilotProfile and a cargo list to the fitted
 * parts and to an optional campaign. LoadProfile reads the profile, looks each named part up in
 * the global part catalogue, fits it and resumes the campaign. SaveProfile goes the other way,
 * copying the campaign's mission and the fitted parts' names into the profile before saving. Money
 * and ammunition live only in the profile, so each Add method reads a count, clamps the sum and
 * stores it back; Ship::Fire reaches HasAmmunition and SpendAmmunition through a cast.
 */
#include "world/ships/PlayerShip.h"

#include "engine/draw/PhysicalDesc.h"
#include "world/parts/Engine.h"
#include "world/parts/Hull.h"
#include "world/ships/CampaignProgress.h"
#include "world/ships/Money.h"
#include "world/ships/PartCatalog.h"
#include "world/parts/ShieldGenerator.h"
#include "world/weapons/Weapon.h"
#include "formats/PathResolver.h"

namespace
{
constexpr double START_X = 100.0;
constexpr double START_Y = 500.0;
constexpr double START_HEADING = 90.0;
constexpr int FIRST_WEAPON_TYPE = 5;

// Without a catalogue every lookup fails, so the Fit methods keep the current hull and engine and
// clear the shield generator.
Part* Find(const char* p_name, int p_kind)
{
    return g_partCatalog ? g_partCatalog->Find(p_name, p_kind) : nullptr;
}

const char* NameOf(const Part* p_part)
{
    // An empty name for a missing part lets SaveProfile record an empty slot.
    return p_part != nullptr && p_part->GetName() != nullptr ? p_part->GetName() : "";
}
}

// Ship's constructor has already pointed m_pPhysicalDesc at the ship's own motion, so it can be
// used here; the position is set only here, because Reset leaves it alone.
PlayerShip::PlayerShip(CampaignProgress* p_campaign) : m_pCampaign(p_campaign)
{
    m_pPhysicalDesc->SetPosition(START_X, START_Y);
    Reset();
}

PlayerShip::~PlayerShip() = default;

bool PlayerShip::IsHostile() const
{
    return false;
}

// The same steps as Ship::Update, but with no brain step.
bool PlayerShip::Update(float p_dt)
{
    SetStamp(GetStamp() + 1);
    ClampSpeed();
    m_pPhysicalDesc->Update(p_dt);
    m_hullAnimation.Update(p_dt);
    ComputeCenter();
    RunFlash(p_dt);
    RunReloads(p_dt);
    return true;
}

void PlayerShip::Reset()
{
    m_pPhysicalDesc->SetSpeed(0.0);
    m_pPhysicalDesc->SetAcceleration(0.0);
    m_pPhysicalDesc->SetHeading(START_HEADING);
    m_pPhysicalDesc->SetTurnRate(0.0);
}

bool PlayerShip::Load(const char* p_path)
{
    return LoadProfile(p_path);
}

void PlayerShip::FitHull(const char* p_name, bool p_resizeShield)
{
    auto* hull = static_cast<Hull*>(Find(p_name, Part::HULL));
    if (hull == nullptr)
        return;
    m_pHull = hull;
    const HullData& data = hull->GetData();
    // The box is set before SizeShieldImage, which reads it to size the shield image.
    m_pPhysicalDesc->SetBox(data.boxWidth, data.boxHeight, data.boxX, data.boxY);
    m_hullAnimation.Load(data.imageBase.c_str());
    if (p_resizeShield)
        SizeShieldImage();
    // Fitting a hull refills the armour to that hull's value.
    m_armour = static_cast<uint32_t>(data.armour);
    m_maxRotation = data.maxRotation;
}

void PlayerShip::FitEngine(const char* p_name)
{
    auto* engine = static_cast<Engine*>(Find(p_name, Part::ENGINE));
    if (engine == nullptr)
        return;
    m_pEngine = engine;
    const EngineData& data = engine->GetData();
    SetSpeedLimits(data.minSpeed, data.maxSpeed, data.maxAcceleration);
}

void PlayerShip::FitShield(const char* p_name)
{
    // Unlike the hull and the engine, an unknown name here clears the generator and the shield
    // points, while m_maxShield and m_absorb keep their old values.
    m_pShield = static_cast<ShieldGenerator*>(Find(p_name, Part::SHIELD_GENERATOR));
    if (m_pShield == nullptr)
    {
        m_shield = 0;
        return;
    }
    const ShieldData& data = m_pShield->GetData();
    m_maxShield = static_cast<uint32_t>(data.strength);
    m_shield = m_maxShield;
    m_absorb = data.absorption;
}

bool PlayerShip::LoadProfile(const char* p_path)
{
    if (p_path == nullptr)
        return false;
    m_profile.SetFileName(p_path);
    // The result is not looked at: a file that does not open leaves the profile's previous values,
    // and the parts below are fitted from those.
    m_profile.Load(&m_cargo);
    if (m_profile.GetPortrait() != nullptr && m_profile.GetPortrait()[0] != '\0')
        LoadImage(PathResolver::InsideOnly(m_profile.GetPortrait()).c_str());
    // The hull comes first, with the shield image resized, because that image's size follows the
    // hull's box.
    FitHull(m_profile.GetHull(), true);
    FitEngine(m_profile.GetEngine());
    // A name the catalogue does not find leaves that weapon slot null.
    for (int slot = 0; slot < WEAPON_SLOTS; ++slot)
        m_weapons[slot] = static_cast<Weapon*>(Find(m_profile.GetWeapon(slot), Part::WEAPON));
    SetFaction(FRIENDLY);
    FitShield(m_profile.GetShield());
    // The campaign goes on where the pilot left it.
    if (m_pCampaign != nullptr)
        m_pCampaign->Resume(m_profile.GetMission());
    // True even when the file could not be read.
    return true;
}

bool PlayerShip::SaveProfile()
{
    // The profile's fields are overwritten before the save, so they hold the ship's current state
    // even when Save fails.
    if (m_pCampaign != nullptr)
        m_profile.SetMission(m_pCampaign->GetMissionName().c_str());
    m_profile.SetHull(NameOf(m_pHull));
    m_profile.SetEngine(NameOf(m_pEngine));
    m_profile.SetShield(NameOf(m_pShield));
    for (int slot = 0; slot < WEAPON_SLOTS; ++slot)
        m_profile.SetWeapon(slot, NameOf(m_weapons[slot]));
    return m_profile.Save(&m_cargo);
}

void PlayerShip::SetPart(int p_type, const char* p_name)
{
    switch (p_type)
    {
    case Part::HULL:
        FitHull(p_name, false);
        break;
    case Part::ENGINE:
        FitEngine(p_name);
        break;
    case Part::SHIELD_GENERATOR:
        FitShield(p_name);
        break;
    default:
        // Weapon kinds map to slots by offset: kind 7 fits slot 2, while kinds 3, 4 and anything
        // past 8 change nothing.
        if (p_type >= FIRST_WEAPON_TYPE && p_type < FIRST_WEAPON_TYPE + WEAPON_SLOTS)
            m_weapons[p_type - FIRST_WEAPON_TYPE] = static_cast<Weapon*>(Find(p_name, Part::WEAPON));
        break;
    }
}

void PlayerShip::AddMoney(int64_t p_amount)
{
    m_profile.SetMoney(Money::Add(m_profile.GetMoney(), p_amount));
}

int32_t PlayerShip::GetMoney() const
{
    return m_profile.GetMoney();
}

uint16_t PlayerShip::ClampCount(int64_t p_count)
{
    // Sums are formed in 64 bits before clamping, so int overflow cannot occur: 3 bullets plus -5
    // gives -2 and is stored as 0, and 65530 plus 10 gives 65540 and is stored as 65535.
    return static_cast<uint16_t>(p_count < 0 ? 0 : (p_count > UINT16_MAX ? UINT16_MAX : p_count));
}

uint16_t PlayerShip::GetBullets() const
{
    return m_profile.GetBullets();
}

uint16_t PlayerShip::GetEnergy() const
{
    return m_profile.GetEnergy();
}

uint16_t PlayerShip::GetMissiles() const
{
    return m_profile.GetMissiles();
}

void PlayerShip::AddBullets(int p_amount)
{
    m_profile.SetBullets(ClampCount(static_cast<int64_t>(GetBullets()) + p_amount));
}

void PlayerShip::AddEnergy(int p_amount)
{
    m_profile.SetEnergy(ClampCount(static_cast<int64_t>(GetEnergy()) + p_amount));
}

void PlayerShip::AddMissiles(int p_amount)
{
    m_profile.SetMissiles(ClampCount(static_cast<int64_t>(GetMissiles()) + p_amount));
}

bool PlayerShip::HasAmmunition(uint8_t p_kind) const
{
    switch (p_kind)
    {
    // Ammunition kinds 1 and 2 both draw on the missile count.
    case 1:
    case 2:
        return GetMissiles() > 0;
    case Weapon::AMMO_ENERGY:
        return GetEnergy() > 0;
    case Weapon::AMMO_BULLETS:
        return GetBullets() > 0;
    default:
        return true;
    }
}

void PlayerShip::SpendAmmunition(uint8_t p_kind)
{
    switch (p_kind)
    {
    case 1:
    case 2:
        // At 0 the clamp keeps the count at 0, so spending never wraps around.
        AddMissiles(-1);
        break;
    case Weapon::AMMO_ENERGY:
        AddEnergy(-1);
        break;
    case Weapon::AMMO_BULLETS:
        AddBullets(-1);
        break;
    default:
        break;
    }
}
