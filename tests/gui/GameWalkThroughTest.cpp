#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameWiring.h"
#include "engine/shell/Application.h"
#include "engine/input/Cursor.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/widgets/button.h"
#include "engine/shell/menumode.h"
#include "engine/sound/sound.h"
#include "support/CampaignState.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/SwitchingMode.h"
#include "world/modes/BriefingMode.h"
#include "world/hud/Hud.h"
#include "world/hud/HudMessage.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/modes/MissionMode.h"
#include "world/hud/ObjectivesWindow.h"
#include "world/modes/PauseMenu.h"
#include "world/ships/PilotProfile.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"
#include "world/ships/Ship.h"

namespace
{
namespace fs = std::filesystem;

constexpr int MENUS = Mode::CODE_MENUS;
constexpr int BRIEFING = Mode::CODE_BRIEFING;
constexpr int MISSION = Mode::CODE_MISSION;
constexpr const char* PILOT_FILE = "Saves\\rookie0.sav";
// The default bindings of the actions the walk-through uses.
constexpr SDL_Scancode SHOOT_FORWARD = SDL_SCANCODE_W;
constexpr SDL_Scancode ACCELERATE = SDL_SCANCODE_KP_8;
constexpr SDL_Scancode MENU = SDL_SCANCODE_ESCAPE;
constexpr int VICTORY_SOUND = 2;
constexpr int MISSION_MUSIC = 4;

// The game as it ships, wired as its entry point wires it, in a copy of the
// generated data folder; the logos hand over to the briefing at once, so the
// application enters at mode 1 with a pilot just recruited. Every mode code
// the application asks for is recorded. Buttons are clicked the way a player
// clicks them: the mouse moves the game's cursor onto them and its button
// goes down and up.
class GameWalkThrough : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        fs::copy(ZEP_DATA_DIR, ".", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        g_mission.SetFile("campaign\\zephrane.ini");
    }

    void TearDown() override
    {
        if (m_pHarness)
            m_pHarness->Stop();
        m_pHarness.reset();
        GameWiring::Uninstall();
        CampaignState::Reset();
        ScratchFolder::TearDown();
    }

    // The application up, in the briefing of a new pilot whose campaign
    // goes on at p_mission (at the first one when null).
    void Start(const char* p_mission = nullptr)
    {
        GameWiring::Install();
        // The harness takes the application's factory; it hands every code
        // but the logos' on to the game's own.
        m_pHarness = std::make_unique<GuiHarness>();
        m_pHarness->SetModeFactory([this](int p_code) -> Mode* {
            m_codes.push_back(p_code);
            if (p_code == Mode::CODE_LOGOS)
                return new SwitchingMode(BRIEFING);
            return GameWiring::CreateMode(p_code);
        });
        ASSERT_TRUE(m_pHarness->Start());
        // The first mode made the player; a pilot is recruited as the
        // single-player menu does it.
        ASSERT_NE(g_player, nullptr);
        fs::create_directories("Saves");
        PilotProfile pilot(PILOT_FILE);
        pilot.SetPilotName("Rookie");
        if (p_mission != nullptr)
            pilot.SetMission(p_mission);
        ASSERT_TRUE(pilot.Save(nullptr));
        g_player->LoadProfile(PILOT_FILE);
        Pass();
        ASSERT_EQ(m_pHarness->App().GetModeId(), BRIEFING);
    }

    GuiHarness& Harness() { return *m_pHarness; }
    void Pass(int p_count = 1) { m_pHarness->RunPasses(p_count); }
    int Code() const { return m_codes.empty() ? -1 : m_codes.back(); }
    MissionMode* Mission() { return dynamic_cast<MissionMode*>(m_pHarness->App().GetMode()); }
    BriefingMode* Briefing() { return dynamic_cast<BriefingMode*>(m_pHarness->App().GetMode()); }

    // The cursor onto the logical point: first into the top left corner,
    // where the screen stops it, then across by the mouse's movement (the
    // cursor moves twice the mouse's counts). The input is polled after the
    // frame is drawn, so a move shows in the second pass after it.
    void PointAt(int p_x, int p_y)
    {
        m_pHarness->MouseMove(-4000, -4000);
        Pass(2);
        int x = 0;
        int y = 0;
        g_cursor.GetPosition(x, y);
        m_pHarness->MouseMove((p_x - x) / 2, (p_y - y) / 2);
        Pass(2);
    }

