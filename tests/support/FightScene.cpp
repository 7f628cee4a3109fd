/*
 * Builds deterministic combat levels in a temporary working folder. The constructor switches the
 * working folder, writes a tile, a hull bitmap and an enemy file, installs its own texture list
 * and makes the player's ship; the destructor undoes these in reverse. Start writes a weapon with
 * fixed damage, plans and writes the level, loads it, arms every enemy with the shared gun, seeds
 * the brains' figures and pairs duellists when spread. Three fixed seeds cover the layout, the
 * brains' figures and the fight itself, so a repeated call replays the same fight. Collect and
 * OccupiedLeaves walk the level's quadtree and grid for inspection.
 */
#include "support/FightScene.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <string>
#include <utility>

#include "content/BmpWriter.h"
#include "content/RgbImage.h"
#include "engine/draw/PhysicalDesc.h"
#include "formats/BinaryFile.h"
#include "formats/LevelFile.h"
#include "formats/PartFiles.h"
#include "formats/GameRandom.h"
#include "world/ships/CombatBrain.h"
#include "world/ships/EnemyShip.h"
#include "world/space/Level.h"
#include "world/ships/LevelShips.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"

namespace
{
// Crowded ships are placed from 2100 up to 3499 on each axis.
constexpr int CROWD_LEFT = 2100;
constexpr int CROWD_SPAN = 1400;
// Duellists start this far apart, side by side.
constexpr int DUEL_GAP = 200;
constexpr unsigned PLAN_SEED = 5;
constexpr unsigned FIGURE_SEED = 11;
constexpr unsigned FIGHT_SEED = 17;

using Spot = std::pair<int64_t, int64_t>;

Spot SpotOf(const Entity* p_ship)
{
    // Positions are truncated to whole units, so Pair can find a partner at exactly DUEL_GAP to
    // the right.
    return {static_cast<int64_t>(p_ship->GetPhysicalDesc()->GetX()),
            static_cast<int64_t>(p_ship->GetPhysicalDesc()->GetY())};
}

LevelFile Plan(FightScene::Shape p_shape, int p_ships)
{
    LevelFile level;
    level.m_tileSet = "Art\\tile000.bmp";
    level.m_side = FightScene::SIDE;
    level.m_tiles.assign(static_cast<size_t>(FightScene::SIDE) * FightScene::SIDE, 0);
    // Seeded here so the layout is the same on every call, whatever has drawn from the sequence
    // before.
    GameRandom::Seed(PLAN_SEED);
    if (p_shape == FightScene::Shape::CROWDED)
    {
        for (int i = 0; i < p_ships; ++i)
        {
            const int x = CROWD_LEFT + GameRandom::Next() % CROWD_SPAN;
            const int y = CROWD_LEFT + GameRandom::Next() % CROWD_SPAN;
            level.m_enemies.push_back({"000", "", x, y});
        }
        return level;
    }
    // Pairs on a jittered lattice over the playable area, so that no two
    // pairs start on one spot.
    const int pairs = p_ships / 2;
    // columns is the smallest square side that fits the pairs: 10 pairs give 4 columns.
    int columns = 1;
    while (columns * columns < pairs)
        ++columns;
    const int low = 2000;
    // With 4 columns: (160 × 128 − 4000) / 4 = 4120 units per cell.
    const int cell = (FightScene::SIDE * FightScene::TILE - 2 * low) / columns;
    for (int i = 0; i < pairs; ++i)
    {
        // The x jitter leaves room for the partner: in a 4120 cell the offset is below 3870, so
        // the right ship stays at least 50 short of the next cell; max(1, …) keeps the modulus
        // nonzero for tiny cells.
        const int x = low + (i % columns) * cell + GameRandom::Next() % std::max(1, cell - DUEL_GAP - 50);
        const int y = low + (i / columns) * cell + GameRandom::Next() % std::max(1, cell - 50);
        level.m_enemies.push_back({"000", "", x, y});
        level.m_enemies.push_back({"000", "", x + DUEL_GAP, y});
    }
    return level;
}
} // namespace

FightScene::FightScene()
{
    m_old = std::filesystem::current_path();
    // Every relative path below, and those the level and enemy loads use, resolve inside the
    // temporary folder.
    std::filesystem::current_path(m_temp.Path());
    std::filesystem::create_directories("Entity");
    std::filesystem::create_directories("Art");
    BmpWriter::Write24("Art/tile000.bmp", RgbImage(TILE, TILE, Rgb{10, 10, 30}));
    BmpWriter::Write24("Art/raider.bmp", RgbImage(48, 48, Rgb{140, 40, 40}));
    WriteEnemy();
    // The global texture list is swapped for the scene's own and restored in the destructor.
    m_pSavedTextures = g_textureList;
    g_textureList = &m_textures;
    // The gun is loaded with no file here; Start reloads it with the fight's weapon.
    m_gun.Load(nullptr);
    g_player = std::make_unique<PlayerShip>(&g_mission);
    g_player->SetFaction(0);
}

FightScene::~FightScene()
{
    // The ship goes before the texture list and folder it may still use are restored.
    g_player.reset();
    g_textureList = m_pSavedTextures;
    std::filesystem::current_path(m_old);
}

