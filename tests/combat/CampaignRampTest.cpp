#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/draw/TextureList.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShopData.h"
#include "support/CampaignState.h"
#include "world/space/AIBrain.h"
#include "world/ships/CombatBrain.h"
#include "world/parts/Engine.h"
#include "world/ships/EnemyShip.h"
#include "world/hud/HudMessage.h"
#include "world/parts/Hull.h"
#include "world/space/Level.h"
#include "world/ships/LevelShips.h"
#include "world/campaign/Mission.h"
#include "world/parts/Part.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/PlayerShip.h"
#include "world/space/QuadNode.h"
#include "world/hud/Radar.h"
#include "world/space/SectorGrid.h"
#include "world/parts/ShieldGenerator.h"

namespace
{
// What a new player can do, and what the screen tells them.
constexpr double SHOTS_PER_SECOND = 5.0;
constexpr double READING_SECONDS = 8.0;
// The default radar factor of every entity, and how far the radar shows.
constexpr int32_t RADAR_FACTOR = 5;
const double RADAR_REACH = Radar::Scale(RADAR_FACTOR) * Radar::RIM;
constexpr double BRAIN_REACH = CombatBrain::RANGE;

// The missions a new pilot flies in a starter ship, with at most the one
// upgrade the money after the first mission buys.
const std::set<std::string> EARLY = {"Training", "Patrol", "Ambush", "Duel1", "Duel2"};
// The missions whose pay must buy a new pilot a real upgrade in the shop
// of the mission after.
const std::set<std::string> FIRST_PAY = {"Training", "Patrol", "Duel1"};

struct Point
{
    double x;
    double y;
};

double Distance(Point p_a, Point p_b)
{
    return std::hypot(p_a.x - p_b.x, p_a.y - p_b.y);
}

// Before the first frame a ship has not worked out its centre yet.
Point Centre(const Entity& p_entity)
{
    return {p_entity.GetX() + p_entity.GetWidth() / 2.0, p_entity.GetY() + p_entity.GetHeight() / 2.0};
}

// The generated campaigns, mission by mission, as the game reads them and a
// new pilot meets them: the player fitted as a recruit is, every level
// loaded without a window.
class CampaignRampTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_old = std::filesystem::current_path();
        std::filesystem::current_path(ZEP_DATA_DIR);
        m_saved = g_textureList;
        g_textureList = &m_textures;
        g_partCatalog = std::make_unique<PartCatalog>();
        g_player = std::make_unique<PlayerShip>(&g_mission);
        g_player->LoadProfile("Saves\\nobody-yet.sav");
    }

    void TearDown() override
    {
        CampaignState::Reset();
        g_partCatalog.reset();
        g_textureList = m_saved;
        std::filesystem::current_path(m_old);
    }

    // Calls p_check with every mission of both campaigns made current in
    // g_mission and its level loaded; p_next names the mission after.
    template <typename CHECK>
    void ForEveryMission(CHECK p_check)
    {
        for (const char* campaign : {"campaign\\zephrane.ini", "multiplayer\\multiplayer.ini"})
        {
            g_mission.SetFile(campaign);
            for (int missions = 0; missions < 20; ++missions)
            {
                const std::string name = g_mission.GetMissionName();
                SCOPED_TRACE(name);
                Level level;
                ASSERT_TRUE(level.Load(g_mission.GetLevelFile().c_str(), nullptr, LevelShips(g_player.get()),
                                       g_mission.GetRegistry()));
                ASSERT_EQ(g_mission.GetWinConditions().size(), 1u);
                const std::string next = *g_mission.GetWinConditions().front().m_tail;
                p_check(name, level, next);
                if (next == Mission::END_GAME)
                    break;
                g_mission.LoadMission(next.c_str());
            }
        }
    }

    // Every armed hostile ship of the level (the carrier and the training
    // drone carry no gun).
    static std::vector<const EnemyShip*> Fighters(const Level& p_level)
    {
        std::vector<const EnemyShip*> fighters;
        const SectorGrid* grid = p_level.GetSectorGrid();
        for (int32_t cell = 0; cell < grid->GetCellCount(); ++cell)
            for (Entity* ship = grid->GetCell(cell)->GetList(Level::SHIPS); ship != nullptr;
                 ship = static_cast<Entity*>(ship->GetNext()))
            {
                const auto* enemy = dynamic_cast<const EnemyShip*>(ship);
                if (enemy != nullptr && enemy != g_player.get() && enemy->GetWeapon(0) != nullptr)
                    fighters.push_back(enemy);
            }
        return fighters;
    }

    // Where the mission sends the pilot: the objects its objectives ask the
    // player to touch, or the start when it names none.
    static std::vector<Point> Destinations()
    {
        std::vector<Point> points;
        for (const MissionCondition& objective : g_mission.GetObjectives())
            if (objective.m_kind == MissionCondition::TOUCHING)
                for (const MissionArgument* name : {&objective.m_first, &objective.m_second})
                    if (name->m_text != "player" && g_mission.Lookup(name->m_text) != nullptr)
                        points.push_back(Centre(*g_mission.Lookup(name->m_text)));
        if (points.empty())
            points.push_back(Centre(*g_player));
        return points;
    }

    // Every action line of the mission's objectives.
    static std::vector<std::string> ActionLines()
    {
        std::vector<std::string> lines;
        for (const MissionCondition& objective : g_mission.GetObjectives())
            if (objective.m_tail)
                for (const std::string& line : g_mission.ReadActions(objective.m_tail->c_str()))
                    lines.push_back(line);
        return lines;
    }

    // The cheapest part of the shop that beats the new pilot's of its kind:
    // a shield that holds more, a hull with more armour that turns no
    // slower, an engine that flies faster.
    static int32_t CheapestUpgrade(const std::string& p_shopFile)
    {
        ShopData shop;
        EXPECT_TRUE(shop.Load(p_shopFile.c_str())) << p_shopFile;
        const Hull& hull = *g_player->GetHull();
        const Engine& engine = *g_player->GetEngine();
        const ShieldGenerator& shield = *g_player->GetShield();
        int32_t cheapest = INT32_MAX;
        for (int kind : {Part::HULL, Part::ENGINE, Part::SHIELD_GENERATOR})
            for (const std::string& name : shop.GetNames(kind))
            {
                const Part* part = g_partCatalog->Find(name.c_str(), kind);
                EXPECT_NE(part, nullptr) << name;
                if (part == nullptr)
                    continue;
                bool better = false;
                if (kind == Part::HULL)
                {
                    const HullData& data = static_cast<const Hull*>(part)->GetData();
                    better = data.armour > hull.GetData().armour && data.maxRotation >= hull.GetData().maxRotation;
                }
                else if (kind == Part::ENGINE)
                    better = static_cast<const Engine*>(part)->GetData().maxSpeed > engine.GetData().maxSpeed;
                else
                    better = static_cast<const ShieldGenerator*>(part)->GetData().strength > shield.GetData().strength;
                if (better && part->GetPrice() < cheapest)
                    cheapest = part->GetPrice();
            }
        return cheapest;
    }

    TextureList m_textures;
    TextureList* m_saved = nullptr;
    std::filesystem::path m_old;
};

