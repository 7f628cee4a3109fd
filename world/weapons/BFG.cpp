/*
 * Implements the BFG shot, whose damage is dealt once in Launch and whose remaining life is a
 * fading flash. Launch walks every cell of the current level's sector grid and hands each cell's
 * ship list to Blast, which measures distances from the player's ship. Update keeps the flash on
 * that ship and lowers red and alpha until both reach zero. Draw paints the square with those
 * values.
 */
#include "world/weapons/BFG.h"

#include <cmath>

#include "engine/draw/PhysicalDesc.h"
#include "platform/GL.h"
#include "world/space/Level.h"
#include "world/space/MissionHost.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"

namespace
{
constexpr int32_t START_ALPHA = 145;
constexpr int32_t START_RED = 255;
constexpr double RED_FADE = 10.0;
constexpr double ALPHA_FADE = 3.0;
constexpr float LINE_WIDTH = 5.0f;
}

BFGShot::BFGShot() : m_age(0.0f), m_alpha(START_ALPHA), m_red(START_RED)
{
    SetType(TYPE_BOMB);
}

bool BFGShot::Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY)
{
    if (p_shooter == nullptr)
        return false;
    StartMotion(*p_shooter, p_shooter->GetSpeed(), 0.0);
    PlaceAtMount(m_pPhysicalDesc, *p_shooter, p_mountX, p_mountY);
    Level* level = MissionHost::CurrentLevel();
    SectorGrid* grid = level != nullptr ? level->GetSectorGrid() : nullptr;
    if (grid != nullptr)
    {
        for (int32_t cell = 0; cell < grid->GetCellCount(); ++cell)
        {
            if (QuadNode* node = grid->GetCell(cell))
                Blast(node->GetList(QuadNode::SHIPS), level->GetPlayer());
        }
    }
    return true;
}

void BFGShot::Blast(Entity* p_first, const Entity* p_player)
{
    if (p_player == nullptr)
        return;
    const double px = p_player->GetX();
    const double py = p_player->GetY();
    for (Entity* object = p_first; object != nullptr; object = static_cast<Entity*>(object->GetNext()))
    {
        if (object == p_player)
            continue;
        // Centre distance, so a ship counts by its position alone, whatever its size; the player's
        // own ship is skipped just above.
        const double distance = std::hypot(object->GetX() - px, object->GetY() - py);
        if (distance <= BLAST_RADIUS && object->IsHostile())
            object->Destroy();
    }
}

bool BFGShot::Update(float p_dt)
{
    SetStamp(GetStamp() + 1);
    Entity* player = GetPlayerShip();
    if (m_pPhysicalDesc && player != nullptr)
        m_pPhysicalDesc->SetPosition(player->GetX(), player->GetY());
    m_age += p_dt;
    // The drop grows with age and is truncated. Red falls by nothing while age is under 0.1 s, and
    // alpha by nothing under a third of a second. At age 0.5 s an update takes 5 off red and 1 off
    // alpha.
    m_red -= static_cast<int32_t>(m_age * RED_FADE);
    if (m_red < 0)
        m_red = 0;
    m_alpha -= static_cast<int32_t>(m_age * ALPHA_FADE);
    if (m_alpha < 0)
        m_alpha = 0;
    // Only both reaching zero ends the shot, and it does so through the base class because this
    // class's SetDead is empty.
    if (m_alpha == 0 && m_red == 0)
        Projectile::SetDead(true);
    return true;
}

bool BFGShot::Draw()
{
    if (!m_pPhysicalDesc)
        return true;
    const double x = m_pPhysicalDesc->GetX();
    const double y = m_pPhysicalDesc->GetY();
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glLineWidth(LINE_WIDTH);
    // Red fades while green and blue stay full, so the flash turns from white to cyan.
    glColor4ub(static_cast<GLubyte>(m_red), 255, 255, static_cast<GLubyte>(m_alpha));
    glBegin(GL_QUADS);
    glVertex2d(x - FLASH_HALF_SIZE, y - FLASH_HALF_SIZE);
    glVertex2d(x + FLASH_HALF_SIZE, y - FLASH_HALF_SIZE);
    glVertex2d(x + FLASH_HALF_SIZE, y + FLASH_HALF_SIZE);
    glVertex2d(x - FLASH_HALF_SIZE, y + FLASH_HALF_SIZE);
    glEnd();
    glLineWidth(1.0f);
    // Restores default blending, texturing and white colour for the drawing that follows.
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glColor4ub(255, 255, 255, 255);
    return true;
}

void BFGShot::SetDead(bool)
{
}
