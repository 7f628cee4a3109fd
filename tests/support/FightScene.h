#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/draw/TextureList.h"
#include "support/TempFolder.h"
#include "world/weapons/MachineGun.h"

class Entity;
class Level;
class QuadNode;

// Seeded fights of armed enemy ships on a 160 x 160 level, for the tests that
// pin down the collision pass's hits and the benchmarks that time it. Two
// shapes: a crowd in which every enemy attacks the player's ship (which
// outlives every hit), and duelling pairs of opposite sides spread over the
// whole level. The scene owns a scratch working folder with a tile, an enemy
// file and its hull bitmap, a texture cache of its own (sizes are read,
// nothing is uploaded) and the player's ship.
class FightScene
{
public:
    enum class Shape
    {
        CROWDED,
        SPREAD
    };

    FightScene();
    ~FightScene();
    FightScene(const FightScene&) = delete;
    FightScene& operator=(const FightScene&) = delete;

    // Fights
    // Loads a level with p_ships armed ships of p_shape. The brains' drawn
    // figures and the shared random sequence come from a fixed seed, so the
    // same call gives the same fight frame for frame. Each shot deals
    // p_damage: with none, no ship is ever worn down and the fight never
    // thins out, however long it runs. Duellists aim at each other; one
    // destroyed leaves its partner with no target.
    std::unique_ptr<Level> Start(Shape p_shape, int p_ships, int32_t p_damage = 0);
    // Runs p_frames world frames of 1/60 s.
    static void Advance(Level& p_level, int p_frames);

    // Looking in
    // Every object of list p_kind under p_node, in tree order.
    static void Collect(QuadNode* p_node, int32_t p_kind, std::vector<Entity*>& p_out);
    // The leaves of the level's grid that hold ships, and those that hold
    // projectiles.
    static void OccupiedLeaves(const Level& p_level, std::vector<QuadNode*>& p_ships,
                               std::vector<QuadNode*>& p_projectiles);

    // Writes "Entity/air000.nme": the fights' enemy, a 48 x 48 hull with a
    // 36 x 36 collision box, into the working folder.
    static void WriteEnemy();

    static constexpr int SIDE = 160;
    static constexpr int TILE = 128;

private:
    void Pair(const std::vector<Entity*>& p_ships);

    TempFolder m_temp;
    std::filesystem::path m_old;
    TextureList m_textures;
    TextureList* m_pSavedTextures = nullptr;
    MachineGun m_gun;
};
