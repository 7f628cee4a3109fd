/*
 * Drives the real application through a GuiHarness whose mode factory records every mode code
 * created, so the newest code tells where the game has gone. SetUp copies the game data into the
 * scratch folder and starts the game; TearDown stops it and resets global campaign state. The
 * mouse helpers move an absolute cursor by first pinning it in the corner, and serve ShopHand's
 * shop purchases. FlyOnce runs one try frame by frame until a new mode appears, the loop ends or
 * the give-up time passes. PlayCampaign retries each briefing up to m_tries times, and PlayBoth
 * chains the single-player campaign into the two-player one.
 */
#include "support/CampaignRun.h"

#include <cstdio>
#include <filesystem>
#include <stdexcept>

#include "app/GameWiring.h"
#include "engine/shell/Application.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pregamemenu.h"
#include "frontend/MainMenu.h"
#include "frontend/PartsForSalePanel.h"
#include "frontend/ShopData.h"
#include "frontend/ShopScreen.h"
#include "support/CampaignState.h"
#include "support/GuiHarness.h"
#include "support/SwitchingMode.h"
#include "support/TestShop.h"
#include "world/modes/BriefingMode.h"
#include "world/parts/Hull.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/modes/MissionMode.h"
#include "world/parts/Part.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/PilotProfile.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"
#include "world/parts/ShieldGenerator.h"

namespace
{
namespace fs = std::filesystem;

constexpr int MENUS = Mode::CODE_MENUS;
constexpr int BRIEFING = Mode::CODE_BRIEFING;
constexpr int MISSION = Mode::CODE_MISSION;
constexpr int CREDITS = 255;
// No campaign has more missions than this.
constexpr int MOST_MISSIONS = 20;

// The shop's "Done" and the point below it a click lands on.
constexpr int DONE_X = 856;
constexpr int DONE_Y = 686;
} // namespace

CampaignRun::CampaignRun(int p_keyChangesPerSecond, int p_tries) : m_hands(p_keyChangesPerSecond), m_tries(p_tries)
{
}

CampaignRun::~CampaignRun() = default;

