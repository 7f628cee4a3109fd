#include "content/CampaignLevels.h"

#include <cmath>
#include <cstdint>
#include <filesystem>

#include "content/SeededRandom.h"
#include "formats/LevelFile.h"

namespace
{
constexpr int TILE = 128;
// The playable area starts 15 tiles in; the player starts 100 units inside.
constexpr int MARGIN = 15 * TILE;

struct Placed
{
    const char* digits;
    const char* name;
    int x;
    int y;
};

struct LevelPlan
{
    const char* file;
    const char* tileSet;
    int side;
    uint64_t seed;
    std::vector<LevelFile::Entity> entities;
    std::vector<Placed> enemies;
    // Extra fighters scattered over the play area.
    int fighters;
};

// Enemies wait at least this far from the start: beyond the reach of their
// brains (2000 units), so a pilot who has just arrived gets time to look
// around, and each group is met on its own.
constexpr int START = MARGIN + 100;
constexpr int SAFE_DISTANCE = 2800;

// The missions grow harder in this order: three raiders met one at a time;
// a flotilla of five; a carrier's wings to outlast; the raid leader's heavy
// gunship at its base. Lasers and missiles, which burn through any hull a
// pilot can buy by then, stay out of the campaign.
//
// Where a mission sends the pilot (a beacon to touch), what is to be hunted
// next lies within the radar's reach of it (3000 units) yet beyond the
// brains' reach (2000), so the pilot sees it coming and chooses when the
// fight starts. Ships to be destroyed one after the other lie within radar
// reach of the one before and beyond brain reach of each other: they are
// met one at a time. The first beacon lies within the radar's reach of the
// start, where the radar shows it as a placed object, not as a dot on its
// rim that could as well be a ship.
//
// A carrier sends its wings after the pilot wherever it flies, one every 10
// to 24 seconds, so its distance sets when they arrive: the hold-out's
// carrier waits in the far corner, and its first fighters reach the start
// about a minute in; the raid leader's base lies in a field of the largest
// side, whose far corner keeps the hive's wings a minute and a half from
// the flagship: a pilot who cannot finish the flagship by then meets a
// growing wing, and the fight ends either way.
const std::vector<LevelPlan>& Plans()
{
    static const std::vector<LevelPlan> PLANS = {
        {"test.lvl",
         "Art\\space000.bmp",
         160,
         11,
         {{"beacon", "beacon.bmp", 3900, 3900}, {"outpost", "station.bmp", 6900, 7000}},
         {{"002", "leader", 6000, 6000},
          {"000", "", 3600, 6600},
          {"003", "hive", 18300, 18300}},
         0},
        {"mission01.lvl",
         "Art\\nebula000.bmp",
         80,
         23,
         {{"relay", "beacon.bmp", 4300, 4300}},
         {{"000", "", 6300, 2400}, {"000", "scout", 6700, 5800}, {"000", "", 2400, 6300}},
         0},
        {"mission02.lvl",
         "Art\\asteroid000.bmp",
         80,
         37,
         {{"depot", "station.bmp", 5000, 5000}, {"", "beacon.bmp", 3000, 6000}},
         {{"003", "nest", 8200, 8200},
          {"002", "warden", 7600, 4200},
          {"000", "", 7800, 5800},
          {"000", "", 6000, 7800},
          {"000", "", 4200, 7900}},
         0},
        {"mission03.lvl",
         "Art\\startile000.bmp",
         80,
         41,
         {},
         {{"000", "", 4600, 2200},
          {"000", "", 2200, 4600},
          {"000", "", 7000, 3400},
          {"000", "", 3400, 7000},
          {"000", "flagship", 5600, 5600}},
         0},
    };
    return PLANS;
}

LevelFile Build(const LevelPlan& p_plan)
{
    SeededRandom random(p_plan.seed);
    LevelFile level;
    level.m_tileSet = p_plan.tileSet;
    level.m_side = p_plan.side;
    level.m_tiles.resize(static_cast<size_t>(p_plan.side) * p_plan.side);
    const bool stars = std::string(p_plan.tileSet) == "Art\\startile000.bmp";
    for (uint16_t& tile : level.m_tiles)
    {
        // Mostly the plain background, with features here and there.
        const uint32_t roll = random.NextU32() % 100;
        tile = stars || roll < 70 ? 0 : static_cast<uint16_t>(1 + random.NextU32() % 15);
    }
    level.m_entities = p_plan.entities;
    for (const Placed& placed : p_plan.enemies)
        level.m_enemies.push_back({placed.digits, placed.name, placed.x, placed.y});
    const int span = p_plan.side * TILE - 2 * MARGIN - 400;
    for (int i = 0; i < p_plan.fighters;)
    {
        const int x = MARGIN + 400 + static_cast<int>(random.NextU32() % static_cast<uint32_t>(span));
        const int y = MARGIN + 400 + static_cast<int>(random.NextU32() % static_cast<uint32_t>(span));
        if (std::hypot(x - START, y - START) < SAFE_DISTANCE)
            continue;
        level.m_enemies.push_back({"000", "", x, y});
        ++i;
    }
    return level;
}
} // namespace

bool CampaignLevels::WriteAll(const std::string& p_root, std::vector<std::string>& p_errors)
{
    bool ok = true;
    for (const LevelPlan& plan : Plans())
    {
        const std::string path = (std::filesystem::path(p_root) / "Campaign" / plan.file).string();
        if (!Build(plan).Write(path.c_str()))
        {
            p_errors.push_back("cannot write " + path);
            ok = false;
        }
    }
    return ok;
}

std::vector<std::string> CampaignLevels::Files()
{
    std::vector<std::string> files;
    for (const LevelPlan& plan : Plans())
        files.push_back(std::string("Campaign/") + plan.file);
    return files;
}
