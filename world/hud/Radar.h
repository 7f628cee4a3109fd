#pragma once
#include <cstdint>

#include "engine/draw/gameobject.h"

class Entity;
class SectorGrid;

// The radar of the heads-up display: its face picture and, over it, a point
// for every ship (red) and placed object (white) of the level, turned so
// that the player's nose points up. Objects beyond its reach sit on the rim
// in yellow. Projectiles are not shown.
class Radar : public GameObject
{
public:
    // The centre of the face within the picture, and its reach in radar units.
    static constexpr int CENTRE_X = 80;
    static constexpr int CENTRE_Y = 82;
    static constexpr double RIM = 75.0;
    // World units per radar unit for an entity radar factor.
    static int32_t Scale(int32_t p_radarFactor) { return p_radarFactor * 640 / 80; }

    // Where an object's blip stands relative to the face's centre.
    struct Blip
    {
        double m_x;
        double m_y;
        bool m_onRim;
    };
    static Blip Place(double p_playerX, double p_playerY, double p_heading, double p_objectX, double p_objectY,
                      int32_t p_scale);

    Radar();
    ~Radar() override;

    // Frame: nothing moves, and the radar draws only at a place.
    bool Update(float p_dt) override;
    bool Draw() override;
    // The face at (p_x, p_y) and the blips of the running mission's level.
    void DrawAt(uint16_t p_x, uint16_t p_y);
    // The face and the blips of every cell of p_grid around p_player; no
    // blips without a grid or a player.
    void DrawAt(uint16_t p_x, uint16_t p_y, const SectorGrid* p_grid, const Entity* p_player);

private:
    void DrawBlips(const Entity* p_list, const Entity* p_player, uint8_t p_red, uint8_t p_green, uint8_t p_blue);
};