    // A left click in the middle of p_button. A click that quits leaves
    // the loop ended.
    void Click(const Button* p_button)
    {
        ASSERT_NE(p_button, nullptr);
        const int x = static_cast<int>(p_button->GetX()) + static_cast<int>(p_button->GetWidth()) / 2;
        const int y = static_cast<int>(p_button->GetY()) + static_cast<int>(p_button->GetHeight()) / 2;
        PointAt(x, y);
        int cursorX = 0;
        int cursorY = 0;
        g_cursor.GetPosition(cursorX, cursorY);
        ASSERT_NEAR(cursorX, x, 1);
        ASSERT_NEAR(cursorY, y, 1);
        m_pHarness->MouseButton(SDL_BUTTON_LEFT, true);
        Pass(2);
        m_pHarness->MouseButton(SDL_BUTTON_LEFT, false);
        Pass(2);
    }

    // A press of a bound key, seen by the mode in the pass after it.
    void Press(SDL_Scancode p_key)
    {
        m_pHarness->KeyDown(p_key);
        Pass();
        m_pHarness->KeyUp(p_key);
        Pass();
    }

    // From the briefing into the mission.
    void StartMission()
    {
        ASSERT_NE(Briefing(), nullptr);
        Click(Briefing()->GetStartButton());
        ASSERT_EQ(Code(), MISSION);
        ASSERT_NE(Mission(), nullptr);
    }

    // Passes until the application asks for p_code, at most p_limit.
    bool RunUntilCode(int p_code, int p_limit)
    {
        const size_t asked = m_codes.size();
        for (int pass = 0; pass < p_limit; ++pass)
        {
            if (m_codes.size() > asked && Code() == p_code)
                return true;
            if (!m_pHarness->RunPasses(1))
                return false;
        }
        return m_codes.size() > asked && Code() == p_code;
    }

    // The training idled away: its time limit loses it.
    void LoseTheTraining()
    {
        StartMission();
        m_pHarness->SetFrameSeconds(2.5);
        ASSERT_TRUE(RunUntilCode(BRIEFING, 60));
    }

    std::string BriefingFirstLine()
    {
        const TextBox& text = Briefing()->GetBriefingText();
        return text.GetNumLines() > 0 ? text.GetLine(0) : std::string();
    }

    static bool Named(const char* p_name) { return g_mission.GetRegistry()[p_name] != nullptr; }

    std::unique_ptr<GuiHarness> m_pHarness;
    std::vector<int> m_codes;
};

using CampaignWalkThrough = GameWalkThrough;
using PauseWalkThrough = GameWalkThrough;
using BriefingWalkThrough = GameWalkThrough;
using MissionDisplayWalkThrough = GameWalkThrough;

TEST_F(CampaignWalkThrough, TheIdleTrainingIsLostOnTimeAndBriefedAgain)
{
    Start();
    const std::string pilot = ReadFile("Saves/rookie0.sav");
    EXPECT_EQ(g_mission.GetMissionName(), "Training");
    const std::string brief = BriefingFirstLine();
    EXPECT_EQ(brief.rfind("Flight school", 0), 0u) << brief;
    StartMission();
    ASSERT_NE(Mission()->GetLevel()->GetSectorGrid(), nullptr) << "the training level did not load";
    EXPECT_TRUE(Named("drone1"));

    // The welcome comes after a second and types itself out.
    const double frame = 0.5;
    Harness().SetFrameSeconds(frame);
    Pass(3);
    ASSERT_EQ(Mission()->GetHud()->GetMessages().size(), 1u) << "the welcome";
    const HudMessage& welcome = *Mission()->GetHud()->GetMessages().front();
    EXPECT_LT(welcome.GetShown(), welcome.GetLength());

    // Idle to the time limit: the defeat with its banner and the victory
    // sound in place of the music.
    int pass = 0;
    while (pass < 300 && !MissionMode::IsDefeated())
    {
        Pass();
        ++pass;
    }
    ASSERT_TRUE(MissionMode::IsDefeated());
    EXPECT_GE(Mission()->GetLevel()->GetClock(), 90.0);
    EXPECT_LT(Mission()->GetLevel()->GetClock(), 90.0 + 2 * frame);
    // The banner's dark red band, its corner at 300, 300.
    const GuiHarness::Pixel band = Harness().ReadPixel(300 + 50, 300 + 30);
    EXPECT_GT(band.r, 40);
    EXPECT_GT(band.r, 3 * band.g);
    EXPECT_GT(band.r, 3 * band.b);
    ASSERT_NE(g_soundSystem, nullptr);
    EXPECT_TRUE(g_soundSystem->IsPlaying(VICTORY_SOUND));
    EXPECT_FALSE(g_soundSystem->IsPlaying(MISSION_MUSIC));

    // Two seconds of banner, the frame of the defeat counted, then the
    // same briefing.
    double banner = frame;
    while (Code() == MISSION && banner < 10.0)
    {
        EXPECT_FALSE(Mission()->IsWon());
        Pass();
        banner += frame;
    }
    EXPECT_EQ(Code(), BRIEFING);
    EXPECT_GT(banner, MissionMode::END_SECONDS);
    EXPECT_LE(banner, MissionMode::END_SECONDS + frame);
    ASSERT_NE(Briefing(), nullptr);
    EXPECT_EQ(g_mission.GetMissionName(), "Training");
    EXPECT_EQ(BriefingFirstLine(), brief);
    EXPECT_FALSE(MissionMode::IsDefeated());
    EXPECT_EQ(ReadFile("Saves/rookie0.sav"), pilot) << "a defeat saves nothing";
}

