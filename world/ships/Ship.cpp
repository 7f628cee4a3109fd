/*
 * Runs a ship's frame and its combat on top of Entity. Each Update clamps the speed to the
 * engine's limits, moves the physical description, advances the hull animation, recomputes the
 * centre, lets any brain act, and counts reload and flash time. Flight commands only set the turn
 * rate, acceleration or side factor on the description, and the next Update applies them. Fire,
 * TakeDamage and OnKilled share the reload timers, the shield and armour points and the flash
 * flag, and hand explosions and projectiles to the level; a dynamic_cast picks out the player's
 * ship for ammunition and bounty.
 */
#include "world/ships/Ship.h"

#include <algorithm>
#include <cmath>

#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"
#include "world/parts/Hull.h"
#include "world/ships/CombatBrain.h"
#include "world/ships/KillTally.h"
#include "world/ships/SpawnerBrain.h"
#include "world/space/Level.h"
#include "world/space/MissionHost.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"
#include "world/space/Projectile.h"
#include "world/parts/ShieldGenerator.h"
#include "world/weapons/Weapon.h"
#include "world/space/animation.h"

namespace
{
constexpr int EXPLOSION_SOUND = 1;
constexpr double TURN_DRAW_SCALE = 225.0;
constexpr double SINGLE_DIVISOR = 100.0;
constexpr double MULTI_DIVISOR = 10.0;
constexpr double BOUNTY_SCALE = 1000.0;
}

Ship::Ship()
    : m_pShieldImage(std::make_unique<Entity>()), m_flash(0),
      m_flashTime(0.0), m_reload{RELOADED, RELOADED, RELOADED, RELOADED}, m_pHull(nullptr), m_pEngine(nullptr),
      m_pShield(nullptr), m_weapons{}, m_armour(0), m_shield(0), m_absorb(DEFAULT_ABSORB), m_maxShield(0),
      m_maxArmour(0), m_centerX(0.0), m_centerY(0.0), m_minSpeed(0), m_maxSpeed(0), m_maxAcceleration(0),
      m_maxRotation(0)
{
    // The inherited m_pPhysicalDesc points at the member m_motion, so every step works on the
    // ship's own motion.
    m_pPhysicalDesc = &m_motion;
    m_pShieldImage->LoadImage(SHIELD_IMAGE);
}

Ship::~Ship()
{
    // The motion is a member, not the game object's to delete.
    m_pPhysicalDesc = nullptr;
}

bool Ship::Update(float p_dt)
{
    SetStamp(GetStamp() + 1);
    ClampSpeed();
    m_pPhysicalDesc->Update(p_dt);
    m_hullAnimation.Update(p_dt);
    ComputeCenter();
    if (AIBrain* brain = GetBrain())
        SetBrainState(brain->Update(GetBrainState(), p_dt));
    RunReloads(p_dt);
    RunFlash(p_dt);
    return true;
}

void Ship::ClampSpeed()
{
    PhysicalDesc& desc = *m_pPhysicalDesc;
    // With limits 2 and 10: a speed of 12 with acceleration 3 becomes 10 with acceleration 0, a
    // speed of 1 with acceleration -1 becomes 2 with acceleration 0, and a speed of 5 is left
    // alone.
    if (desc.GetSpeed() < m_maxSpeed)
    {
        if (desc.GetSpeed() <= m_minSpeed)
        {
            if (desc.GetAcceleration() < 0.0)
                desc.SetAcceleration(0.0);
            desc.SetSpeed(m_minSpeed);
        }
    }
    else
    {
        if (desc.GetAcceleration() > 0.0)
            desc.SetAcceleration(0.0);
        desc.SetSpeed(m_maxSpeed);
    }
}

void Ship::ComputeCenter()
{
    const PhysicalDesc& desc = *m_pPhysicalDesc;
    if (desc.GetTriangleCount() < 1)
    {
        m_centerX = desc.GetX();
        m_centerY = desc.GetY();
        return;
    }
    const PhysicalDesc::Triangle& first = desc.GetWorldTriangles()[0];
    const Vector2& a = first.m_vertex[1];
    const Vector2& b = first.m_vertex[2];
    // The centre is the position moved by half of the first triangle's edge from vertex 1 to
    // vertex 2, turned a quarter turn. With the ship at (5, 5) and that edge running from (0, 0)
    // to (0, 10), the centre is (0, 5).
    m_centerX = desc.GetX() - (b.m_y - a.m_y) / 2.0;
    m_centerY = desc.GetY() + (b.m_x - a.m_x) / 2.0;
}

