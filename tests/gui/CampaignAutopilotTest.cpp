#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <deque>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/GameWiring.h"
#include "engine/Application.h"
#include "engine/Cursor.h"
#include "engine/PhysicalDesc.h"
#include "engine/button.h"
#include "engine/pregamemenu.h"
#include "frontend/MainMenu.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShopData.h"
#include "frontend/ShopScreen.h"
#include "support/CampaignState.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/ShopHand.h"
#include "support/SwitchingMode.h"
#include "support/TestShop.h"
#include "world/BriefingMode.h"
#include "world/Hull.h"
#include "world/Level.h"
#include "world/Mission.h"
#include "world/ObjectivesWindow.h"
#include "world/MissionMode.h"
#include "world/Part.h"
#include "world/PartCatalog.h"
#include "world/PilotProfile.h"
#include "world/PlayState.h"
#include "world/PlayerShip.h"
#include "world/QuadNode.h"
#include "world/SectorGrid.h"
#include "world/ShieldGenerator.h"
#include "world/Ship.h"

namespace
{
namespace fs = std::filesystem;

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ZEP_AUTOPILOT_SANITIZED
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(ZEP_AUTOPILOT_SANITIZED)
constexpr bool SANITIZED = true;
#else
constexpr bool SANITIZED = false;
#endif

constexpr int MENUS = Mode::CODE_MENUS;
constexpr int BRIEFING = Mode::CODE_BRIEFING;
constexpr int MISSION = Mode::CODE_MISSION;
constexpr int CREDITS = 255;

// The default bindings (no ./config.ini) of the actions a pilot uses.
constexpr SDL_Scancode SHOOT_FORWARD = SDL_SCANCODE_W;
constexpr SDL_Scancode ACCELERATE = SDL_SCANCODE_KP_8;
constexpr SDL_Scancode DECELERATE = SDL_SCANCODE_KP_5;
constexpr SDL_Scancode ROTATE_LEFT = SDL_SCANCODE_KP_7;
constexpr SDL_Scancode ROTATE_RIGHT = SDL_SCANCODE_KP_9;

// What a player's hands can do: this many key changes in any second.
constexpr int KEY_CHANGES_PER_SECOND = 10;
// The pilot looks at the screen and the radar this often (frames).
constexpr int LOOK_EVERY = 3;
// What the radar shows at its true distance; beyond, a blip on its rim
// gives the direction only.
constexpr double RADAR_RANGE = 3000.0;
constexpr double TOUCH = 40.0;
// Ships this close come for the pilot; they are fought even while holding out.
constexpr double CLOSE_RANGE = 1500.0;
constexpr int TRIES = 3;
// A mission that runs this long (game seconds) is given up as a try.
constexpr double GIVE_UP_SECONDS = 600.0;
constexpr double PI = 3.14159265358979;

// The shop's "Done" and the point below it a click lands on.
constexpr int DONE_X = 856;
constexpr int DONE_Y = 686;

// One mission as the log shows it.
struct Flown
{
    std::string mission;
    int tries = 0;
    double seconds = 0.0;
    int32_t money = 0;
    bool won = false;
    int pilot = 0;
};

// A pilot who plays the generated campaigns from a new recruit to the end,
// in the real application on a scripted clock, with nothing but what a
// player has: the default key bindings, at most ten key changes a second,
// the mouse in the shop, and what the screen and the radar show (ships and
// objects with their direction, at their distance within the radar's
// range). It never touches the game's state.
//
// No test here reads pixels, so frames are not drawn while a mission is
// flown: no rule of the world depends on drawing (what the quadtree, the
// camera and a hull's animation work out while drawing only chooses what is
// drawn). The one thing a drawn frame changes is the shared random sequence,
// from which the level's border takes its colour steps: without frames the
// fights roll other numbers by the same rules. The shop and the menus are
// drawn, since their drag and drop places labels as it draws them.
//
// Not in the sanitizer build: there the game runs several times slower, and
// the campaigns' half hour of game time would take a large share of the test
// run's budget, while the code it drives (mission play, the shop, the world)
// runs under the sanitizers in the mission-play, walk-through and shop tests.
class CampaignAutopilot : public ScratchFolder, protected ShopHand
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        fs::copy(ZEP_DATA_DIR, ".", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        ASSERT_FALSE(fs::exists("config.ini"));
        g_mission.SetFile("campaign\\zephrane.ini");
        GameWiring::Install();
        m_harness = std::make_unique<GuiHarness>();
        m_harness->SetModeFactory([this](int p_code) -> Mode* {
            m_codes.push_back(p_code);
            if (p_code == Mode::CODE_LOGOS)
                return new SwitchingMode(BRIEFING);
            return GameWiring::CreateMode(p_code);
        });
        ASSERT_TRUE(m_harness->Start());
        ASSERT_NE(g_player, nullptr);
    }

