#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>

#include <sys/stat.h>
#include <unistd.h>
#include <string>
#include <vector>

#include "content/BmpWriter.h"
#include "formats/LevelFile.h"
#include "support/AssertionWatch.h"
#include "support/CampaignState.h"
#include "engine/shell/Application.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/StubMode.h"
#include "support/SwitchingMode.h"
#include "world/hud/Hud.h"
#include "world/ships/KillTally.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/modes/MissionMode.h"
#include "world/modes/PauseMenu.h"
#include "world/ships/PilotProfile.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"

namespace
{
constexpr int MENUS = 0;
constexpr int BRIEFING = 1;
constexpr int MISSION = 2;
constexpr int CREDITS = 255;
constexpr double FRAME = 0.25;

// The briefing's stand-in: it starts the mission once the test allows it.
class WaitingBriefing : public StubMode
{
public:
    explicit WaitingBriefing(const bool* p_starts) : m_pStarts(p_starts) {}
    int Update(float) override { return *m_pStarts ? MISSION : CODE_STAY; }

private:
    const bool* m_pStarts;
};

// Mission play on a campaign of the test's own, whose missions fly the
// default level (an empty 40 x 40 field) unless they name another, with the
// briefing and the menus standing in as modes that wait. Every mode code the application
// asks for is recorded; a briefing asks for the mission again when told to.
class MissionPlayTest : public ScratchFolder
{
protected:
    // The scratch folder has no sounds and no frame art: their reports are expected.
    const AssertionWatch m_expectedReports;

    void SetUp() override
    {
        ScratchFolder::SetUp();
        std::filesystem::create_directories("multiplayer");
        std::filesystem::create_directories("saves");
        g_player = std::make_unique<PlayerShip>(&g_mission);
        g_player->GetProfile().SetFileName("saves/pilot.sav");
        std::filesystem::create_directories("Art");
        ASSERT_TRUE(BmpWriter::Write24("Art/tile000.bmp", RgbImage(128, 128, Rgb{20, 20, 60})));
        std::filesystem::create_directories("Campaign");
        ASSERT_TRUE(Field().Write("Campaign/test.lvl"));
    }

    // A level without objects.
    static LevelFile Field()
    {
        LevelFile level;
        level.m_tileSet = "Art\\tile000.bmp";
        level.m_side = 40;
        level.m_tiles.assign(40 * 40, 0);
        return level;
    }

    void TearDown() override
    {
        m_harness.Stop();
        CampaignState::Reset();
        ScratchFolder::TearDown();
    }

    // Loads p_campaign and starts the application straight into mission play.
    void Start(const std::string& p_campaign, const char* p_file = "camp.ini")
    {
        MakeFile(p_file, p_campaign);
        g_mission.SetFile(p_file);
        m_harness.SetFrameSeconds(FRAME);
        m_codes.clear();
        // The first mode (the logos) hands over to the mission at once.
        m_harness.SetModeFactory(Factory());
        ASSERT_TRUE(m_harness.Start());
        m_harness.RunPasses(1);
        ASSERT_EQ(m_harness.App().GetModeId(), MISSION);
    }

    std::function<Mode*(int)> Factory()
    {
        return [this](int p_code) -> Mode* {
            m_codes.push_back(p_code);
            if (p_code == 3)
                return new SwitchingMode(MISSION);
            if (p_code == MISSION)
            {
                auto* mode = new MissionMode;
                mode->Init(nullptr);
                return mode;
            }
            if (p_code == BRIEFING)
                return new WaitingBriefing(&m_briefingStarts);
            return new StubMode;
        };
    }

    MissionMode* Mission() { return dynamic_cast<MissionMode*>(m_harness.App().GetMode()); }

    // Passes until the application is in p_mode (at most p_limit).
    int RunUntil(int p_mode, int p_limit = 40)
    {
        for (int pass = 1; pass <= p_limit; ++pass)
        {
            m_harness.RunPasses(1);
            if (!m_codes.empty() && m_codes.back() == p_mode)
                return pass;
        }
        return -1;
    }