// An objective that starts hidden must be switched on with a text, a timer
// is the only objective the list leaves out, and every message stays,
// fully lit, long enough to be read after it has been typed.
TEST_F(CampaignRampTest, EveryObjectiveAndMessageCanBeRead)
{
    ForEveryMission([](const std::string&, const Level&, const std::string&) {
        std::set<int32_t> listed;
        for (const auto& text : g_mission.GetObjectiveTexts())
            listed.insert(text.first);
        std::set<int32_t> activated;
        for (const std::string& line : ActionLines())
        {
            char word[16] = {};
            int id = 0;
            float stay = 0.0f;
            int used = 0;
            if (std::sscanf(line.c_str(), "activate %d %n", &id, &used) == 1)
            {
                EXPECT_LT(static_cast<size_t>(used), line.size()) << "no text: " << line;
                activated.insert(id);
            }
            else if (std::sscanf(line.c_str(), "%15s %f", word, &stay) == 2 && std::string(word) == "message")
            {
                EXPECT_GE(stay * (1.0f - HudMessage::FADE_SHARE), READING_SECONDS) << line;
            }
        }
        for (const MissionCondition& objective : g_mission.GetObjectives())
        {
            SCOPED_TRACE(objective.m_id);
            if (!objective.m_active)
            {
                EXPECT_TRUE(activated.count(objective.m_id)) << "never switched on with a text";
            }
            else if (!listed.count(objective.m_id))
            {
                EXPECT_EQ(objective.m_kind, MissionCondition::TIME_PASSED) << "a task the pilot is not told";
            }
        }
    });
}