TEST_F(CampaignWalkThrough, TheRetriedTrainingIsWonByShootingTheDroneAndThePilotMovesOn)
{
    Start();
    LoseTheTraining();
    const int32_t money = g_player->GetMoney();

    // Again: the welcome was given the first time and does not come back.
    StartMission();
    Harness().SetFrameSeconds(1.0 / 30.0);
    Pass(60);
    EXPECT_TRUE(Mission()->GetHud()->GetMessages().empty()) << "a second welcome";

    for (int shot = 0; shot < 300 && Named("drone1"); ++shot)
    {
        Press(SHOOT_FORWARD);
        ASSERT_EQ(Code(), MISSION);
    }
    ASSERT_FALSE(Named("drone1")) << "the drone survived";
    Pass();

    // The objective's mark, its reward and its message, typing.
    bool marked = false;
    for (const auto& entry : Mission()->GetObjectivesWindow()->GetEntries())
    {
        if (entry->m_text.GetNumLines() > 0 && entry->m_text.GetLine(0).rfind("Destroy the training drone", 0) == 0)
            marked = entry->m_done;
    }
    EXPECT_TRUE(marked);
    const int32_t earned = static_cast<int32_t>(Ship::Bounty(40, false)) + 3000;
    EXPECT_EQ(g_player->GetMoney(), money + earned);
    ASSERT_EQ(Mission()->GetHud()->GetMessages().size(), 1u);
    const HudMessage& paid = *Mission()->GetHud()->GetMessages().front();
    const int32_t shown = paid.GetShown();
    EXPECT_LT(shown, paid.GetLength());
    Pass(3);
    EXPECT_GT(paid.GetShown(), shown);
    ASSERT_GT(paid.GetNumLines(), 0);
    const std::string message = "Good shooting. 3000 credits have been paid into your account.";
    EXPECT_EQ(message.rfind(paid.GetLine(0), 0), 0u) << paid.GetLine(0);
    EXPECT_TRUE(Mission()->IsWon());
    EXPECT_FALSE(MissionMode::IsDefeated());
    // The victory banner's blue band where the defeat's red one was.
    const GuiHarness::Pixel band = Harness().ReadPixel(300 + 50, 300 + 30);
    EXPECT_GT(band.b, 60);
    EXPECT_GT(band.b, 2 * band.r);

    // After the banner: the pilot saved with the next mission, and its briefing.
    ASSERT_TRUE(RunUntilCode(BRIEFING, 200));
    EXPECT_EQ(g_mission.GetMissionName(), "Patrol");
    PilotProfile saved(PILOT_FILE);
    ASSERT_TRUE(saved.Load(nullptr));
    EXPECT_STREQ(saved.GetMission(), "Patrol");
    EXPECT_EQ(saved.GetMoney(), money + earned);
    ASSERT_NE(Briefing(), nullptr);
    EXPECT_EQ(BriefingFirstLine().rfind("Freighters on the Vesta run", 0), 0u) << BriefingFirstLine();
}