    GuiHarness m_harness;
    std::vector<int> m_codes;
    bool m_briefingStarts = false;
};

TEST_F(MissionPlayTest, ADefeatShowsItsBannerForTwoSecondsAndRerunsNothing)
{
    Start("[Entry]\nFirstMission=A\n[A]\nObj1=timepassed 0.5 hello\nObj1_text=-\n"
          "hello_1=message 1 0 Hello\nhello_2=money 100\nLose1=timepassed 1\nWin1=dead nobody-yet B\n");
    // The missing "nobody-yet" counts as dead, so give the win a name that lives.
    g_mission.GetRegistry()["nobody-yet"] = g_player.get();
    const int32_t money = g_player->GetMoney();
    m_harness.RunPasses(3);
    EXPECT_EQ(g_player->GetMoney(), money + 100);
    ASSERT_NE(Mission(), nullptr);
    EXPECT_EQ(Mission()->GetHud()->GetMessages().size(), 1u);
    m_harness.RunPasses(1);
    EXPECT_TRUE(MissionMode::IsDefeated());
    // Two seconds of banner, counted from the frame of the defeat.
    m_harness.RunPasses(7);
    EXPECT_EQ(m_harness.App().GetModeId(), MISSION);
    m_harness.RunPasses(1);
    EXPECT_EQ(m_harness.App().GetModeId(), BRIEFING);
    EXPECT_FALSE(MissionMode::IsDefeated());
    EXPECT_EQ(g_mission.GetMissionName(), "A");

    // The same mission again: the welcome and its reward do not come back.
    m_briefingStarts = true;
    m_harness.RunPasses(2);
    ASSERT_EQ(m_harness.App().GetModeId(), MISSION);
    m_harness.RunPasses(3);
    EXPECT_EQ(g_player->GetMoney(), money + 100);
    EXPECT_TRUE(Mission()->GetHud()->GetMessages().empty());
    EXPECT_FALSE(std::filesystem::exists("saves/pilot.sav"));
    g_mission.GetRegistry().clear();
}

TEST_F(MissionPlayTest, AWinHidesALossSavesThePilotAndEndgameRollsTheCredits)
{
    Start("[Entry]\nFirstMission=A\n[A]\nWin1=timepassed 0.5 B\nLose1=timepassed 0.5\n"
          "[B]\nBrief=Second\nWin1=objectives * EndGame\n");
    m_harness.RunPasses(2);
    ASSERT_NE(Mission(), nullptr);
    EXPECT_TRUE(Mission()->IsWon());
    EXPECT_FALSE(MissionMode::IsDefeated());
    EXPECT_GT(RunUntil(BRIEFING), 0);
    EXPECT_EQ(g_mission.GetMissionName(), "B");
    PilotProfile saved("saves/pilot.sav");
    ASSERT_TRUE(saved.Load(nullptr));
    EXPECT_STREQ(saved.GetMission(), "B");

    // The last mission is won at once; "endgame" is not saved.
    std::filesystem::remove("saves/pilot.sav");
    m_briefingStarts = true;
    EXPECT_GT(RunUntil(CREDITS), 0);
    EXPECT_EQ(g_mission.GetMissionName(), "A");
    EXPECT_FALSE(std::filesystem::exists("saves/pilot.sav"));
}

TEST_F(MissionPlayTest, AFailedSaveIsShownAndPlayGoesOn)
{
    g_player->GetProfile().SetFileName("no/such/folder/pilot.sav");
    Start("[Entry]\nFirstMission=A\n[A]\nWin1=timepassed 0 B\n[B]\n");
    EXPECT_GT(RunUntil(BRIEFING), 0);
    std::vector<GuiHarness::Box> errors;
    for (const GuiHarness::Box& box : m_harness.Boxes())
    {
        if (box.caption == "Error")
            errors.push_back(box);
    }
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].text, "Unable to save the pilot file no/such/folder/pilot.sav");
    EXPECT_EQ(g_mission.GetMissionName(), "B");
}

TEST_F(MissionPlayTest, ALongFrameEndsTheMissionAtOnce)
{
    Start("[Entry]\nFirstMission=A\n[A]\nLose1=timepassed 0\n");
    m_harness.SetFrameSeconds(2.5);
    m_harness.RunPasses(1);
    EXPECT_EQ(m_harness.App().GetModeId(), BRIEFING);
}

TEST_F(MissionPlayTest, TwoPilotsTakeTurnsThroughTheCampaignBackToTheMenus)
{
    g_multiplayer = 1;
    g_currentPlayer = 0;
    g_killTally.Reset();
    g_player->GetProfile().SetFileName("multiplayer/player1.sav");
    m_briefingStarts = true;
    Start("[Entry]\nFirstMission=M1\n[M1]\nWin1=timepassed 0 M2\n[M2]\nWin1=timepassed 0 endgame\n");
    // Who flew, and the mission the next pilot is given.
    const struct
    {
        uint8_t nextPilot;
        const char* mission;
    } turns[] = {{1, "M1"}, {0, "M2"}, {1, "M2"}};
    for (const auto& turn : turns)
    {
        SCOPED_TRACE(turn.mission);
        ASSERT_GT(RunUntil(BRIEFING), 0);
        EXPECT_EQ(g_currentPlayer, turn.nextPilot);
        EXPECT_EQ(g_killTally.GetCurrent(), turn.nextPilot);
        EXPECT_EQ(g_mission.GetMissionName(), turn.mission);
        EXPECT_STREQ(g_player->GetProfile().GetFileName(),
                     turn.nextPilot == 0 ? "multiplayer\\player1.sav" : "multiplayer\\player2.sav");
    }
    // Player two wins the last mission: the menus, with the campaign of one.
    ASSERT_GT(RunUntil(MENUS), 0);
    EXPECT_EQ(g_multiplayer, 0);
    EXPECT_EQ(g_currentPlayer, 0);
    EXPECT_EQ(g_mission.GetCampaignFile(), "campaign\\zephrane.ini");
    PilotProfile one("multiplayer/player1.sav");
    PilotProfile two("multiplayer/player2.sav");
    ASSERT_TRUE(one.Load(nullptr));
    ASSERT_TRUE(two.Load(nullptr));
    EXPECT_STREQ(one.GetMission(), "M2");
    EXPECT_STREQ(two.GetMission(), "M2");
}