void Ship::RunReloads(float p_dt)
{
    // Timers only grow; Fire passes a slot's elapsed time to the weapon and resets that timer to 0
    // after a shot.
    for (double& timer : m_reload)
        timer += p_dt;
}

void Ship::RunFlash(float p_dt)
{
    if (!m_flash)
        return;
    // The frame that finds the time past FLASH_TIME ends the flash instead of adding to it, so a
    // flash lasts a little over FLASH_TIME.
    if (m_flashTime > FLASH_TIME)
    {
        m_flash = 0;
        m_flashTime = 0.0;
    }
    else
    {
        m_flashTime += p_dt;
    }
}

bool Ship::Draw()
{
    const PhysicalDesc& desc = *m_pPhysicalDesc;
    m_hullAnimation.Draw(desc.GetX(), desc.GetY(), desc.GetHeading(), desc.GetTurnRate() / TURN_DRAW_SCALE,
                         desc.GetSpeed());
    if (m_flash && m_pShieldImage->GetImage())
    {
        const double w = desc.GetBoxWidth();
        const double h = desc.GetBoxHeight();
        // px and py place the shield image's corner relative to the ship so that the image is
        // centred over the collision box. That offset is then rotated by (360 - heading) in
        // radians before it is added to the position.
        const double px = desc.GetBoxX0() - (m_pShieldImage->GetWidth() - w) / 2.0;
        const double py = desc.GetBoxY0() - (m_pShieldImage->GetHeight() - h) / 2.0;
        const double a = (360.0 - desc.GetHeading()) * PhysicalDesc::DEG_TO_RAD;
        m_pShieldImage->DrawAt(desc.GetX() + px * std::cos(a) + py * std::sin(a),
                               desc.GetY() + py * std::cos(a) - px * std::sin(a), desc.GetHeading());
    }
    return true;
}

uint32_t Ship::GetWidth() const
{
    return m_hullAnimation.GetWidth();
}

uint32_t Ship::GetHeight() const
{
    return m_hullAnimation.GetHeight();
}

void Ship::Turn(int p_code)
{
    double rate = 0.0;
    if (p_code == TURN_LEFT)
        rate = -static_cast<double>(m_maxRotation);
    else if (p_code == TURN_RIGHT)
        rate = m_maxRotation;
    // Any code other than the two turn codes stops turning.
    m_pPhysicalDesc->SetTurnRate(rate);
}

void Ship::Thrust(int p_code)
{
    double acceleration = 0.0;
    if (p_code == THRUST_FORWARD)
        acceleration = m_maxAcceleration;
    else if (p_code == THRUST_BACK)
        acceleration = -static_cast<double>(m_maxAcceleration);
    // Any code other than the two thrust codes sets the acceleration to 0.
    m_pPhysicalDesc->SetAcceleration(acceleration);
}

void Ship::SetStrafe(int p_code)
{
    // Unlike Turn and Thrust, an unknown code here leaves the side factor as it was.
    if (p_code == STRAFE_LEFT)
        m_pPhysicalDesc->SetSideFactor(-1.0);
    else if (p_code == STRAFE_RIGHT)
        m_pPhysicalDesc->SetSideFactor(1.0);
    else if (p_code == STRAFE_NONE)
        m_pPhysicalDesc->SetSideFactor(0.0);
}

void Ship::SetTurnRate(float p_degreesPerSecond)
{
    m_pPhysicalDesc->SetTurnRate(p_degreesPerSecond);
}

void Ship::SetAcceleration(float p_unitsPerSecond2)
{
    m_pPhysicalDesc->SetAcceleration(p_unitsPerSecond2);
}

Weapon* Ship::GetWeapon(int p_slot) const
{
    return p_slot >= 0 && p_slot < WEAPON_SLOTS ? m_weapons[p_slot] : nullptr;
}

void Ship::SetWeapon(int p_slot, Weapon* p_weapon)
{
    if (p_slot >= 0 && p_slot < WEAPON_SLOTS)
        m_weapons[p_slot] = p_weapon;
}

