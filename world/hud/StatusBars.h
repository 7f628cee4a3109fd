#pragma once
#include <cstdint>

#include "engine/draw/gameobject.h"

class PlayerShip;

// The status panel of the heads-up display: its picture with the player
// ship's armour and shield bars and the energy, bullet and missile bars
// over it. The ammunition bars measure against the amounts the ship had
// when the panel was built, at the start of the mission, so more than that
// draws a longer bar.
class StatusBars : public GameObject
{
public:
    // Bar lengths and offsets within the panel.
    static constexpr int32_t HULL_BAR_LENGTH = 98;
    static constexpr int32_t HULL_BAR_X = 59;
    static constexpr int32_t ARMOUR_BAR_Y = 11;
    static constexpr int32_t SHIELD_BAR_Y = 26;
    static constexpr int32_t AMMO_BAR_LENGTH = 95;
    static constexpr int32_t AMMO_BAR_X = 62;
    static constexpr int32_t ENERGY_BAR_Y = 73;
    static constexpr int32_t BULLET_BAR_Y = 48;
    static constexpr int32_t MISSILE_BAR_Y = 60;

    // What the bars show, read from the ship each frame.
    struct Readings
    {
        double m_armour = 0;
        double m_hullArmour = 0;
        double m_shield = 0;
        double m_maxShield = 0;
        double m_energy = 0;
        double m_bullets = 0;
        double m_missiles = 0;
    };

    // The full amounts are taken from p_player (none without one).
    explicit StatusBars(const PlayerShip* p_player);
    ~StatusBars() override;

    // Frame: nothing moves, and the panel draws only at a place.
    bool Update(float p_dt) override;
    bool Draw() override;
    void DrawAt(uint16_t p_x, uint16_t p_y, const PlayerShip* p_player);
    void DrawBars(uint16_t p_x, uint16_t p_y, const Readings& p_readings);

    // p_amount / p_full, or 0 when there is nothing to measure against.
    static double Fraction(double p_amount, double p_full);
    static Readings Read(const PlayerShip* p_player);

private:
    double m_fullEnergy;
    double m_fullBullets;
    double m_fullMissiles;
};