TEST_F(PauseWalkThrough, MenuStopsTheWorldAndTheClockAndShowsTheObjectivesAndOptions)
{
    Start();
    StartMission();
    Harness().SetFrameSeconds(0.1);
    Harness().KeyDown(ACCELERATE);
    Pass(10);
    const double startX = g_player->GetX();
    Pass(2);
    ASSERT_NE(g_player->GetX(), startX) << "the ship does not fly";

    Press(MENU);
    PauseMenu* pause = Mission()->GetPauseMenu();
    ASSERT_TRUE(pause->IsOpen());
    const double clock = Mission()->GetLevel()->GetClock();
    const double x = g_player->GetX();
    const double y = g_player->GetY();
    Pass(20);
    EXPECT_DOUBLE_EQ(Mission()->GetLevel()->GetClock(), clock);
    EXPECT_DOUBLE_EQ(g_player->GetX(), x);
    EXPECT_DOUBLE_EQ(g_player->GetY(), y);
    Harness().KeyUp(ACCELERATE);

    // "Objectives" shows the window in the menu's place; its "OK" brings
    // the menu back.
    Click(pause->GetButton(PauseMenu::OBJECTIVES));
    EXPECT_TRUE(pause->IsShowingObjectives());
    EXPECT_EQ(Mission()->GetObjectivesWindow()->GetEntries().size(), 1u) << "the drone; the welcome is unlisted";
    Click(&Mission()->GetObjectivesWindow()->GetOkButton());
    EXPECT_FALSE(pause->IsShowingObjectives());
    EXPECT_DOUBLE_EQ(Mission()->GetLevel()->GetClock(), clock);

    // "Options" shows the front end's options menu in the menu's place;
    // MENU closes the whole menu and the next opening shows the options again.
    Click(pause->GetButton(PauseMenu::OPTIONS));
    EXPECT_TRUE(pause->IsShowingOptions());
    Press(MENU);
    EXPECT_FALSE(pause->IsOpen());
    Press(MENU);
    ASSERT_TRUE(pause->IsOpen());
    EXPECT_TRUE(pause->IsShowingOptions());

    // MENU again: the world runs on.
    Press(MENU);
    EXPECT_FALSE(pause->IsOpen());
    const double closed = Mission()->GetLevel()->GetClock();
    Pass(2);
    EXPECT_GT(Mission()->GetLevel()->GetClock(), closed);
    EXPECT_EQ(Code(), MISSION);
}

TEST_F(PauseWalkThrough, MainMenuLeavesForTheMenusWithTheCampaignStartingOver)
{
    Start("Patrol");
    EXPECT_EQ(g_mission.GetMissionName(), "Patrol");
    StartMission();
    Pass(5);
    Press(MENU);
    ASSERT_TRUE(Mission()->GetPauseMenu()->IsOpen());
    Click(Mission()->GetPauseMenu()->GetButton(PauseMenu::MAIN_MENU));
    EXPECT_EQ(Code(), MENUS);
    EXPECT_NE(dynamic_cast<MenuMode*>(Harness().App().GetMode()), nullptr);
    EXPECT_EQ(g_mission.GetMissionName(), "Training");
    EXPECT_TRUE(Harness().RunPasses(5));
}

TEST_F(PauseWalkThrough, ExitQuitsTheGame)
{
    Start();
    StartMission();
    Pass(5);
    Press(MENU);
    ASSERT_TRUE(Mission()->GetPauseMenu()->IsOpen());
    Click(Mission()->GetPauseMenu()->GetButton(PauseMenu::EXIT));
    EXPECT_TRUE(Harness().LoopEnded());
    EXPECT_FALSE(Harness().RunPasses(1));
    EXPECT_EQ(Code(), MISSION) << "no mode is made for the quit";
    EXPECT_EQ(Harness().Stop(), 0);
    m_pHarness.reset();
}

TEST_F(BriefingWalkThrough, QuitGoesToTheMenusWithTheFirstMissionLoaded)
{
    Start("Ambush");
    EXPECT_EQ(g_mission.GetMissionName(), "Ambush");
    Click(Briefing()->GetQuitButton());
    EXPECT_EQ(Code(), MENUS);
    EXPECT_NE(dynamic_cast<MenuMode*>(Harness().App().GetMode()), nullptr);
    EXPECT_EQ(g_mission.GetMissionName(), "Training");
    EXPECT_TRUE(Harness().RunPasses(5));
}

