/*
 * Draws the status panel: DrawAt reads the ship's current values through Read, and DrawBars paints
 * the picture, then each value as a horizontal GL line whose length is the bar's full length times
 * its fraction. Armour and shield measure against the hull armour and maximum shield read each
 * frame; energy, bullets and missiles measure against the amounts the constructor stored.
 */
#include "world/hud/StatusBars.h"

#include "engine/draw/Image.h"
#include "platform/GL.h"
#include "platform/GLState.h"
#include "world/parts/Hull.h"
#include "world/ships/PlayerShip.h"

namespace
{
constexpr float HULL_BAR_WIDTH = 10.0f;
constexpr float AMMO_BAR_WIDTH = 7.0f;

void Bar(uint16_t p_x, uint16_t p_y, int32_t p_offsetX, int32_t p_offsetY, int32_t p_length, double p_fraction,
         uint8_t p_red, uint8_t p_green, uint8_t p_blue)
{
    const double left = p_x + p_offsetX;
    const double y = p_y + p_offsetY;
    glColor3ub(p_red, p_green, p_blue);
    glBegin(GL_LINES);
    glVertex2d(left, y);
    // The line runs right from the bar's left end; a 95-long ammunition bar at fraction 0.5 ends
    // 47.5 in, and a fraction above 1 runs past its full length.
    glVertex2d(left + p_length * p_fraction, y);
    glEnd();
}
}

StatusBars::StatusBars(const PlayerShip* p_player)
{
    const Readings full = Read(p_player);
    m_fullEnergy = full.m_energy;
    m_fullBullets = full.m_bullets;
    m_fullMissiles = full.m_missiles;
}

StatusBars::~StatusBars() = default;

bool StatusBars::Update(float)
{
    return true;
}

bool StatusBars::Draw()
{
    return false;
}

double StatusBars::Fraction(double p_amount, double p_full)
{
    // A zero full amount gives an empty bar instead of a division by zero.
    return p_full != 0.0 ? p_amount / p_full : 0.0;
}

void StatusBars::DrawAt(uint16_t p_x, uint16_t p_y, const PlayerShip* p_player)
{
    DrawBars(p_x, p_y, Read(p_player));
}

void StatusBars::DrawBars(uint16_t p_x, uint16_t p_y, const Readings& p_readings)
{
    if (m_pImage != nullptr)
        m_pImage->DrawAt(p_x, p_y, 0.0, false);
    // The picture is drawn either way; the bars need a live GL state.
    if (!GLState::IsAlive())
        return;
    glDisable(GL_TEXTURE_2D);
    glLineWidth(HULL_BAR_WIDTH);
    Bar(p_x, p_y, HULL_BAR_X, ARMOUR_BAR_Y, HULL_BAR_LENGTH, Fraction(p_readings.m_armour, p_readings.m_hullArmour),
        255, 0, 0);
    Bar(p_x, p_y, HULL_BAR_X, SHIELD_BAR_Y, HULL_BAR_LENGTH, Fraction(p_readings.m_shield, p_readings.m_maxShield), 0,
        0, 255);
    glLineWidth(AMMO_BAR_WIDTH);
    Bar(p_x, p_y, AMMO_BAR_X, BULLET_BAR_Y, AMMO_BAR_LENGTH, Fraction(p_readings.m_bullets, m_fullBullets), 0, 200, 0);
    Bar(p_x, p_y, AMMO_BAR_X, MISSILE_BAR_Y, AMMO_BAR_LENGTH, Fraction(p_readings.m_missiles, m_fullMissiles), 255, 255,
        0);
    Bar(p_x, p_y, AMMO_BAR_X, ENERGY_BAR_Y, AMMO_BAR_LENGTH, Fraction(p_readings.m_energy, m_fullEnergy), 0, 255, 255);
    glEnable(GL_TEXTURE_2D);
    glLineWidth(1.0f);
}

StatusBars::Readings StatusBars::Read(const PlayerShip* p_player)
{
    Readings readings;
    // A null ship gives all-zero readings, which Fraction turns into empty bars.
    if (p_player == nullptr)
        return readings;
    readings.m_armour = p_player->GetArmour();
    // Without a hull there is nothing to measure the armour against.
    readings.m_hullArmour = p_player->GetHull() != nullptr ? p_player->GetHull()->GetData().armour : 0;
    readings.m_shield = p_player->GetShieldPoints();
    // Without a shield part the maximum is 0, so the shield bar stays empty whatever the points
    // read.
    readings.m_maxShield = p_player->GetShield() != nullptr ? p_player->GetMaxShield() : 0;
    readings.m_energy = p_player->GetEnergy();
    readings.m_bullets = p_player->GetBullets();
    readings.m_missiles = p_player->GetMissiles();
    return readings;
}