    void TearDown() override
    {
        if (m_harness)
            m_harness->Stop();
        m_harness.reset();
        GameWiring::Uninstall();
        CampaignState::Reset();
        ScratchFolder::TearDown();
    }

    // A recruit, made as the menus make one.
    static void Recruit(const char* p_file, const char* p_name)
    {
        fs::create_directories("Saves");
        fs::create_directories("multiplayer");
        PilotProfile pilot(p_file);
        pilot.SetPilotName(p_name);
        ASSERT_TRUE(pilot.Save(nullptr));
    }

    int Code() const { return m_codes.empty() ? -1 : m_codes.back(); }
    MissionMode* Mission() { return dynamic_cast<MissionMode*>(m_harness->App().GetMode()); }
    BriefingMode* Briefing() { return dynamic_cast<BriefingMode*>(m_harness->App().GetMode()); }

    void Pass(int p_count = 1)
    {
        m_harness->RunPasses(p_count);
        m_clock += p_count * GuiHarness::FRAME_SECONDS;
    }

    // The mouse
    void Settle() { Pass(2); }

    void MoveTo(int p_x, int p_y) override
    {
        // Into the corner first, where the screen stops the cursor; then
        // across at the cursor's two units per count.
        m_harness->MouseMove(-4000, -4000);
        Settle();
        const int x = p_x + p_x % 2;
        const int y = p_y + p_y % 2;
        m_harness->MouseMove(x / 2, y / 2);
        Settle();
    }

    void LeftButton(bool p_down) override
    {
        m_harness->MouseButton(SDL_BUTTON_LEFT, p_down);
        Settle();
    }

    void Drag(int p_fromX, int p_fromY, int p_toX, int p_toY) override
    {
        MoveTo(p_fromX, p_fromY);
        LeftButton(true);
        m_harness->MouseMove((p_toX - p_fromX) / 4, (p_toY - p_fromY) / 4);
        Settle();
        MoveTo(p_toX, p_toY);
        LeftButton(false);
    }

    ShopScreen& Screen() override
    {
        auto* shop = Briefing() != nullptr ? dynamic_cast<ShopScreen*>(Briefing()->GetShopView()) : nullptr;
        if (shop == nullptr)
            throw std::logic_error("the shop is not open");
        return *shop;
    }

    // The keys
    // Changes one key if the hands have a change left this second.
    bool Change(SDL_Scancode p_key, bool p_down)
    {
        while (!m_changes.empty() && m_changes.front() <= m_clock - 1.0 + 1e-9)
            m_changes.pop_front();
        if (static_cast<int>(m_changes.size()) >= KEY_CHANGES_PER_SECOND)
            return false;
        m_changes.push_back(m_clock);
        if (p_down)
            m_harness->KeyDown(p_key);
        else
            m_harness->KeyUp(p_key);
        Down(p_key) = p_down;
        return true;
    }

    bool& Down(SDL_Scancode p_key)
    {
        switch (p_key)
        {
        case SHOOT_FORWARD:
            return m_down[0];
        case ACCELERATE:
            return m_down[1];
        case DECELERATE:
            return m_down[2];
        case ROTATE_LEFT:
            return m_down[3];
        default:
            return m_down[4];
        }
    }

    // Brings a key to the state wanted; true when a change was made.
    bool Want(SDL_Scancode p_key, bool p_down) { return Down(p_key) != p_down && Change(p_key, p_down); }

    void LetGoOfEverything()
    {
        for (SDL_Scancode key : {SHOOT_FORWARD, ACCELERATE, DECELERATE, ROTATE_LEFT, ROTATE_RIGHT})
            if (Down(key))
            {
                m_harness->KeyUp(key);
                Down(key) = false;
            }
    }