TEST_F(MissionPlayTest, ThePauseMenuStopsTheWorldAndTheLevelClock)
{
    Start("[Entry]\nFirstMission=A\n[A]\nWin1=timepassed 100 B\n");
    m_harness.RunPasses(2);
    ASSERT_NE(Mission(), nullptr);
    const double before = Mission()->GetLevel()->GetClock();
    m_harness.KeyDown(SDL_SCANCODE_ESCAPE);
    m_harness.RunPasses(1);
    m_harness.KeyUp(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(Mission()->GetPauseMenu()->IsOpen());
    const double paused = Mission()->GetLevel()->GetClock();
    m_harness.RunPasses(10);
    EXPECT_DOUBLE_EQ(Mission()->GetLevel()->GetClock(), paused);
    EXPECT_LE(paused - before, 2 * FRAME);
    m_harness.KeyDown(SDL_SCANCODE_ESCAPE);
    m_harness.RunPasses(1);
    m_harness.KeyUp(SDL_SCANCODE_ESCAPE);
    EXPECT_FALSE(Mission()->GetPauseMenu()->IsOpen());
    m_harness.RunPasses(2);
    EXPECT_GT(Mission()->GetLevel()->GetClock(), paused);
}

// A mission whose level does not load is not played, whatever is wrong with
// the file: the player is told which level, and the same briefing comes back
// with nothing paid, nothing saved and the campaign where it was.
TEST_F(MissionPlayTest, AMissionWhoseLevelDoesNotLoadIsNeverPlayed)
{
    const std::string good = [] {
        Field().Write("good.lvl");
        return ReadFile("good.lvl");
    }();
    std::string side320 = good.substr(0, 1 + std::string("Art\\tile000.bmp").size());
    side320 += std::string("\x40\x01", 2) + std::string(320 * 320 * 2 + 9, '\0');
    std::string side65535 = good.substr(0, 1 + std::string("Art\\tile000.bmp").size());
    side65535 += std::string("\xff\xff", 2) + std::string(4096, '\0');
    std::string garbage;
    for (int i = 0; i < 5000; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 251);

    const struct
    {
        const char* name;
        std::function<void(const std::string&)> make;
    } cases[] = {
        {"truncated.lvl", [&](const std::string& p_path) { MakeFile(p_path, good.substr(0, good.size() / 2)); }},
        {"empty.lvl", [&](const std::string& p_path) { MakeFile(p_path, ""); }},
        {"garbage.lvl", [&](const std::string& p_path) { MakeFile(p_path, garbage); }},
        {"side320.lvl", [&](const std::string& p_path) { MakeFile(p_path, side320); }},
        {"side65535.lvl", [&](const std::string& p_path) { MakeFile(p_path, side65535); }},
        {"folder.lvl", [](const std::string& p_path) { std::filesystem::create_directories(p_path); }},
        {"fifo.lvl", [](const std::string& p_path) { ASSERT_EQ(::mkfifo(p_path.c_str(), 0600), 0); }},
        {"zero.lvl", [](const std::string& p_path) { std::filesystem::create_symlink("/dev/zero", p_path); }},
        {"missing.lvl", [](const std::string&) {}},
        // No "Level" key: the default level, which is not there either.
        {nullptr, [](const std::string&) { std::filesystem::remove("Campaign/test.lvl"); }},
    };
    const int32_t money = g_player->GetMoney();
    for (const auto& bad : cases)
    {
        SCOPED_TRACE(bad.name ? bad.name : "no Level key");
        const std::string name = bad.name ? bad.name : "test.lvl";
        bad.make("Campaign/" + name);
        // The target that is not there counts as destroyed at once.
        Start("[Entry]\nFirstMission=A\n[A]\n" + (bad.name ? "Level=" + name + "\n" : std::string()) +
              "Obj1=dead drone paid\nObj1_text=Destroy the drone\npaid_1=money 500\nWin1=dead drone B\n[B]\n");
        EXPECT_GT(RunUntil(BRIEFING, 3), 0);
        ASSERT_EQ(m_harness.Boxes().size(), 1u);
        EXPECT_EQ(m_harness.Boxes()[0].caption, "Error");
        EXPECT_EQ(m_harness.Boxes()[0].text, "Unable to load the level Campaign\\" + name);
        EXPECT_EQ(g_player->GetMoney(), money);
        EXPECT_EQ(g_mission.GetMissionName(), "A");
        EXPECT_EQ(g_killTally.GetKills(0) + g_killTally.GetKills(1), 0u);
        EXPECT_EQ(g_killTally.GetCurrent(), 0);
        EXPECT_FALSE(std::filesystem::exists("saves/pilot.sav"));
        EXPECT_EQ(m_codes, std::vector<int>({3, MISSION, BRIEFING}));
        m_harness.Stop();
        m_harness.ClearBoxes();
    }
}
}
