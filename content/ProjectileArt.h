#pragma once

#include "content/ArtKit.h"
#include "content/RgbImage.h"

#include <vector>

// The sprites of combat: the machine gun's tracer, the missile and the bomb,
// and the shield flash shown over a ship that takes a hit. Shots are drawn
// nose up with their top-left corner at the shot's position, so each is as
// large as the shape the game tests hits with.
class ProjectileArt
{
public:
    static constexpr int BULLET_SIZE = 6;
    static constexpr int MISSILE_WIDTH = 8;
    static constexpr int MISSILE_HEIGHT = 16;
    static constexpr int BOMB_SIZE = 16;
    static constexpr int SHIELD_SIZE = 128;

    // Every picture with its place in the data folder.
    static std::vector<NamedPicture> Pictures();

    // The pictures
    static RgbImage Bullet();
    static RgbImage Missile();
    static RgbImage Bomb();
    // A lattice of light round an open middle, through which the ship shows.
    static RgbImage Shield();
};