    // What the pilot sees
    struct Blip
    {
        double x = 0.0;
        double y = 0.0;
        double vx = 0.0;
        double vy = 0.0;
        double distance = 0.0;
        bool moving = false;
    };

    // The hostile ships and the placed objects of the radar, the nearest
    // first within each kind.
    void Look(std::vector<Blip>& p_ships, std::vector<Blip>& p_objects)
    {
        const Level* level = Mission()->GetLevel();
        const SectorGrid* grid = level != nullptr ? level->GetSectorGrid() : nullptr;
        const double px = g_player->GetCenterX();
        const double py = g_player->GetCenterY();
        for (int32_t cell = 0; grid != nullptr && cell < grid->GetCellCount(); ++cell)
            for (int kind : {Level::SHIPS, Level::STATICS})
                for (Entity* object = grid->GetCell(cell)->GetList(kind); object != nullptr;
                     object = static_cast<Entity*>(object->GetNext()))
                {
                    if (object == g_player.get() || object->IsDead() || (kind == Level::SHIPS && !object->IsHostile()))
                        continue;
                    if (kind == Level::SHIPS && dynamic_cast<Ship*>(object) == nullptr)
                        continue;
                    Blip blip;
                    // A placed object is drawn from its corner.
                    const bool ship = kind == Level::SHIPS;
                    blip.x = ship ? object->GetCenterX() : object->GetX() + object->GetWidth() / 2.0;
                    blip.y = ship ? object->GetCenterY() : object->GetY() + object->GetHeight() / 2.0;
                    blip.distance = std::hypot(blip.x - px, blip.y - py);
                    const PhysicalDesc* motion = object->GetPhysicalDesc();
                    blip.moving = motion != nullptr && std::fabs(motion->GetSpeed()) > 1.0;
                    if (blip.distance <= RADAR_RANGE && motion != nullptr)
                    {
                        blip.vx = motion->GetVelocity().m_x;
                        blip.vy = motion->GetVelocity().m_y;
                    }
                    (kind == Level::SHIPS ? p_ships : p_objects).push_back(blip);
                }
        auto nearest = [](const Blip& p_a, const Blip& p_b) { return p_a.distance < p_b.distance; };
        std::sort(p_ships.begin(), p_ships.end(), nearest);
        std::sort(p_objects.begin(), p_objects.end(), nearest);
    }

    bool Visited(const Blip& p_object) const
    {
        for (const auto& [x, y] : m_visited)
            if (std::hypot(x - p_object.x, y - p_object.y) < 1.0)
                return true;
        return false;
    }

    // Whether the objectives on screen ask only to stay alive.
    bool HoldingOut()
    {
        for (const auto& entry : Mission()->GetObjectivesWindow()->GetEntries())
            if (!entry->m_done && entry->m_text.GetNumLines() > 0 && entry->m_text.GetLine(0).rfind("Survive", 0) == 0)
                return true;
        return false;
    }

