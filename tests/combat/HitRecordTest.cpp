#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <ios>
#include <memory>
#include <vector>

#include "engine/draw/PhysicalDesc.h"
#include "support/FightScene.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"
#include "world/space/Projectile.h"
#include "world/space/SectorGrid.h"
#include "world/ships/Ship.h"

// Every hit of two seeded fights, frame by frame, against the record the
// collision pass gave before it was made fast: which ship a shot hits, in
// which frame and order, and with what damage must never change. A record is
// kept as the number of hits and a hash of each hit's frame, the ship's and
// the shot's side and position (to 1/8 pixel) and the shot's kind and damage.
// (The fights' shots deal no damage, so no ship is ever worn down.) A second
// record, of the same fights with shots that deal damage, holds what each
// hit leaves of the ship: its armour and shield points after it, so that a
// change to how a ship takes damage fails it. The same fights' motion is
// recorded as well, frame by frame, against the record of the world frame
// before it was made fast: every object's position, heading, speed and turn
// rate.
namespace
{
constexpr int FRAMES = 300;
// What each shot deals in the fights that wear ships down: two shots take an
// enemy's shield and some of its armour; too few land on one duellist to
// destroy it.
constexpr int32_t WEAR_DAMAGE = 20;

// A record: a hash of the values added and two counts (hits and the
// player's hits, or ships and shots alive at the end).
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
    static int64_t Bits(double p_value)
    {
        int64_t bits = 0;
        std::memcpy(&bits, &p_value, sizeof bits);
        return bits;
    }

    uint64_t m_hash = 0xCBF29CE484222325ull;
    int m_counts[2] = {0, 0};
};

struct Case
{
    FightScene::Shape shape;
    int ships;
    int counts[2];
    uint64_t hash;
};

// Plays the fight, its shots dealing p_damage, and hands every hit, as it
// lands, to p_add with the frame it lands in; the counts are the hits and
// the player's hits.
template <typename AddHit>
HitRecord PlayHits(FightScene::Shape p_shape, int p_ships, int32_t p_damage, AddHit p_add)
{
    FightScene scene;
    std::unique_ptr<Level> level = scene.Start(p_shape, p_ships, p_damage);
    HitRecord record;
    int frame = 0;
    const Entity* player = level->GetPlayer();
    level->GetSectorGrid()->SetHitListener([&](const Entity& p_ship, const Projectile& p_shot) {
        p_add(record, frame, p_ship, p_shot);
        ++record.m_counts[0];
        if (&p_ship == player)
            ++record.m_counts[1];
    });
    for (frame = 0; frame < FRAMES; ++frame)
        FightScene::Advance(*level, 1);
    return record;
}

HitRecord RecordHits(FightScene::Shape p_shape, int p_ships)
{
    return PlayHits(
        p_shape, p_ships, 0, [](HitRecord& p_record, int p_frame, const Entity& p_ship, const Projectile& p_shot) {
            const PhysicalDesc* ship = p_ship.GetPhysicalDesc();
            const PhysicalDesc* shot = p_shot.GetPhysicalDesc();
            for (int64_t value :
                 {int64_t{p_frame}, int64_t{p_ship.GetFaction()}, HitRecord::Eighths(ship->GetX()),
                  HitRecord::Eighths(ship->GetY()), int64_t{p_shot.GetFaction()}, HitRecord::Eighths(shot->GetX()),
                  HitRecord::Eighths(shot->GetY()), int64_t{p_shot.GetType()}, int64_t{p_shot.GetDamage()}})
                p_record.Add(value);
        });
}

// Each hit's frame and ship side with the ship's armour and shield points
// after it (-1 for a target that is no ship), in the same fights with shots
// that deal damage: shields give way, then armour, and the player's armour
// runs down.
HitRecord RecordWear(FightScene::Shape p_shape, int p_ships)
{
    return PlayHits(p_shape, p_ships, WEAR_DAMAGE,
                    [](HitRecord& p_record, int p_frame, const Entity& p_ship, const Projectile&) {
                        const auto* ship = dynamic_cast<const Ship*>(&p_ship);
                        for (int64_t value : {int64_t{p_frame}, int64_t{p_ship.GetFaction()},
                                              ship != nullptr ? int64_t{ship->GetArmour()} : -1,
                                              ship != nullptr ? int64_t{ship->GetShieldPoints()} : -1})
                            p_record.Add(value);
                    });
}

// Every frame, every ship and shot in tree order: side, position, heading,
// speed and turn rate to the last bit, so that the brains' steering, the
// motion and the shots fired stay exactly as they were.
HitRecord RecordMotion(FightScene::Shape p_shape, int p_ships)
{
    FightScene scene;
    std::unique_ptr<Level> level = scene.Start(p_shape, p_ships);
    HitRecord record;
    std::vector<Entity*> objects;
    for (int frame = 0; frame < FRAMES; ++frame)
    {
        FightScene::Advance(*level, 1);
        objects.clear();
        FightScene::Collect(level->GetRoot(), Level::SHIPS, objects);
        record.m_counts[0] = static_cast<int>(objects.size());
        FightScene::Collect(level->GetRoot(), Level::PROJECTILES, objects);
        record.m_counts[1] = static_cast<int>(objects.size()) - record.m_counts[0];
        record.Add(frame);
        for (const Entity* object : objects)
        {
            const PhysicalDesc* motion = object->GetPhysicalDesc();
            for (double value :
                 {motion->GetX(), motion->GetY(), motion->GetHeading(), motion->GetSpeed(), motion->GetTurnRate()})
                record.Add(HitRecord::Bits(value));
            record.Add(object->GetFaction());
        }
    }
    return record;
}

void ExpectAsRecorded(HitRecord (*p_record)(FightScene::Shape, int), const Case (&p_cases)[2])
{
    for (const Case& c : p_cases)
    {
        const HitRecord record = p_record(c.shape, c.ships);
        const char* name = c.shape == FightScene::Shape::CROWDED ? "crowded" : "spread";
        EXPECT_EQ(record.m_counts[0], c.counts[0]) << name;
        EXPECT_EQ(record.m_counts[1], c.counts[1]) << name;
        EXPECT_EQ(record.m_hash, c.hash) << name << std::hex << " 0x" << record.m_hash;
    }
}

// Counts: the hits and the player's hits.
TEST(HitRecordTest, SeededFightsHitAsTheyAlwaysDid)
{
    const Case cases[] = {
        {FightScene::Shape::CROWDED, 300, {600, 600}, 0x65a888ea09948a94ull},
        {FightScene::Shape::SPREAD, 400, {251, 0}, 0x6138fe9a9d54cffaull},
    };
    ExpectAsRecorded(RecordHits, cases);
}

// Counts: the hits and the player's hits, in the fights with damage.
TEST(HitRecordTest, SeededFightsWearShipsDownAsTheyAlwaysDid)
{
    const Case cases[] = {
        {FightScene::Shape::CROWDED, 300, {600, 600}, 0x18c146c6800d54d3ull},
        {FightScene::Shape::SPREAD, 400, {251, 0}, 0x06f4de2ea27d35e6ull},
    };
    ExpectAsRecorded(RecordWear, cases);
}

// Counts: the ships and the shots alive after the last frame.
TEST(HitRecordTest, SeededFightsMoveAsTheyAlwaysDid)
{
    const Case cases[] = {
        {FightScene::Shape::CROWDED, 300, {301, 89}, 0x7269a11e50805770ull},
        {FightScene::Shape::SPREAD, 400, {401, 34}, 0x4fe29b2ad8eabd8eull},
    };
    ExpectAsRecorded(RecordMotion, cases);
}
} // namespace
