#pragma once
#include <memory>

#include "engine/draw/PhysicalDesc.h"
#include "world/space/Projectile.h"

class Animation;

// What a bomb leaves: the explosion animation as a projectile carrying the
// bomb's damage, faction and blast shape. Its own physical description is
// never advanced, so the blast shape is never placed in the world and the
// explosion hurts nothing; it ends when its animation reaches its last frame.
class Explosion : public Projectile
{
public:
    // Construction: type 8, its own physical description, no animation yet.
    Explosion();
    ~Explosion() override;

    // Placed through SetPosition and SetHeading before SetDamage, which
    // makes the animation there.
    bool SetDamage(uint32_t p_damage, uint8_t p_faction) override;
    using Projectile::SetDamage;
    // Nothing to launch: true.
    bool Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY) override;
    // The shape for the animation's description and its own.
    void SetTriangles(const PhysicalDesc::Triangle* p_triangles, int p_count);

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;
    // Only the animation ends it.
    void SetDead(bool p_dead) override;

    Animation* GetAnimation() const { return m_pAnimation.get(); }

private:
    std::unique_ptr<Animation> m_pAnimation;
};