    // One look and at most one key change: fight the nearest ship the radar
    // shows, else fly onto the next beacon or station, else go after the
    // nearest blip on the rim. A pilot told to survive stays where it is and
    // fights only what comes close.
    void Fly()
    {
        std::vector<Blip> ships;
        std::vector<Blip> objects;
        Look(ships, objects);
        const double px = g_player->GetCenterX();
        const double py = g_player->GetCenterY();
        for (const Blip& object : objects)
            if (object.distance < TOUCH && !Visited(object))
                m_visited.emplace_back(object.x, object.y);

        const bool holding = HoldingOut();
        const Blip* target = nullptr;
        bool fight = false;
        for (const Blip& ship : ships)
            if (ship.distance <= (holding ? CLOSE_RANGE : RADAR_RANGE) && ship.moving)
            {
                target = &ship;
                fight = true;
                break;
            }
        if (target == nullptr && !holding)
            for (const Blip& object : objects)
                if (!Visited(object))
                {
                    target = &object;
                    break;
                }
        if (target == nullptr && !holding && !ships.empty())
        {
            target = &ships.front();
            fight = true;
        }
        if (target == nullptr)
        {
            Want(SHOOT_FORWARD, false) || Want(ROTATE_LEFT, false) || Want(ROTATE_RIGHT, false) ||
                Want(ACCELERATE, false) || Want(DECELERATE, true);
            return;
        }

        // Lead a moving ship by the bullet's flight time.
        double aimX = target->x;
        double aimY = target->y;
        const double speed = g_player->GetPhysicalDesc()->GetSpeed();
        if (fight)
        {
            const double flight = target->distance / (1200.0 + speed);
            aimX += target->vx * flight;
            aimY += target->vy * flight;
        }
        const double bearing = std::atan2(aimX - px, -(aimY - py)) * 180.0 / PI;
        double error = bearing - g_player->GetPhysicalDesc()->GetHeading();
        error = std::fmod(error + 540.0, 360.0) - 180.0;
        const double aimed = std::atan2(40.0, std::max(target->distance, 1.0)) * 180.0 / PI;

        const bool left = error < -std::max(3.0, aimed / 2);
        const bool right = error > std::max(3.0, aimed / 2);
        const bool shoot =
            fight && target->distance < 900.0 && std::fabs(error) < std::max(4.0, aimed) && g_player->GetBullets() > 0;
        const bool accelerate = !fight || target->distance > 1200.0;
        const bool brake = fight && target->distance < 900.0;
        // A press fires one shot: let go first, then turn, then fire, then
        // the throttle.
        if (Want(SHOOT_FORWARD, false))
            return;
        if (Want(left ? ROTATE_RIGHT : ROTATE_LEFT, false) || Want(ROTATE_LEFT, left) || Want(ROTATE_RIGHT, right))
            return;
        if (shoot && Want(SHOOT_FORWARD, true))
            return;
        Want(accelerate ? DECELERATE : ACCELERATE, false) || Want(ACCELERATE, accelerate) || Want(DECELERATE, brake);
    }

    // Flies the mission of the briefing once; the code the mission ends with.
    int FlyOnce(double& p_seconds)
    {
        Click(static_cast<int>(Briefing()->GetStartButton()->GetX()) + 10,
              static_cast<int>(Briefing()->GetStartButton()->GetY()) + 10);
        if (Code() != MISSION || Mission() == nullptr)
            return Code();
        m_visited.clear();
        m_harness->App().SetDrawing(false);
        const size_t asked = m_codes.size();
        double flown = 0.0;
        int frame = 0;
        while (m_codes.size() == asked && !m_harness->LoopEnded() && flown < GIVE_UP_SECONDS)
        {
            if (Mission()->IsWon() || MissionMode::IsDefeated())
                LetGoOfEverything();
            else if (frame % LOOK_EVERY == 0)
                Fly();
            m_money = g_player->GetMoney();
            const Level* level = Mission()->GetLevel();
            flown = level != nullptr ? level->GetClock() : flown + GuiHarness::FRAME_SECONDS;
            Pass();
            ++frame;
        }
        m_harness->App().SetDrawing(true);
        p_seconds += flown;
        LetGoOfEverything();
        if (m_codes.size() == asked)
            return MISSION;
        return Code();
    }

    // Shopping
    // What the open shop offers in a category, as its list shows it.
    static std::vector<std::string> Offered(int p_category)
    {
        ShopData shop;
        shop.Load(g_mission.GetShopFile().c_str());
        return shop.GetNames(p_category);
    }

    static int32_t Price(const std::string& p_name, int p_kind)
    {
        const Part* part = g_partCatalog->Find(p_name.c_str(), p_kind);
        return part != nullptr ? part->GetPrice() : INT32_MAX;
    }

    // How good a part is for this pilot: a hull by its armour, a shield by
    // its strength (what the details panel shows).
    static int Worth(const std::string& p_name, int p_kind)
    {
        const Part* part = g_partCatalog->Find(p_name.c_str(), p_kind);
        if (part == nullptr)
            return -1;
        if (p_kind == 0)
            return static_cast<const Hull*>(part)->GetData().armour;
        if (p_kind == 2)
            return static_cast<const ShieldGenerator*>(part)->GetData().strength;
        return 0;
    }

