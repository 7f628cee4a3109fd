#pragma once
#include "world/space/Projectile.h"

// The machine gun's shot: a speck flying straight on at 1200 units a second
// more than its shooter, spent by its first hit, gone after one second.
class Bullet : public Projectile
{
public:
    static constexpr double SPEED = 1200.0;
    static constexpr double LIFETIME = 1.0;

    // Construction: type 8, age 0.
    Bullet();

    // Firing
    bool Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY) override;

    // Frame
    bool Update(float p_dt) override;
    // The image at the position, not turned, alpha-tested.
    bool Draw() override;

    double GetAge() const { return m_age; }

private:
    double m_age;
};