void FightScene::WriteEnemy()
{
    std::string bytes;
    // Appends the p_count lowest bytes of p_value, least significant first.
    auto put = [&bytes](uint32_t p_value, int p_count) {
        for (int i = 0; i < p_count; ++i)
            bytes.push_back(static_cast<char>((p_value >> (8 * i)) & 0xFF));
    };
    const std::string image = "Art\\raider.bmp";
    // The image path is preceded by its length in one byte.
    put(static_cast<uint32_t>(image.size()), 1);
    bytes += image;
    for (uint32_t value : {120u, 420u, 220u, 150u})
        put(value, 2);
    put(0, 1);
    put(60, 4);
    put(20, 4);
    put(0, 1);
    put(1, 1);
    for (uint32_t value : {6u, 6u, 36u, 36u})
        put(value, 2);
    std::ofstream("Entity/air000.nme", std::ios::binary) << bytes;
}

std::unique_ptr<Level> FightScene::Start(Shape p_shape, int p_ships, int32_t p_damage)
{
    WeaponData gun;
    gun.minDamage = gun.maxDamage = p_damage;
    // The minimum and maximum damage are equal, so every shot deals exactly p_damage.
    WriteWeaponData(gun, "fight.wpn");
    BinaryFile gunFile;
    // Without the file the gun falls back to the same load with nullptr as the constructor.
    m_gun.Load(gunFile.Open("fight.wpn", "rb") ? &gunFile : nullptr);
    Plan(p_shape, p_ships).Write("fight.lvl");
    auto level = std::make_unique<Level>();
    level->Load("fight.lvl", nullptr, LevelShips(g_player.get()), g_mission.GetRegistry());
    // The player has the enemies' hull box and outlives every hit.
    g_player->GetPhysicalDesc()->SetBox(36, 36, 6, 6);
    // Armour is set to its largest value, so the player's ship lasts however long the fight runs.
    g_player->SetArmour(0xFFFFFFFFu, 0xFFFFFFFFu);
    std::vector<Entity*> ships;
    Collect(level->GetRoot(), Level::SHIPS, ships);
    // Only the enemies remain to be armed and paired.
    ships.erase(std::remove(ships.begin(), ships.end(), g_player.get()), ships.end());
    // Brains draw their figures from the clock; these come from a seed.
    GameRandom::Seed(FIGURE_SEED);
    for (Entity* ship : ships)
    {
        static_cast<EnemyShip*>(ship)->SetWeapon(0, &m_gun);
        if (auto* brain = dynamic_cast<CombatBrain*>(ship->GetBrain()))
        {
            // Intervals fall from 4.5 s to 7.499 s, durations from 0.5 s to 0.999 s and the third
            // figure from 50 to 165.
            const float interval = static_cast<float>(GameRandom::Next() % 3000) / 1000.0f + 4.5f;
            const float duration = static_cast<float>(GameRandom::Next() % 500) / 1000.0f + 0.5f;
            brain->SetFigures(interval, duration, 50 + GameRandom::Next() % 116);
        }
    }
    if (p_shape == Shape::SPREAD)
        Pair(ships);
    // Reseeded last, so every fight's frames start from the same point of the sequence whatever
    // the setup drew.
    GameRandom::Seed(FIGHT_SEED);
    return level;
}

// The left ship of each pair joins the player's side; each attacks the other.
void FightScene::Pair(const std::vector<Entity*>& p_ships)
{
    // Ships on one spot collapse into one entry; only spread levels are paired, where no two ships
    // share a spot.
    std::map<Spot, Entity*> bySpot;
    for (Entity* ship : p_ships)
        bySpot[SpotOf(ship)] = ship;
    for (Entity* ship : p_ships)
    {
        const Spot spot = SpotOf(ship);
        auto partner = bySpot.find({spot.first + DUEL_GAP, spot.second});
        // Ships without a partner DUEL_GAP to their right are the right-hand duellists, or
        // unpaired, and stay as they are.
        if (partner == bySpot.end())
            continue;
        ship->SetFaction(0);
        ship->SetBrainTarget(partner->second);
        partner->second->SetBrainTarget(ship);
    }
}

void FightScene::Advance(Level& p_level, int p_frames)
{
    // A fixed step of 1/60 s per frame keeps runs repeatable.
    for (int frame = 0; frame < p_frames; ++frame)
        p_level.Update(1.0f / 60.0f);
}

void FightScene::Collect(QuadNode* p_node, int32_t p_kind, std::vector<Entity*>& p_out)
{
    if (p_node == nullptr)
        return;
    // Each node's list of p_kind is walked through its next links before its four children are
    // visited, so a node's objects precede those of its subtrees.
    for (Entity* e = p_node->GetList(p_kind); e; e = static_cast<Entity*>(e->GetNext()))
        p_out.push_back(e);
    for (int i = 0; i < 4; ++i)
        Collect(p_node->GetChild(i), p_kind, p_out);
}

void FightScene::OccupiedLeaves(const Level& p_level, std::vector<QuadNode*>& p_ships,
                                std::vector<QuadNode*>& p_projectiles)
{
    const SectorGrid* grid = p_level.GetSectorGrid();
    for (int32_t i = 0; i < grid->GetCellCount(); ++i)
    {
        QuadNode* leaf = grid->GetCell(i);
        // A leaf with both ships and projectiles is listed in both outputs.
        if (leaf->GetList(Level::SHIPS) != nullptr)
            p_ships.push_back(leaf);
        if (leaf->GetList(Level::PROJECTILES) != nullptr)
            p_projectiles.push_back(leaf);
    }
}