void CampaignRun::SetUp()
{
    ScratchFolder::SetUp();
    // Each test gets its own copy of the data, so files the game writes during a run never reach
    // the source tree.
    fs::copy(ZEP_DATA_DIR, ".", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The copied data must hold no config.ini; the test stops here if it does.
    ASSERT_FALSE(fs::exists("config.ini"));
    StartGame();
}

void CampaignRun::TearDown()
{
    StopGame();
    ScratchFolder::TearDown();
}

void CampaignRun::StartGame()
{
    m_codes.clear();
    m_clock = 0.0;
    g_mission.SetFile("campaign\\zephrane.ini");
    GameWiring::Install();
    m_harness = std::make_unique<GuiHarness>();
    // Every created mode's code is appended, so m_codes is both the current mode (its back) and a
    // counter that FlyOnce watches for a switch.
    m_harness->SetModeFactory([this](int p_code) -> Mode* {
        m_codes.push_back(p_code);
        // The logos mode is never built; a SwitchingMode given BRIEFING takes its place.
        if (p_code == Mode::CODE_LOGOS)
            return new SwitchingMode(BRIEFING);
        return GameWiring::CreateMode(p_code);
    });
    m_hands.Attach(m_harness.get());
    // ASSERT_TRUE returns from this void method on failure, so the check of g_player is reached
    // only after a successful start.
    ASSERT_TRUE(m_harness->Start());
    ASSERT_NE(g_player, nullptr);
}

void CampaignRun::StopGame()
{
    // The harness is stopped and destroyed before the hands are detached and the wiring removed,
    // so no pass runs against uninstalled wiring; global state is reset last.
    if (m_harness)
        m_harness->Stop();
    m_harness.reset();
    m_hands.Attach(nullptr);
    GameWiring::Uninstall();
    CampaignState::Reset();
}

int CampaignRun::Code() const
{
    // -1 until the factory has made its first mode.
    return m_codes.empty() ? -1 : m_codes.back();
}

MissionMode* CampaignRun::Mission()
{
    // Null whenever the current mode is not a mission, for example at the briefing or in the
    // menus.
    return dynamic_cast<MissionMode*>(m_harness->App().GetMode());
}

BriefingMode* CampaignRun::Briefing()
{
    return dynamic_cast<BriefingMode*>(m_harness->App().GetMode());
}

void CampaignRun::Pass(int p_count)
{
    m_harness->RunPasses(p_count);
    // m_clock counts the scripted time of all passes, unlike Clock(), which reads the running
    // level's own clock.
    m_clock += p_count * GuiHarness::FRAME_SECONDS;
}

double CampaignRun::Clock()
{
    MissionMode* mission = Mission();
    const Level* level = mission != nullptr ? mission->GetLevel() : nullptr;
    return level != nullptr ? level->GetClock() : 0.0;
}

void CampaignRun::Recruit(const char* p_file, const char* p_name)
{
    // Both folders are made before the profile is saved.
    fs::create_directories("Saves");
    fs::create_directories("multiplayer");
    PilotProfile pilot(p_file);
    pilot.SetPilotName(p_name);
    ASSERT_TRUE(pilot.Save(nullptr));
    g_player->LoadProfile(p_file);
    Pass();
}

// The mouse
void CampaignRun::Settle()
{
    Pass(2);
}

void CampaignRun::MoveTo(int p_x, int p_y)
{
    // Into the corner first, where the screen stops the cursor; then across
    // at the cursor's two units per count.
    m_harness->MouseMove(-4000, -4000);
    Settle();
    // Odd coordinates round up to even, since a count moves two units: p_x 857 becomes 858, sent
    // as 429 counts.
    const int x = p_x + p_x % 2;
    const int y = p_y + p_y % 2;
    m_harness->MouseMove(x / 2, y / 2);
    Settle();
}

void CampaignRun::LeftButton(bool p_down)
{
    m_harness->MouseButton(SDL_BUTTON_LEFT, p_down);
    Settle();
}

void CampaignRun::Drag(int p_fromX, int p_fromY, int p_toX, int p_toY)
{
    MoveTo(p_fromX, p_fromY);
    LeftButton(true);
    // A first relative move of a quarter of the distance while the button is held, before MoveTo
    // passes through the corner to the target.
    m_harness->MouseMove((p_toX - p_fromX) / 4, (p_toY - p_fromY) / 4);
    Settle();
    MoveTo(p_toX, p_toY);
    LeftButton(false);
}

ShopScreen& CampaignRun::Screen()
{
    // Throws rather than returning null, so ShopHand code never works on a missing screen.
    auto* shop = Briefing() != nullptr ? dynamic_cast<ShopScreen*>(Briefing()->GetShopView()) : nullptr;
    if (shop == nullptr)
        throw std::logic_error("the shop is not open");
    return *shop;
}

// The shop
bool CampaignRun::OpenShop()
{
    // Clicks 10 units inside the shop button's top-left corner, then reports whether the briefing
    // now has the shop open.
    Click(static_cast<int>(Briefing()->GetShopButton()->GetX()) + 10,
          static_cast<int>(Briefing()->GetShopButton()->GetY()) + 10);
    return Briefing() != nullptr && Briefing()->IsShopOpen();
}

void CampaignRun::CloseShop()
{
    Click(DONE_X, DONE_Y);
}

void CampaignRun::BuyBullets(int p_upTo)
{
    // One pack per click of the first ammo button; stops once the bullets reach p_upTo or the
    // money is below one pack's price.
    while (g_player->GetBullets() < p_upTo && g_player->GetMoney() >= PartsForSalePanel::PACK_PRICE)
        ClickButton(TestShop::Sale(Screen()).GetAmmoButton(0));
}

std::vector<std::string> CampaignRun::Offered(int p_category)
{
    // Reads the mission's shop file afresh on each call.
    ShopData shop;
    shop.Load(g_mission.GetShopFile().c_str());
    return shop.GetNames(p_category);
}

int32_t CampaignRun::Price(const std::string& p_name, int p_kind)
{
    const Part* part = g_partCatalog->Find(p_name.c_str(), p_kind);
    // An unknown part gets the largest price, so no budget check can accept it.
    return part != nullptr ? part->GetPrice() : INT32_MAX;
}

int CampaignRun::Worth(const std::string& p_name, int p_kind)
{
    const Part* part = g_partCatalog->Find(p_name.c_str(), p_kind);
    if (part == nullptr)
        return -1;
    // Kinds other than hull (0) and shield (2) are all worth 0.
    if (p_kind == 0)
        return static_cast<const Hull*>(part)->GetData().armour;
    if (p_kind == 2)
        return static_cast<const ShieldGenerator*>(part)->GetData().strength;
    return 0;
}

void CampaignRun::BuyBest(int p_kind, int32_t p_keep)
{
    const std::vector<std::string> names = Offered(p_kind);
    const Part* fitted =
        p_kind == 0 ? static_cast<const Part*>(g_player->GetHull()) : static_cast<const Part*>(g_player->GetShield());
    int best = -1;
    // The fitted part sets the bar: only a strictly better part is bought, and with no part fitted
    // any part worth more than 0 qualifies.
    int worth = fitted != nullptr ? Worth(fitted->GetName(), p_kind) : 0;
    for (size_t row = 0; row < names.size(); ++row)
        if (static_cast<int64_t>(Price(names[row], p_kind)) + p_keep <= g_player->GetMoney() &&
            Worth(names[row], p_kind) > worth)
        {
            best = static_cast<int>(row);
            // On equal worth the earlier row stays chosen.
            worth = Worth(names[row], p_kind);
        }
    if (best < 0)
        return;
    int x = 0;
    int y = 0;
    SlotPoint(p_kind, x, y);
    // best is the row in the shop's list, and x, y the slot's point that SlotPoint fills in.
    Buy(p_kind, best, x, y);
}

// Flying
std::string CampaignRun::Ending()
{
    char text[160];
    const double clock = Clock();
    // Either the pilot is flagged dead or its armour has reached 0.
    if (g_player->IsDead() || g_player->GetArmour() == 0)
    {
        // What the pilot had last seen around it.
        const PilotView::Sight& sight = m_view.Recall(0.0);
        const PilotView::Contact* nearest = nullptr;
        int foes = 0;
        for (const PilotView::Contact& contact : sight.contacts)
            if (contact.foe)
            {
                ++foes;
                // The first foe in the sight's contact list is the one named as nearest.
                if (nearest == nullptr)
                    nearest = &contact;
            }
        if (nearest != nullptr)
            std::snprintf(text, sizeof text, "destroyed at %.0f s, %d foe%s on screen, nearest %s at %.0f", clock, foes,
                          foes == 1 ? "" : "s", nearest->look.c_str(), nearest->distance);
        else
            std::snprintf(text, sizeof text, "destroyed at %.0f s, no foe on screen", clock);
    }
    else
        std::snprintf(text, sizeof text, "lost at %.0f s with the ship whole (the mission's time ran out)", clock);
    return text;
}

int CampaignRun::FlyOnce(Flown& p_flown, std::string& p_ending)
{
    Click(static_cast<int>(Briefing()->GetStartButton()->GetX()) + 10,
          static_cast<int>(Briefing()->GetStartButton()->GetY()) + 10);
    // When the click did not bring up a mission, the caller gets the code the game went to
    // instead.
    if (Code() != MISSION || Mission() == nullptr)
        return Code();
    m_view.Forget();
    Launch();
    // Frames are not drawn while flying; drawing is switched back on after the loop.
    m_harness->App().SetDrawing(false);
    // The loop runs until the factory records another mode, which is how a win, a loss or a return
    // to the briefing is noticed.
    const size_t asked = m_codes.size();
    double flown = 0.0;
    // The ship as the mission hands it over, and as it ends.
    int64_t armour = -1;
    int64_t shield = -1;
    bool ended = false;
    p_flown.armourLost = 0;
    p_flown.shieldLost = 0;
    while (m_codes.size() == asked && !m_harness->LoopEnded() && flown < GIVE_UP_SECONDS)
    {
        MissionMode* mission = Mission();
        const Level* level = mission->GetLevel();
        // The baseline is taken on the first frame that has a level, since the mission may hand
        // over the ship after this call.
        if (armour < 0 && level != nullptr)
        {
            armour = g_player->GetArmour();
            shield = g_player->GetShieldPoints();
        }
        // The losses stop updating once the mission has ended, so the frames after a win or defeat
        // do not change them.
        if (armour >= 0 && !ended)
        {
            p_flown.armourLost = static_cast<int>(armour - g_player->GetArmour());
            p_flown.shieldLost = static_cast<int>(shield - g_player->GetShieldPoints());
        }
        if (mission->IsWon() || MissionMode::IsDefeated())
        {
            ended = true;
            // Only the first defeated frame writes the ending; a win leaves it empty.
            if (p_ending.empty() && !mission->IsWon())
                p_ending = Ending();
            m_hands.LetGo();
        }
        else if (level != nullptr)
        {
            m_view.Look(*level, *g_player);
            Fly();
        }
        m_money = g_player->GetMoney();
        // Without a level the time still advances by one frame per pass, so the give-up limit is
        // reached even then.
        flown = level != nullptr ? level->GetClock() : flown + GuiHarness::FRAME_SECONDS;
        Pass();
    }
    m_harness->App().SetDrawing(true);
    // Added, not assigned, so a mission's seconds sum over all its tries.
    p_flown.seconds += flown;
    m_hands.LetGo();
    // A new mode means the try ended by the game's own choice; its code is returned.
    if (m_codes.size() != asked)
        return Code();
    // Reached only when the loop stopped without a mode change and without a defeat, i.e. the try
    // was given up or the main loop ended.
    if (p_ending.empty())
    {
        // What the pilot was still looking for.
        int ships = 0;
        int rim = 0;
        for (const PilotView::Contact& contact : m_view.Recall(0.0).contacts)
        {
            ships += contact.dot == PilotView::Dot::SHIP;
            rim += contact.dot == PilotView::Dot::RIM;
        }
        char text[128];
        std::snprintf(text, sizeof text, "given up after %.0f s, %d ship%s on the radar, %d dot%s on its rim", flown,
                      ships, ships == 1 ? "" : "s", rim, rim == 1 ? "" : "s");
        p_ending = text;
    }
    // MISSION tells PlayCampaign the try was not won.
    return MISSION;
}

int CampaignRun::PlayCampaign(std::vector<Flown>& p_log, const char* p_tag)
{
    // Ends after MOST_MISSIONS missions or as soon as the game is no longer at a briefing.
    for (int mission = 0; mission < MOST_MISSIONS && Code() == BRIEFING && Briefing() != nullptr; ++mission)
    {
        Flown flown;
        flown.mission = g_mission.GetMissionName();
        flown.pilot = g_currentPlayer;
        int code = BRIEFING;
        // Retries stop when the tries are used up, the game left the briefing, the campaign moved
        // to another mission, or the try was won.
        while (flown.tries < m_tries && code == BRIEFING && g_mission.GetMissionName() == flown.mission && !flown.won)
        {
            Shop();
            ++flown.tries;
            // Recorded before the try, so a change of current pilot after it can be seen as a win.
            const int pilot = g_currentPlayer;
            std::string ending;
            code = FlyOnce(flown, ending);
            // A win moves the campaign on or hands the turn over.
            flown.won = code != MISSION && (g_mission.GetMissionName() != flown.mission || code == CREDITS ||
                                            code == MENUS || g_currentPlayer != pilot);
            if (!flown.won)
                flown.losses.push_back(ending);
        }
        // The money of the last flown frame, since a won two-player try may leave g_player holding
        // the other pilot's ship.
        flown.money = m_money;
        p_log.push_back(flown);
        std::printf("[%s] %s\n", p_tag, Describe(flown).c_str());
        std::fflush(stdout);
        if (!flown.won)
            return MISSION;
    }
    return Code();
}

std::string CampaignRun::Describe(const Flown& p_flown)
{
    char text[160];
    std::snprintf(text, sizeof text,
                  "%-8s pilot %d: %s in %d tr%s, %.1f s of game time, money %d, lost %d armour and %d shield",
                  p_flown.mission.c_str(), p_flown.pilot + 1, p_flown.won ? "won" : "LOST", p_flown.tries,
                  p_flown.tries == 1 ? "y" : "ies", p_flown.seconds, p_flown.money, p_flown.armourLost,
                  p_flown.shieldLost);
    std::string line = text;
    for (size_t loss = 0; loss < p_flown.losses.size(); ++loss)
        line += "; try " + std::to_string(loss + 1) + " " + p_flown.losses[loss];
    return line;
}

CampaignRun::Result CampaignRun::PlaySingle(const char* p_tag)
{
    Result result;
    if (Code() != BRIEFING)
    {
        ADD_FAILURE() << "the campaign did not open at its briefing";
        return result;
    }
    // The single-player campaign counts as won only when it ends in the credits.
    result.singleWon = PlayCampaign(result.single, p_tag) == CREDITS;
    return result;
}

CampaignRun::Result CampaignRun::PlayBoth(const char* p_tag)
{
    Result result = PlaySingle(p_tag);
    if (!result.singleWon)
        return result;

    // The credits roll on to the menus; there, the two-player game.
    m_harness->App().SetDrawing(false);
    // Waits up to 36000 passes for the menus without drawing.
    for (int pass = 0; pass < 60 * 600 && Code() != MENUS; ++pass)
        Pass();
    m_harness->App().SetDrawing(true);
    if (Code() != MENUS)
    {
        ADD_FAILURE() << "the credits did not end in the menus";
        return result;
    }
    // The menu slides in before its buttons take clicks.
    Pass(120);
    // Clicks 5 units inside the multiplayer button, found from the menu's top and spacing by its
    // index.
    Click(PreGameMenu::BUTTON_X + 5,
          PreGameMenu::BUTTON_TOP + PreGameMenu::BUTTON_SPACING * MainMenu::BUTTON_MULTIPLAYER + 5);
    for (int pass = 0; pass < 600 && Code() != BRIEFING; ++pass)
        Pass();
    // The briefing must be the two-player one, with g_multiplayer set to 1.
    if (Code() != BRIEFING || g_multiplayer != 1)
    {
        ADD_FAILURE() << "the two-player game did not open at its briefing";
        return result;
    }
    // The two-player campaign counts as won when it ends back in the menus.
    result.duelsWon = PlayCampaign(result.duels, p_tag) == MENUS;
    return result;
}
