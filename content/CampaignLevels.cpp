#include "content/CampaignLevels.h"

#include <cstdint>
#include <filesystem>

#include "content/SeededRandom.h"
#include "leveledit/LevelFile.h"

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

const std::vector<LevelPlan>& Plans()
{
    static const std::vector<LevelPlan> PLANS = {
        {"test.lvl",
         "Art\\space000.bmp",
         40,
         11,
         {{"beacon", "beacon.bmp", 2150, 2300}, {"outpost", "station.bmp", 2900, 2750}},
         {{"000", "leader", 2500, 2060},
          {"000", "", 2700, 2250},
          {"001", "", 2950, 2150},
          {"002", "", 2600, 3000},
          {"003", "hive", 3050, 3050}},
         0},
        {"mission01.lvl",
         "Art\\nebula000.bmp",
         40,
         23,
         {{"relay", "beacon.bmp", 2600, 2600}},
         {{"000", "", 2600, 2200}, {"000", "", 2800, 2400}, {"001", "scout", 3000, 2900}},
         3},
        {"mission02.lvl",
         "Art\\asteroid000.bmp",
         80,
         37,
         {{"depot", "station.bmp", 5000, 5000}, {"", "beacon.bmp", 3000, 6000}},
         {{"003", "nest", 6500, 6500}, {"004", "warden", 5100, 4800}, {"002", "", 4000, 5200}},
         12},
        {"mission03.lvl",
         "Art\\startile000.bmp",
         40,
         41,
         {},
         {{"004", "flagship", 2900, 2900}, {"001", "", 2500, 2800}, {"001", "", 2800, 2500}},
         4},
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
    for (int i = 0; i < p_plan.fighters; ++i)
    {
        const int x = MARGIN + 400 + static_cast<int>(random.NextU32() % static_cast<uint32_t>(span));
        const int y = MARGIN + 400 + static_cast<int>(random.NextU32() % static_cast<uint32_t>(span));
        level.m_enemies.push_back({i % 3 == 2 ? "001" : "000", "", x, y});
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
