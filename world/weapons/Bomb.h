#pragma once
#include "engine/draw/PhysicalDesc.h"
#include "world/space/Projectile.h"

// The bomb weapon's shot: drifts 50 units a second slower than its shooter,
// damages every ship of the other faction it touches at every collision pass,
// and just after half a second detonates into an Explosion that carries its
// damage, faction and a 64 x 64 blast shape.
class Bomb : public Projectile
{
public:
    static constexpr double SPEED_DROP = 50.0;
    static constexpr float FUSE = 0.5f;
    static constexpr int BLAST_TRIANGLES = 16;

    // Construction: type 2, fuse 0.
    Bomb();

    // Firing: SetDamage loads the image, Launch sizes the box from it.
    bool SetDamage(uint32_t p_damage, uint8_t p_faction) override;
    using Projectile::SetDamage;
    bool Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY) override;

    // Frame
    bool Update(float p_dt) override;
    // The image turned by the heading, alpha-tested.
    bool Draw() override;
    // Sets the flag as asked, then detonates, whatever was asked.
    void SetDead(bool p_dead) override;

    const PhysicalDesc::Triangle* GetBlastShape() const { return m_blast; }

private:
    // The explosion into the running mission's level, and sound 1.
    void Detonate();

    float m_fuseAge;
    PhysicalDesc::Triangle m_blast[BLAST_TRIANGLES];
};