// Whatever the mission asks to destroy, the radar shows from where the
// mission sends the pilot, or from a ship destroyed before it; early on no
// fighter waits within its brain's reach of where the pilot is sent nor of
// another fighter, so fights come one at a time and when the pilot chooses.
TEST_F(CampaignRampTest, TargetsAreInRadarReachAndEarlyFightsComeOneAtATime)
{
    ForEveryMission([](const std::string& p_name, const Level& p_level, const std::string&) {
        const std::vector<const EnemyShip*> fighters = Fighters(p_level);
        std::vector<Point> seen = Destinations();
        // Grow what the radar shows ship by ship, as the pilot hunts.
        std::vector<bool> found(fighters.size(), false);
        for (bool grew = true; grew;)
        {
            grew = false;
            for (size_t i = 0; i < fighters.size(); ++i)
                for (size_t k = 0; !found[i] && k < seen.size(); ++k)
                    if (Distance(Centre(*fighters[i]), seen[k]) <= RADAR_REACH)
                    {
                        found[i] = grew = true;
                        seen.push_back(Centre(*fighters[i]));
                    }
        }
        for (const MissionCondition& objective : g_mission.GetObjectives())
            for (size_t i = 0; i < fighters.size(); ++i)
            {
                const bool named = objective.m_kind == MissionCondition::DEAD &&
                                   g_mission.Lookup(objective.m_first.m_text) == fighters[i];
                if (named || objective.m_kind == MissionCondition::KILLED)
                {
                    EXPECT_TRUE(found[i])
                        << "beyond the radar: a fighter at " << fighters[i]->GetX() << ", " << fighters[i]->GetY();
                }
            }
        if (!EARLY.count(p_name))
            return;
        for (const Point& point : Destinations())
            for (const EnemyShip* fighter : fighters)
                EXPECT_GT(Distance(Centre(*fighter), point), BRAIN_REACH)
                    << "a fighter waits at " << fighter->GetX() << ", " << fighter->GetY();
        for (size_t i = 0; i < fighters.size(); ++i)
            for (size_t k = i + 1; k < fighters.size(); ++k)
                EXPECT_GT(Distance(Centre(*fighters[i]), Centre(*fighters[k])), BRAIN_REACH)
                    << "two fighters together at " << fighters[i]->GetX() << ", " << fighters[i]->GetY();
    });
}

