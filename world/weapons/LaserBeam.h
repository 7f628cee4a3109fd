#pragma once
#include <cstdint>

#include "engine/draw/PhysicalDesc.h"
#include "engine/base/Vector2.h"
#include "world/space/Projectile.h"

// The laser's shot: a long cyan line that appears at once, damages every ship
// of the other faction its collision strip touches, at every collision pass,
// for its first quarter second, then fades and dies. A beam of the friendly
// faction stays fixed to the player's ship and turns with it.
class LaserBeam : public Projectile
{
public:
    // The drawn line's length and the collision strip's shape.
    static constexpr double LENGTH = 2000.0;
    static constexpr int STRIP_TRIANGLES = 40;
    // Hitting time, and the fade after it (alpha per second).
    static constexpr float HIT_TIME = 0.25f;
    static constexpr double FADE_RATE = 255.0 * 7.0;

    // Construction: type 4, age 0, alpha 255.
    LaserBeam();

    // Firing
    bool Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY) override;

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;
    // A beam ends only by its own update.
    void SetDead(bool p_dead) override;

    // The 40-triangle zigzag, 10 wide, reaching 800 ahead (-y) in own
    // coordinates, each corner turned by p_degrees.
    static void FillStrip(PhysicalDesc::Triangle* p_strip, double p_degrees);
    // The beam direction: the unit vector of p_velocity turned by p_degrees,
    // times LENGTH. A velocity of no length (a ship at rest, or a non-finite
    // one) gives the direction of p_heading instead.
    static Vector2 Direction(const Vector2& p_velocity, double p_heading, double p_degrees);

    const Vector2& GetBeam(int p_index = 0) const { return m_beams[p_index]; }
    int32_t GetAlpha() const { return m_alpha; }
    float GetAge() const { return m_age; }

protected:
    // How many lines the kind draws (1 here, 3 for the multi-laser).
    explicit LaserBeam(int p_beams);
    // The beam vectors from a shooter's velocity and heading.
    void Aim(const Vector2& p_velocity, double p_heading);
    void DrawLines(const uint8_t (*p_colours)[3], bool p_fadeAlong) const;

    static constexpr int MAX_BEAMS = 3;
    Vector2 m_beams[MAX_BEAMS];
    int m_beamCount;
    uint16_t m_mountX;
    uint16_t m_mountY;
    float m_age;
    int32_t m_alpha;
};
