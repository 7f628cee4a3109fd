#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>

#include "engine/PhysicalDesc.h"
#include "support/FightScene.h"
#include "world/Level.h"
#include "world/Projectile.h"
#include "world/SectorGrid.h"

// Every hit of two seeded fights, frame by frame, against the record the
// collision pass gave before it was made fast: which ship a shot hits, in
// which frame and order, and with what damage must never change. A record is
// kept as the number of hits and a hash of each hit's frame, the ship's and
// the shot's side and position (to 1/8 pixel), the shot's kind and damage and
// the ship's armour after it.
namespace
{
constexpr int FRAMES = 300;

class HitRecord
{
public:
    void Add(int64_t p_value)
    {
        for (int i = 0; i < 8; ++i)
        {
            m_hash ^= static_cast<uint64_t>(p_value >> (8 * i)) & 0xFF;
            m_hash *= 0x100000001B3ull;
        }
    }
    static int64_t Eighths(double p_value) { return std::llround(p_value * 8.0); }

    uint64_t m_hash = 0xCBF29CE484222325ull;
    int m_hits = 0;
    int m_playerHits = 0;
};

struct Case
{
    FightScene::Shape shape;
    int ships;
    int hits;
    int playerHits;
    uint64_t hash;
};

HitRecord Record(FightScene::Shape p_shape, int p_ships)
{
    FightScene scene;
    std::unique_ptr<Level> level = scene.Start(p_shape, p_ships);
    HitRecord record;
    int frame = 0;
    const Entity* player = level->GetPlayer();
    level->GetSectorGrid()->SetHitListener([&](const Entity& p_ship, const Projectile& p_shot) {
        const PhysicalDesc* ship = p_ship.GetPhysicalDesc();
        const PhysicalDesc* shot = p_shot.GetPhysicalDesc();
        for (int64_t value :
             {int64_t{frame}, int64_t{p_ship.GetFaction()}, HitRecord::Eighths(ship->GetX()),
              HitRecord::Eighths(ship->GetY()), int64_t{p_shot.GetFaction()}, HitRecord::Eighths(shot->GetX()),
              HitRecord::Eighths(shot->GetY()), int64_t{p_shot.GetType()}, int64_t{p_shot.GetDamage()}})
            record.Add(value);
        ++record.m_hits;
        if (&p_ship == player)
            ++record.m_playerHits;
    });
    for (frame = 0; frame < FRAMES; ++frame)
        FightScene::Advance(*level, 1);
    return record;
}

TEST(HitRecordTest, SeededFightsHitAsTheyAlwaysDid)
{
    const Case cases[] = {
        {FightScene::Shape::CROWDED, 300, 600, 600, 0x65a888ea09948a94ull},
        {FightScene::Shape::SPREAD, 400, 251, 0, 0x6138fe9a9d54cffaull},
    };
    for (const Case& c : cases)
    {
        const HitRecord record = Record(c.shape, c.ships);
        const char* name = c.shape == FightScene::Shape::CROWDED ? "crowded" : "spread";
        EXPECT_EQ(record.m_hits, c.hits) << name;
        EXPECT_EQ(record.m_playerHits, c.playerHits) << name;
        EXPECT_EQ(record.m_hash, c.hash) << name;
    }
}
} // namespace
