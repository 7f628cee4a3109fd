/*
 * Implements the bomb. Launch sets it moving and builds its 16-triangle blast shape, Update counts
 * the fuse, and SetDead detonates it, handing an Explosion to the running mission's level.
 */
#include "world/weapons/Bomb.h"

#include "engine/draw/Image.h"
#include "world/weapons/Explosion.h"
#include "world/space/Level.h"
#include "world/space/MissionHost.h"

namespace
{
constexpr const char* IMAGE = "art\\bomb00.bmp";
constexpr int EXPLOSION_SOUND = 1;
constexpr double CELL = 32.0;
}

Bomb::Bomb() : m_fuseAge(0.0f), m_blast{}
{
    SetType(TYPE_BOMB);
}

bool Bomb::SetDamage(uint32_t p_damage, uint8_t p_faction)
{
    Projectile::SetDamage(p_damage, p_faction);
    LoadImage(IMAGE);
    SetType(TYPE_BOMB);
    return true;
}

bool Bomb::Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY)
{
    if (p_shooter == nullptr)
        return false;
    StartMotion(*p_shooter, p_shooter->GetSpeed() - SPEED_DROP, 0.0);
    // Four 32 x 32 cells, each cut into four triangles meeting at its centre.
    int next = 0;
    for (int i = 0; i < 2; ++i)
    {
        for (int j = 0; j < 2; ++j)
        {
            const double x0 = CELL * i;
            const double x1 = x0 + CELL;
            const double y0 = CELL * j;
            const double y1 = y0 + CELL;
            const Vector2 c(x0 + CELL / 2, y0 + CELL / 2);
            // Example: i = 1, j = 0 gives the cell from (32, 0) to (64, 32) with centre (48, 16).
            // Its four triangles join that centre to the edges at x0, y0, x1 and y1 in turn, and
            // four cells of four make BLAST_TRIANGLES.
            m_blast[next++] = {{Vector2(x0, y0), c, Vector2(x0, y1)}};
            m_blast[next++] = {{Vector2(x0, y0), c, Vector2(x1, y0)}};
            m_blast[next++] = {{Vector2(x1, y0), c, Vector2(x1, y1)}};
            m_blast[next++] = {{Vector2(x1, y1), c, Vector2(x0, y1)}};
        }
    }
    m_pPhysicalDesc->SetBox(GetWidth(), GetHeight(), 0, 0);
    PlaceAtMount(m_pPhysicalDesc, *p_shooter, p_mountX, p_mountY);
    return true;
}

bool Bomb::Update(float p_dt)
{
    SetStamp(GetStamp() + 1);
    if (m_pPhysicalDesc)
        m_pPhysicalDesc->Update(p_dt);
    m_fuseAge += p_dt;
    // Past FUSE the bomb dies through SetDead, which also detonates it.
    if (m_fuseAge > FUSE)
        SetDead(true);
    return true;
}

bool Bomb::Draw()
{
    if (m_pImage && m_pPhysicalDesc)
        m_pImage->DrawAt(m_pPhysicalDesc->GetX(), m_pPhysicalDesc->GetY(), m_pPhysicalDesc->GetHeading(), false);
    return true;
}

void Bomb::SetDead(bool p_dead)
{
    Projectile::SetDead(p_dead);
    Detonate();
}

void Bomb::Detonate()
{
    auto* explosion = new Explosion;
    // Placed before SetDamage, since Explosion::SetDamage makes its animation at the position the
    // explosion has at that moment.
    explosion->SetPosition(static_cast<float>(GetX()), static_cast<float>(GetY()));
    explosion->SetHeading(GetHeading());
    explosion->SetDamage(GetDamage(), GetFaction());
    // Hands over the blast shape built in Launch.
    explosion->SetTriangles(m_blast, BLAST_TRIANGLES);
    MissionHost::AddToLevel(explosion, Level::PROJECTILES);
    PlaySound(EXPLOSION_SOUND);
}
