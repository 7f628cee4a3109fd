/*
 * Times one update step of 50 ships chasing 50 circling targets, once with a CombatBrain on each
 * chaser and once without, so the difference is the brains' cost. Scene sets up a scratch working
 * folder holding a tile bitmap, a hull bitmap and the enemy file. It installs its own texture list
 * in place of the global one and makes an indestructible player ship, and its destructor undoes
 * these steps. Brains builds the ships inside such a Scene and updates each target and then its
 * chaser once per iteration.
 */
#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <unistd.h>

#include "content/BmpWriter.h"
#include "content/RgbImage.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/TextureList.h"
#include "formats/LevelFile.h"
#include "support/FightScene.h"
#include "formats/GameRandom.h"
#include "world/ships/CombatBrain.h"
#include "world/ships/EnemyShip.h"
#include "world/space/Level.h"
#include "world/weapons/MachineGun.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"
#include "world/space/Projectile.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"

// Brains leading their shots at turning targets (up to 1,024 intercept steps
// each), against the same ships without brains.

namespace
{
// SIDE is the level's side in tiles (Plan fills SIDE * SIDE tile entries), and TILE is the side of
// the tile bitmap in pixels.
constexpr int SIDE = 160;
constexpr int TILE = 128;

// A scratch working folder with a tile, an enemy file and its hull bitmap,
// and a texture cache of its own (sizes are read, nothing uploaded).
class Scene
{
public:
    Scene()
    {
        m_old = std::filesystem::current_path();
        m_folder = std::filesystem::temp_directory_path() / ("zep_combat_bench_" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder / "Entity");
        std::filesystem::create_directories(m_folder / "Art");
        // The working folder changes before anything is written, so the relative "Art/..." paths
        // land in the scratch folder; the destructor switches back to m_old before removing it.
        std::filesystem::current_path(m_folder);
        BmpWriter::Write24("Art/tile000.bmp", RgbImage(TILE, TILE, Rgb{10, 10, 30}));
        BmpWriter::Write24("Art/raider.bmp", RgbImage(48, 48, Rgb{140, 40, 40}));
        WriteEnemy();
        // The global pointer is saved so the destructor can put it back; until then, textures
        // loaded by the ships go into m_textures.
        m_saved = g_textureList;
        g_textureList = &m_textures;
        m_gun.Load(nullptr);
        g_player = std::make_unique<PlayerShip>(&g_mission);
        g_player->SetFaction(0);
        // The player outlives every hit.
        g_player->SetArmour(0xFFFFFFFFu, 0xFFFFFFFFu);
    }

    ~Scene()
    {
        // The player is released while m_textures is still the global list, before the folder its
        // files came from is removed.
        g_player.reset();
        g_textureList = m_saved;
        std::filesystem::current_path(m_old);
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    static void WriteEnemy() { FightScene::WriteEnemy(); }

    // A 160 x 160 level with p_ships enemies within reach of the player's
    // ship, so that every brain attacks and fires.
    static LevelFile Plan(int p_ships)
    {
        LevelFile level;
        level.m_tileSet = "Art\\tile000.bmp";
        level.m_side = SIDE;
        level.m_tiles.assign(static_cast<size_t>(SIDE) * SIDE, 0);
        // A fixed seed places the same ships on every call; for a non-negative draw, x and y each
        // fall in 2100..3499 (2100 plus 0..1399).
        GameRandom::Seed(5);
        const int span = 1400;
        for (int i = 0; i < p_ships; ++i)
        {
            const int x = 2100 + GameRandom::Next() % span;
            const int y = 2100 + GameRandom::Next() % span;
            level.m_enemies.push_back({"000", "", x, y});
        }
        return level;
    }

    MachineGun m_gun;

private:
    std::filesystem::path m_old;
    std::filesystem::path m_folder;
    TextureList m_textures;
    TextureList* m_saved = nullptr;
};

// 50 attackers against 50 targets flying circles, with and without brains.
void Brains(benchmark::State& p_state, bool p_withBrains)
{
    Scene scene;
    std::vector<std::unique_ptr<EnemyShip>> ships;
    std::vector<std::unique_ptr<EnemyShip>> targets;
    for (int i = 0; i < 50; ++i)
    {
        auto target = std::make_unique<EnemyShip>();
        target->SetSpeedLimits(0, 400, 100);
        // Targets stand in a row at y 1000, 60 apart, and each chaser starts 800 below its own
        // target.
        target->GetPhysicalDesc()->SetPosition(1000.0 + 60.0 * i, 1000.0);
        target->GetPhysicalDesc()->SetSpeed(300.0);
        // Turn rates of 40 to 89 make every target fly a circle of its own size.
        target->GetPhysicalDesc()->SetTurnRate(40.0 + i);
        auto ship = std::make_unique<EnemyShip>();
        ship->SetSpeedLimits(50, 400, 100);
        ship->SetMaxRotation(120);
        ship->GetPhysicalDesc()->SetPosition(1000.0 + 60.0 * i, 1800.0);
        if (p_withBrains)
        {
            // The target is a raw pointer owned by targets, which outlives every update.
            ship->SetBrain(std::make_unique<CombatBrain>(ship.get()));
            ship->SetBrainTarget(target.get());
        }
        ships.push_back(std::move(ship));
        targets.push_back(std::move(target));
    }
    AIBrain::SetLevel(nullptr);
    for (auto _ : p_state)
    {
        for (size_t i = 0; i < ships.size(); ++i)
        {
            // The target moves first, so its chaser aims at where it is this frame; both step 1/60
            // s.
            targets[i]->Update(1.0f / 60.0f);
            ships[i]->Update(1.0f / 60.0f);
        }
    }
}

void BM_BrainsAttackingTurningTargets(benchmark::State& p_state)
{
    Brains(p_state, true);
}
BENCHMARK(BM_BrainsAttackingTurningTargets)->Unit(benchmark::kMicrosecond);

void BM_SameShipsWithoutBrains(benchmark::State& p_state)
{
    Brains(p_state, false);
}
BENCHMARK(BM_SameShipsWithoutBrains)->Unit(benchmark::kMicrosecond);
} // namespace
