#pragma once
#include <cstdint>

#include "world/space/Projectile.h"

// The BFG's shot. Its whole effect happens at launch: every hostile ship
// within 1000 units of the player's ship (whoever fired) is destroyed as if
// shot down, with its explosion, bounty and kill. What stays is a translucent
// 2000 x 2000 flash centred on the player's ship that fades from white to cyan
// faster and faster and vanishes in one to two seconds; the level that takes
// it hands it the player's ship.
class BFGShot : public Projectile
{
public:
    static constexpr double BLAST_RADIUS = 1000.0;
    static constexpr double FLASH_HALF_SIZE = 1000.0;

    // Construction: type 2, age 0, alpha 145, red 255.
    BFGShot();

    // Firing: the blast runs inside Launch, over the running mission's
    // sector grid around its player's ship (none outside mission play:
    // nothing is blasted).
    bool Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY) override;
    // Destroys the hostile ships of one ship list near p_player (nothing
    // without one).
    static void Blast(Entity* p_first, const Entity* p_player);

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;
    // Only its fade ends it.
    void SetDead(bool p_dead) override;

    int32_t GetAlpha() const { return m_alpha; }
    int32_t GetRed() const { return m_red; }

private:
    float m_age;
    int32_t m_alpha;
    int32_t m_red;
};