    // Ammunition when low, then the best shield and hull the money buys,
    // keeping enough for a refill.
    void Shop()
    {
        Click(static_cast<int>(Briefing()->GetShopButton()->GetX()) + 10,
              static_cast<int>(Briefing()->GetShopButton()->GetY()) + 10);
        if (!Briefing()->IsShopOpen())
            return;
        constexpr int32_t PACK = 500;
        for (int pack = 0; pack < 6 && g_player->GetBullets() < 600 && g_player->GetMoney() >= PACK; ++pack)
            ClickButton(TestShop::Sale(Screen()).GetAmmoButton(0));
        for (int kind : {2, 0})
        {
            const std::vector<std::string> names = Offered(kind);
            const Part* fitted = kind == 0 ? static_cast<const Part*>(g_player->GetHull())
                                           : static_cast<const Part*>(g_player->GetShield());
            int best = -1;
            int worth = fitted != nullptr ? Worth(fitted->GetName(), kind) : 0;
            for (size_t row = 0; row < names.size(); ++row)
                if (Price(names[row], kind) + PACK <= g_player->GetMoney() && Worth(names[row], kind) > worth)
                {
                    best = static_cast<int>(row);
                    worth = Worth(names[row], kind);
                }
            if (best < 0)
                continue;
            int x = 0;
            int y = 0;
            SlotPoint(kind, x, y);
            Buy(kind, best, x, y);
        }
        Click(DONE_X, DONE_Y);
    }

    // A campaign from its first briefing to the code it ends with; every
    // mission in the log.
    int PlayCampaign(std::vector<Flown>& p_log)
    {
        for (int mission = 0; mission < 20 && Code() == BRIEFING && Briefing() != nullptr; ++mission)
        {
            Flown flown;
            flown.mission = g_mission.GetMissionName();
            flown.pilot = g_currentPlayer;
            int code = BRIEFING;
            while (flown.tries < TRIES && code == BRIEFING && g_mission.GetMissionName() == flown.mission && !flown.won)
            {
                Shop();
                ++flown.tries;
                const int pilot = g_currentPlayer;
                code = FlyOnce(flown.seconds);
                // A win moves the campaign on or hands the turn over.
                flown.won = code != MISSION && (g_mission.GetMissionName() != flown.mission || code == CREDITS ||
                                                code == MENUS || g_currentPlayer != pilot);
            }
            flown.money = m_money;
            p_log.push_back(flown);
            std::printf("[autopilot] %-8s pilot %d: %s in %d tr%s, %.1f s of game time, money %d\n",
                        flown.mission.c_str(), flown.pilot + 1, flown.won ? "won" : "LOST", flown.tries,
                        flown.tries == 1 ? "y" : "ies", flown.seconds, flown.money);
            std::fflush(stdout);
            if (!flown.won)
                return MISSION;
        }
        return Code();
    }

    std::unique_ptr<GuiHarness> m_harness;
    std::vector<int> m_codes;
    std::deque<double> m_changes;
    bool m_down[5] = {};
    double m_clock = 0.0;
    // The money of the pilot in the last frame flown (a won two-player
    // mission hands the ship to the other pilot).
    int32_t m_money = 0;
    std::vector<std::pair<double, double>> m_visited;
};

TEST_F(CampaignAutopilot, ARecruitWinsBothCampaigns)
{
    if (SANITIZED)
        GTEST_SKIP() << "too slow under the sanitizers; see above";
    Recruit("Saves\\ace0.sav", "Ace");
    g_player->LoadProfile("Saves\\ace0.sav");
    Pass();
    ASSERT_EQ(Code(), BRIEFING);
    std::vector<Flown> log;
    ASSERT_EQ(PlayCampaign(log), CREDITS) << "the single-player campaign was not won";
    EXPECT_EQ(log.size(), 5u);

    // The credits roll on to the menus; there, the two-player game.
    m_harness->App().SetDrawing(false);
    for (int pass = 0; pass < 60 * 600 && Code() != MENUS; ++pass)
        Pass();
    m_harness->App().SetDrawing(true);
    ASSERT_EQ(Code(), MENUS);
    // The menu slides in before its buttons take clicks.
    Pass(120);
    Click(PreGameMenu::BUTTON_X + 5,
          PreGameMenu::BUTTON_TOP + PreGameMenu::BUTTON_SPACING * MainMenu::BUTTON_MULTIPLAYER + 5);
    for (int pass = 0; pass < 600 && Code() != BRIEFING; ++pass)
        Pass();
    ASSERT_EQ(Code(), BRIEFING);
    ASSERT_EQ(g_multiplayer, 1);
    std::vector<Flown> duels;
    ASSERT_EQ(PlayCampaign(duels), MENUS) << "the two-player campaign was not won";
    EXPECT_EQ(duels.size(), 6u) << "three missions, each flown by both pilots";
}
} // namespace
