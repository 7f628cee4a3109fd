#pragma once
#include "world/space/Projectile.h"

// The launcher's shot: an unguided rocket that speeds up along a straight
// line, explodes on its first hit or after three seconds, and leaves an
// explosion animation among the ships either way.
class Missile : public Projectile
{
public:
    static constexpr double SPEED = 1024.0;
    static constexpr double ACCELERATION = 300.0;
    static constexpr float LIFETIME = 3.0f;

    // Construction: type 1, age 0.
    Missile();

    // Firing: SetDamage also loads the image.
    bool SetDamage(uint32_t p_damage, uint8_t p_faction) override;
    using Projectile::SetDamage;
    bool Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY) override;

    // Frame
    bool Update(float p_dt) override;
    // The image turned by the heading, alpha-tested.
    bool Draw() override;
    // Sets the flag as asked, then explodes, whatever was asked.
    void SetDead(bool p_dead) override;

    // The explosion animation into the running mission's level, and sound 1.
    void Explode();

    float GetAge() const { return m_age; }

private:
    float m_age;
};
