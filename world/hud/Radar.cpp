/*
 * Draws the radar: the face picture, then one GL point per ship and static object in every grid
 * cell, placed by Place relative to the player and turned by the player's heading. The DrawAt
 * without a grid looks up the current mission's level and player; the other takes them directly.
 */
#include "world/hud/Radar.h"

#include <cmath>

#include "engine/draw/Image.h"
#include "platform/GL.h"
#include "platform/GLState.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"
#include "world/hud/MissionPlay.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"

namespace
{
// The radar's own value of pi.
constexpr double RADAR_PI = 22.0 / 7.0;
constexpr float BLIP_SIZE = 4.0f;
}

Radar::Radar() = default;

Radar::~Radar() = default;

bool Radar::Update(float)
{
    return true;
}

bool Radar::Draw()
{
    return false;
}

Radar::Blip Radar::Place(double p_playerX, double p_playerY, double p_heading, double p_objectX, double p_objectY,
                         int32_t p_scale)
{
    // A zero scale is taken as 1 so the division cannot be by zero.
    const double scale = p_scale != 0 ? p_scale : 1;
    double dx = (p_playerX - p_objectX) / scale;
    double dy = (p_playerY - p_objectY) / scale;
    const double distance = std::sqrt(dx * dx + dy * dy);
    // With scale 8, an object 800 units east of the player gives dx -100 and distance 100 > 75, so
    // it is pulled in to dx -75 and flagged on the rim.
    const bool onRim = distance > RIM;
    if (onRim)
    {
        dx *= RIM / distance;
        dy *= RIM / distance;
    }
    // The offset turns by 180 degrees minus the heading; at heading 180 the angle is zero and the
    // offset is used as it is.
    const double angle = (180.0 - p_heading) * RADAR_PI / 180.0;
    return {dx * std::cos(angle) - dy * std::sin(angle), dx * std::sin(angle) + dy * std::cos(angle), onRim};
}

void Radar::DrawAt(uint16_t p_x, uint16_t p_y)
{
    const MissionPlay* play = MissionPlay::Current();
    const Level* level = play != nullptr ? play->m_pLevel : nullptr;
    DrawAt(p_x, p_y, level != nullptr ? level->GetSectorGrid() : nullptr,
           level != nullptr ? level->GetPlayer() : nullptr);
}

void Radar::DrawAt(uint16_t p_x, uint16_t p_y, const SectorGrid* p_grid, const Entity* p_player)
{
    if (m_pImage != nullptr)
        m_pImage->DrawAt(p_x, p_y, 0.0, true);
    // A level that did not load has no grid: the face stays empty.
    if (p_grid == nullptr || p_player == nullptr || !GLState::IsAlive())
        return;
    glPushMatrix();
    glTranslated(p_x + CENTRE_X, p_y + CENTRE_Y, 0.0);
    glDisable(GL_TEXTURE_2D);
    glPointSize(BLIP_SIZE);
    glBegin(GL_POINTS);
    // All blips go into one GL_POINTS batch, with the colour changed between vertices.
    for (int32_t cell = 0; cell < p_grid->GetCellCount(); ++cell)
    {
        const QuadNode* node = p_grid->GetCell(cell);
        if (node == nullptr)
            continue;
        DrawBlips(node->GetList(Level::SHIPS), p_player, 255, 0, 0);
        DrawBlips(node->GetList(Level::STATICS), p_player, 255, 255, 255);
    }
    glEnd();
    glEnable(GL_TEXTURE_2D);
    glPointSize(1.0f);
    glPopMatrix();
}

void Radar::DrawBlips(const Entity* p_list, const Entity* p_player, uint8_t p_red, uint8_t p_green, uint8_t p_blue)
{
    // Scale turns the player's radar factor into world units per radar unit, e.g. factor 10 gives
    // 10 * 640 / 80 = 80.
    const int32_t scale = Scale(p_player->GetRadarScale());
    for (const Entity* object = p_list; object != nullptr; object = static_cast<const Entity*>(object->GetNext()))
    {
        const Blip blip =
            Place(p_player->GetX(), p_player->GetY(), p_player->GetHeading(), object->GetX(), object->GetY(), scale);
        if (blip.m_onRim)
            glColor3ub(255, 255, 0);
        else
            glColor3ub(p_red, p_green, p_blue);
        glVertex2d(blip.m_x, blip.m_y);
    }
}
