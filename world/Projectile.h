#pragma once
#include <cstdint>

#include "world/Entity.h"

// A shot in flight: an entity with the damage it does and the type code the
// collision pass reads. Beams (type 4) and bombs and BFG shots (type 2) stay
// after a hit; every other type is spent by its first hit. The level keeps
// projectiles, and only projectiles, in its projectile lists.
class Projectile : public Entity
{
public:
    static constexpr uint8_t TYPE_BOMB = 2;
    static constexpr uint8_t TYPE_BEAM = 4;

    // Construction: no damage, type 0 (spent by a hit).
    Projectile();
    ~Projectile() override;

    uint32_t GetDamage() const { return m_damage; }
    void SetDamage(uint32_t p_damage) { m_damage = p_damage; }
    uint8_t GetType() const { return m_type; }
    void SetType(uint8_t p_type) { m_type = p_type; }
    // Whether a hit leaves the projectile in play.
    bool OutlastsHits() const { return m_type == TYPE_BEAM || m_type == TYPE_BOMB; }

private:
    uint32_t m_damage;
    uint8_t m_type;
};