Projectile* Ship::Fire(int p_slot, bool p_spend)
{
    Weapon* weapon = GetWeapon(p_slot);
    if (weapon == nullptr)
        return nullptr;
    // Only the player's ship needs and spends ammunition.
    auto* player = dynamic_cast<PlayerShip*>(this);
    // A player's ship with nothing left for this weapon's ammunition kind does not fire; other
    // ships never check.
    if (player != nullptr && !player->HasAmmunition(weapon->GetAmmoKind()))
        return nullptr;
    // Without a hull the shot starts at half the animation's width and y 0; with a hull, at the
    // hull's mount for this slot.
    uint16_t mountX = static_cast<uint16_t>(GetWidth() / 2);
    uint16_t mountY = 0;
    if (m_pHull != nullptr)
    {
        mountX = m_pHull->GetMountX(p_slot);
        mountY = m_pHull->GetMountY(p_slot);
    }
    Projectile* shot = weapon->Fire(m_pPhysicalDesc, mountX, mountY, GetFaction(), m_reload[p_slot]);
    if (shot != nullptr)
    {
        // The reload timer and the ammunition change only when the weapon actually returned a
        // projectile.
        m_reload[p_slot] = 0.0;
        if (p_spend && player != nullptr)
            player->SpendAmmunition(weapon->GetAmmoKind());
    }
    return shot;
}

void Ship::TakeDamage(uint32_t p_amount)
{
    uint32_t toArmour = p_amount;
    if (m_shield > 0)
    {
        // A 25-point hit with absorb 10 and 4 shield points left takes 4 from the shield and puts
        // 21 on the armour, so a ship with 15 armour dies.
        const uint32_t taken = std::min({p_amount, m_absorb, m_shield});
        m_shield -= taken;
        toArmour = p_amount - taken;
    }
    m_armour = toArmour >= m_armour ? 0 : m_armour - toArmour;
    // The flash starts on every hit, even one the shield takes whole.
    m_flash = 1;
    if (m_armour == 0)
    {
        SetDead(true);
        Explode();
        OnKilled();
    }
}

void Ship::Destroy()
{
    Explode();
    SetDead(true);
    OnKilled();
}

std::unique_ptr<AIBrain> Ship::CreateBrain(uint8_t p_index)
{
    if (p_index == SpawnerBrain::INDEX)
        return std::make_unique<SpawnerBrain>(this);
    return std::make_unique<CombatBrain>(this);
}

void Ship::Explode()
{
    MissionHost::AddToLevel(
        Animation::MakeExplosion(static_cast<float>(GetX()), static_cast<float>(GetY()), GetHeading()).release(),
        Level::SHIPS);
    PlaySound(EXPLOSION_SOUND);
}

int64_t Ship::Bounty(uint32_t p_maxArmour, bool p_multiplayer)
{
    const double divisor = p_multiplayer ? MULTI_DIVISOR : SINGLE_DIVISOR;
    // The armour is divided as a double, so nothing is rounded before scaling: 250 maximum armour
    // pays 2500 alone and 25000 in multiplayer.
    return static_cast<int64_t>(p_maxArmour / divisor * BOUNTY_SCALE);
}

void Ship::OnKilled()
{
    // A ship without a brain counts no kill and pays no bounty.
    if (GetBrain() == nullptr)
        return;
    if (g_multiplayer)
        g_killTally.AddKill();
    // The bounty goes to the player's ship of the level being played.
    if (Level* level = MissionHost::CurrentLevel())
    {
        // The bounty reaches the level's player only when that player is a PlayerShip.
        if (auto* player = dynamic_cast<PlayerShip*>(level->GetPlayer()))
            player->AddMoney(Bounty(m_maxArmour, g_multiplayer != 0));
    }
}

void Ship::RefreshFromParts()
{
    if (m_pHull != nullptr)
        m_armour = static_cast<uint32_t>(m_pHull->GetData().armour);
    // Armour is refilled only when there is a hull, but the shield always changes.
    m_shield = m_pShield != nullptr ? static_cast<uint32_t>(m_pShield->GetData().strength) : 0;
    SetDead(false);
}

void Ship::SetSpeedLimits(uint16_t p_min, uint16_t p_max, uint16_t p_maxAcceleration)
{
    m_minSpeed = p_min;
    m_maxSpeed = p_max;
    m_maxAcceleration = p_maxAcceleration;
}

void Ship::SetArmour(uint32_t p_armour, uint32_t p_maxArmour)
{
    m_armour = p_armour;
    m_maxArmour = p_maxArmour;
}

void Ship::SetShieldPoints(uint32_t p_shield, uint32_t p_maxShield, uint32_t p_absorb)
{
    m_shield = p_shield;
    m_maxShield = p_maxShield;
    m_absorb = p_absorb;
}

void Ship::SizeShieldImage()
{
    const PhysicalDesc& desc = *m_pPhysicalDesc;
    // A 40 by 20 box gives a 68 by 34 image; the int conversion cuts off any fraction.
    m_pShieldImage->SetSize(static_cast<int>(desc.GetBoxWidth() * SHIELD_SCALE),
                            static_cast<int>(desc.GetBoxHeight() * SHIELD_SCALE));
}