// Every mission with a fight in it brings the fight to the pilot: a
// fighter's reach covers a place the mission sends the pilot (what it asks
// the pilot to touch or destroy, or the start when it asks for neither), or
// a carrier launches its wing toward the pilot from the first frame on.
TEST_F(CampaignRampTest, EveryFightReachesWhereTheMissionSendsThePilot)
{
    ForEveryMission([](const std::string&, Level& p_level, const std::string&) {
        const std::vector<const EnemyShip*> fighters = Fighters(p_level);
        std::vector<Point> sent = Destinations();
        for (const MissionCondition& objective : g_mission.GetObjectives())
            for (const EnemyShip* fighter : fighters)
                if (objective.m_kind == MissionCondition::KILLED ||
                    (objective.m_kind == MissionCondition::DEAD &&
                     g_mission.Lookup(objective.m_first.m_text) == fighter))
                    sent.push_back(Centre(*fighter));
        auto reaches = [&sent](const EnemyShip& p_ship, double p_reach) {
            for (const Point& point : sent)
                if (Distance(Centre(p_ship), point) <= p_reach)
                    return true;
            return false;
        };
        bool met = false;
        for (const EnemyShip* fighter : fighters)
            met = met || reaches(*fighter, BRAIN_REACH);
        // The wings a carrier launches in the first frame, and the reach of
        // their brains.
        p_level.Update(1.0f / 60.0f);
        bool carrier = false;
        for (const EnemyShip* ship : Fighters(p_level))
            if (std::find(fighters.begin(), fighters.end(), ship) == fighters.end())
            {
                carrier = true;
                const AIBrain* brain = ship->GetBrain();
                met = met || (brain != nullptr && reaches(*ship, brain->GetRange()));
            }
        if (fighters.empty() && !carrier)
            return;
        EXPECT_TRUE(met) << "no fighter reaches where the mission sends the pilot, and no wing is sent there";
    });
}

// The first fights are ones a starter ship can turn into and outlast: no
// fighter met early is faster, quicker to speed up or to turn, or harder to
// wear down than the starter ship.
TEST_F(CampaignRampTest, EarlyFightersAreNoMatchForTheStarterShip)
{
    const PlayerShip& player = *g_player;
    ASSERT_GT(player.GetMaxSpeed(), 0);
    ASSERT_GT(player.GetMaxRotation(), 0);
    ForEveryMission([&](const std::string& p_name, const Level& p_level, const std::string&) {
        if (!EARLY.count(p_name))
            return;
        for (const EnemyShip* fighter : Fighters(p_level))
        {
            SCOPED_TRACE(testing::Message() << "fighter at " << fighter->GetX() << ", " << fighter->GetY());
            EXPECT_LE(fighter->GetMaxSpeed(), player.GetMaxSpeed());
            EXPECT_LE(fighter->GetMaxAcceleration(), player.GetMaxAcceleration());
            EXPECT_LE(fighter->GetMaxRotation(), player.GetMaxRotation());
            EXPECT_LT(fighter->GetArmour() + fighter->GetShieldPoints(), player.GetArmour() + player.GetShieldPoints());
        }
    });
}

// A new pilot's bullets last a timed mission tapped at five shots a
// second, and the pay of the first missions buys a part that beats the
// starter's in the next mission's shop, with a bullet pack's price to spare.
TEST_F(CampaignRampTest, AmmunitionLastsAndTheFirstPayBuysAnUpgrade)
{
    const double bullets = g_player->GetBullets();
    ForEveryMission([&](const std::string& p_name, const Level&, const std::string& p_next) {
        double seconds = 0.0;
        for (const Mission::ConditionList* list : {&g_mission.GetWinConditions(), &g_mission.GetLoseConditions()})
            for (const MissionCondition& condition : *list)
                if (condition.m_kind == MissionCondition::TIME_PASSED)
                    seconds = std::max(seconds, condition.m_first.m_type == MissionArgument::REAL
                                                    ? static_cast<double>(condition.m_first.m_real)
                                                    : static_cast<double>(condition.m_first.m_integer));
        EXPECT_LE(seconds * SHOTS_PER_SECOND, bullets) << "the bullets run out before " << seconds << " s";
        if (!FIRST_PAY.count(p_name))
            return;
        int32_t pay = 0;
        for (const std::string& line : ActionLines())
        {
            int amount = 0;
            if (std::sscanf(line.c_str(), "money %d", &amount) == 1)
                pay += amount;
        }
        Mission next(g_mission.GetCampaignFile().c_str());
        next.LoadMission(p_next.c_str());
        // A pilot who keeps the price of a bullet pack back still buys it.
        EXPECT_GE(pay, CheapestUpgrade(next.GetShopFile()) + PartsForSalePanel::PACK_PRICE)
            << "nothing but ammunition to buy in " << p_next;
    });
}
} // namespace
