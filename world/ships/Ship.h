#pragma once
#include <cstdint>
#include <memory>

#include "engine/draw/PhysicalDesc.h"
#include "world/space/Entity.h"
#include "world/ships/HullAnimation.h"

class Engine;
class Hull;
class Projectile;
class ShieldGenerator;
class Weapon;

// A flying ship of the world: a hull animation, up to four weapons, armour
// and a shield, limits on speed, acceleration and turning, and the shield
// flash shown when it is hit. It turns flight commands into its physical
// description, fires its weapons, takes damage shield first and then armour,
// and on destruction leaves an explosion and pays a bounty. The parts it
// points at belong to the part catalogue.
class Ship : public Entity
{
public:
    static constexpr int WEAPON_SLOTS = 4;
    // Most shield points one hit takes, unless a generator says otherwise.
    static constexpr uint32_t DEFAULT_ABSORB = 10;
    static constexpr double RELOADED = 100.0;
    static constexpr double FLASH_TIME = 1.0;
    static constexpr const char* SHIELD_IMAGE = "art\\menu\\shield.bmp";
    // The shield image is this much larger than the collision box.
    static constexpr double SHIELD_SCALE = 1.7;
    // Turn and thrust codes.
    static constexpr int TURN_LEFT = 2;
    static constexpr int TURN_RIGHT = 3;
    static constexpr int THRUST_FORWARD = 0;
    static constexpr int THRUST_BACK = 1;
    static constexpr int STRAFE_LEFT = 2;
    static constexpr int STRAFE_RIGHT = 3;
    static constexpr int STRAFE_NONE = 4;

    // Lifetime: a physical description (its own, at rest) and the shield
    // image; no parts.
    Ship();
    ~Ship() override;

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;
    // The hull animation's size.
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    double GetCenterX() const override { return m_centerX; }
    double GetCenterY() const override { return m_centerY; }

    // Loading: an enemy file for enemy ships, a profile for the player's.
    virtual bool Load(const char* p_path) = 0;

    // A new brain for this ship, which the caller stores with SetBrain: 1 a
    // spawner, any other index the combat brain.
    std::unique_ptr<AIBrain> CreateBrain(uint8_t p_index);

    // Flight commands
    void Turn(int p_code);
    void Thrust(int p_code);
    void SetStrafe(int p_code);
    void SetTurnRate(float p_degreesPerSecond);
    void SetAcceleration(float p_unitsPerSecond2);

    // Fires slot 0 to 3; the new projectile for the caller to add to the
    // level, or null (no such slot, empty slot, no ammunition, too soon).
    // Only the player's ship needs and, with p_spend, spends ammunition.
    Projectile* Fire(int p_slot, bool p_spend);

    // Damage and destruction
    // Shield first (at most absorb points of one hit), the rest on the
    // armour; at armour 0, dead, explosion and bounty, on every such hit.
    void TakeDamage(uint32_t p_amount) override;
    // The explosion animation into the running mission's level, sound 1.
    void Explode();
    // The kill and the bounty of a ship with a brain.
    void OnKilled();
    // Dead, explosion, kill and bounty at once, whatever the armour.
    void Destroy() override;
    // The bounty for a ship of p_maxArmour: ten times it, a hundred times in
    // a two-player game; in 64 bits.
    static int64_t Bounty(uint32_t p_maxArmour, bool p_multiplayer);
    // Armour from the hull (kept without one), shield from the generator (0
    // without one), alive again.
    void RefreshFromParts();

    // Parts (the catalogue's)
    Hull* GetHull() const { return m_pHull; }
    Engine* GetEngine() const { return m_pEngine; }
    ShieldGenerator* GetShield() const { return m_pShield; }
    // Null for an empty slot or one outside 0 to 3.
    Weapon* GetWeapon(int p_slot) const;
    void SetWeapon(int p_slot, Weapon* p_weapon);

    // Values
    uint16_t GetMinSpeed() const { return m_minSpeed; }
    uint16_t GetMaxSpeed() const { return m_maxSpeed; }
    uint16_t GetMaxAcceleration() const { return m_maxAcceleration; }
    uint16_t GetMaxRotation() const { return m_maxRotation; }
    void SetSpeedLimits(uint16_t p_min, uint16_t p_max, uint16_t p_maxAcceleration);
    void SetMaxRotation(uint16_t p_degrees) { m_maxRotation = p_degrees; }
    uint32_t GetArmour() const { return m_armour; }
    uint32_t GetShieldPoints() const { return m_shield; }
    uint32_t GetMaxShield() const { return m_maxShield; }
    uint32_t GetMaxArmour() const { return m_maxArmour; }
    uint32_t GetAbsorb() const { return m_absorb; }
    void SetArmour(uint32_t p_armour, uint32_t p_maxArmour);
    void SetShieldPoints(uint32_t p_shield, uint32_t p_maxShield, uint32_t p_absorb);
    bool IsFlashing() const { return m_flash != 0; }
    double GetReloadTimer(int p_slot) const { return m_reload[p_slot]; }
    HullAnimation& GetHullAnimation() { return m_hullAnimation; }
    Entity* GetShieldImage() const { return m_pShieldImage.get(); }

protected:
    // Step by step, as Update runs them.
    void ClampSpeed();
    void ComputeCenter();
    void RunFlash(float p_dt);
    void RunReloads(float p_dt);
    // The shield image at SHIELD_SCALE times the collision box.
    void SizeShieldImage();

    std::unique_ptr<Entity> m_pShieldImage;
    uint8_t m_flash;
    double m_flashTime;
    double m_reload[WEAPON_SLOTS];
    Hull* m_pHull;
    Engine* m_pEngine;
    ShieldGenerator* m_pShield;
    Weapon* m_weapons[WEAPON_SLOTS];
    HullAnimation m_hullAnimation;
    uint32_t m_armour;
    uint32_t m_shield;
    uint32_t m_absorb;
    uint32_t m_maxShield;
    uint32_t m_maxArmour;
    double m_centerX;
    double m_centerY;
    uint16_t m_minSpeed;
    uint16_t m_maxSpeed;
    uint16_t m_maxAcceleration;
    uint16_t m_maxRotation;
    // The ship's motion, in the ship's own block: a frame reads both.
    PhysicalDesc m_motion;
};
