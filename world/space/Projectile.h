#pragma once
#include <cstdint>

#include "engine/draw/PhysicalDesc.h"
#include "world/space/Entity.h"

// A shot in flight: an entity with the damage it does and the type code the
// collision pass reads. Beams (type 4) and bombs and BFG shots (type 2) stay
// after a hit; every other type is spent by its first hit. The level keeps
// projectiles, and only projectiles, in its projectile lists.
//
// A weapon arms a new projectile (SetDamage with damage and faction) and
// then launches it from the shooter's mount point; the kinds override both.
class Projectile : public Entity
{
public:
    static constexpr uint8_t TYPE_MISSILE = 1;
    static constexpr uint8_t TYPE_BOMB = 2;
    static constexpr uint8_t TYPE_BEAM = 4;
    static constexpr uint8_t TYPE_PLAIN = 8;

    // Construction: no damage, type 0 (spent by a hit).
    Projectile();
    ~Projectile() override;

    // Firing
    // Stores the damage rolled by the weapon and the shooter's faction; true.
    virtual bool SetDamage(uint32_t p_damage, uint8_t p_faction);
    // Gives the projectile its motion and places it at the shooter's mount
    // point; the base has no motion of its own and answers false.
    virtual bool Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY);

    // Launch placement: moves p_own to the mount point (p_mountX, p_mountY)
    // of a shooter at (p_x, p_y) with p_heading, turned with the shooter by
    // whole degrees. A mount of (0, 0) counts as 1 unit along the x axis of
    // the table (heading + 90 degrees); a non-finite heading counts as 0.
    static void PlaceAtMount(PhysicalDesc* p_own, double p_x, double p_y, double p_heading, uint16_t p_mountX,
                             uint16_t p_mountY);
    // The same from the shooter's physical description.
    static void PlaceAtMount(PhysicalDesc* p_own, const PhysicalDesc& p_shooter, uint16_t p_mountX, uint16_t p_mountY);

    // Kept for the kinds that follow the player's ship.
    void SetPlayerShip(Entity* p_player) override;

    // Values the collision pass reads
    uint32_t GetDamage() const { return m_damage; }
    void SetDamage(uint32_t p_damage) { m_damage = p_damage; }
    uint8_t GetType() const { return m_type; }
    void SetType(uint8_t p_type) { m_type = p_type; }
    // Whether a hit leaves the projectile in play.
    bool OutlastsHits() const { return m_type == TYPE_BEAM || m_type == TYPE_BOMB; }

protected:
    // Gives the projectile a fresh motion copying the shooter's heading, with
    // p_speed, p_acceleration and no turn. The motion lives in the
    // projectile's own block, so that moving a shot reads one block.
    void StartMotion(const PhysicalDesc& p_shooter, double p_speed, double p_acceleration);
    // The player's ship the level handed it, which beams follow and the
    // BFG's flash centres on; null outside a level.
    Entity* GetPlayerShip() const { return m_pPlayerShip; }

private:
    uint32_t m_damage;
    uint8_t m_type;
    PhysicalDesc m_motion;
    Entity* m_pPlayerShip;
};