TEST_F(MissionDisplayWalkThrough, ADisplayChangeMidMissionRedrawsTheSameFrame)
{
    Start();
    StartMission();
    Harness().SetFrameSeconds(0.25);
    Pass(8);
    ASSERT_FALSE(Mission()->GetHud()->GetMessages().empty()) << "the welcome on screen";
    // Time stands still from here and the ship stops (the stars stream by
    // its speed every frame) in the middle of the level, away from its
    // boundary (whose colour wanders every frame): every frame shows the
    // same moment.
    Harness().SetFrameSeconds(0.0);
    g_player->SetSpeedLimits(0, g_player->GetMaxSpeed(), g_player->GetMaxAcceleration());
    g_player->GetPhysicalDesc()->SetSpeed(0.0);
    const Level& level = *Mission()->GetLevel();
    g_player->GetPhysicalDesc()->SetPosition((level.GetLeft() + level.GetRight()) / 2.0,
                                             (level.GetTop() + level.GetBottom()) / 2.0);
    Pass(2);
    const std::vector<uint8_t> before = Harness().ReadFrame();
    ASSERT_FALSE(before.empty());
    Pass();
    ASSERT_TRUE(Harness().ReadFrame() == before) << "the frame is not steady";

    // The window and its context are made anew; textures, tile lists and
    // fonts come back.
    EXPECT_TRUE(Harness().App().ChangeResolution(1024, 768));
    Pass();
    ASSERT_EQ(Code(), MISSION);
    const std::vector<uint8_t> after = Harness().ReadFrame();
    ASSERT_EQ(after.size(), before.size());
    size_t differing = 0;
    for (size_t i = 0; i < after.size(); ++i)
        differing += after[i] != before[i] ? 1 : 0;
    EXPECT_EQ(differing, 0u) << "of " << before.size() << " colour values";
}

// The training level cut by its last five bytes ends inside its one enemy,
// the target the mission is won by. The game refuses it like any damaged
// level instead of counting the lost target as destroyed: nothing is paid,
// and the pilot stays at the training.
TEST_F(MissionDisplayWalkThrough, ATrainingLevelCutInsideItsTargetIsNotFlown)
{
    const std::string whole = ReadFile("Campaign/training.lvl");
    ASSERT_GT(whole.size(), 5u);
    MakeFile("Campaign/training.lvl", whole.substr(0, whole.size() - 5));
    Start();
    const std::string pilot = ReadFile("Saves/rookie0.sav");
    const int32_t money = g_player->GetMoney();
    ASSERT_NE(Briefing(), nullptr);
    Click(Briefing()->GetStartButton());
    Harness().SetFrameSeconds(0.5);
    ASSERT_TRUE(RunUntilCode(BRIEFING, 40));
    EXPECT_TRUE(Harness().RunPasses(5));
    EXPECT_EQ(g_mission.GetMissionName(), "Training");
    EXPECT_EQ(g_player->GetMoney(), money);
    EXPECT_EQ(ReadFile("Saves/rookie0.sav"), pilot) << "nothing saved";
    ASSERT_EQ(Harness().Boxes().size(), 1u);
    EXPECT_EQ(Harness().Boxes()[0].caption, "Error");
    EXPECT_EQ(Harness().Boxes()[0].text, "Unable to load the level Campaign\\training.lvl");
}

TEST_F(MissionDisplayWalkThrough, AMissionWhoseLevelIsMissingIsNotFlown)
{
    MakeFile("Campaign/lost.ini", "[Entry]\nFirstMission=Lost\n[Lost]\nLevel=nowhere.lvl\nShop=training.shp\n"
                                  "Brief=The charts show nothing here.\nWin1=timepassed 0 Lost\n");
    g_mission.SetFile("campaign\\lost.ini");
    Start();
    EXPECT_EQ(g_mission.GetMissionName(), "Lost");
    const int32_t money = g_player->GetMoney();
    ASSERT_NE(Briefing(), nullptr);
    Click(Briefing()->GetStartButton());
    ASSERT_TRUE(RunUntilCode(BRIEFING, 10));
    ASSERT_EQ(Harness().Boxes().size(), 1u);
    EXPECT_EQ(Harness().Boxes()[0].caption, "Error");
    EXPECT_EQ(Harness().Boxes()[0].text, "Unable to load the level Campaign\\nowhere.lvl");
    ASSERT_NE(Briefing(), nullptr);
    EXPECT_EQ(Briefing()->GetBriefingText().GetLine(0), "The charts show nothing here.");
    EXPECT_EQ(g_mission.GetMissionName(), "Lost");
    EXPECT_EQ(g_player->GetMoney(), money);
    EXPECT_TRUE(Harness().RunPasses(5));
}
}
