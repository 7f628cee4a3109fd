/*
 * Drives the real application through a GuiHarness whose mode factory records every mode code it
 * is asked for and builds either a MissionMode or a Briefing stub that waits on a shared flag.
 * SetUp copies the generated data folder into a scratch folder, points the mission at a campaign
 * file, installs the catalog hooks, starts the harness and loads a pilot profile; Fly then passes
 * from the stub briefing into mission play. The first test lets the training mission time out,
 * flies it again and destroys the drone, then checks money, objective marks, the next mission and
 * the saved profile. The second wins every mission of both campaigns with Play and checks the
 * order of missions flown and the last mode code.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/shell/Application.h"
#include "engine/draw/PhysicalDesc.h"
#include "support/CampaignState.h"
#include "support/GuiHarness.h"
#include "support/ScratchFolder.h"
#include "support/StubMode.h"
#include "world/hud/Hud.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/modes/MissionMode.h"
#include "world/hud/ObjectivesWindow.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/PilotProfile.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"
#include "world/ships/Ship.h"

namespace
{
namespace fs = std::filesystem;

// Mode codes the factory answers: MISSION builds mission play and any other code, including the
// 255 and 0 seen when a campaign ends, builds the stub briefing.
constexpr int BRIEFING = 1;
constexpr int MISSION = 2;

// The briefing's stand-in: it starts the mission when the test says so.
class Briefing : public StubMode
{
public:
    // Only the pointer is kept, so a change to the fixture's flag is seen on the next Update; the
    // flag must outlive the stub.
    explicit Briefing(const bool* p_go) : m_pGo(p_go) {}
    int Update(float) override { return *m_pGo ? MISSION : CODE_STAY; }

private:
    const bool* m_pGo;
};

// Installed as a run-data hook before the harness starts, so each run gets a fresh part catalog;
// FreeCatalog is its pair.
void BuildCatalog()
{
    g_partCatalog = std::make_unique<PartCatalog>();
}

void FreeCatalog()
{
    g_partCatalog.reset();
}

// The first mission of the generated campaign, flown by a new pilot in a
// copy of the generated data folder.
class TrainingMissionTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        // The data is copied before the harness starts and before the profile is loaded, both of
        // which use relative paths into this folder.
        fs::copy(ZEP_DATA_DIR, ".", fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        g_mission.SetFile("campaign\\zephrane.ini");
        Application::SetRunDataHooks(BuildCatalog, FreeCatalog);
        // Each code is recorded before the mode is built, so m_codes.back() is always the latest
        // mode asked for, and every MISSION code gets a fresh MissionMode.
        m_harness.SetModeFactory([this](int p_code) -> Mode* {
            m_codes.push_back(p_code);
            if (p_code == MISSION)
            {
                auto* mode = new MissionMode;
                mode->Init(nullptr);
                return mode;
            }
            return new Briefing(&m_go);
        });
        ASSERT_TRUE(m_harness.Start());
        g_player = std::make_unique<PlayerShip>(&g_mission);
        g_player->LoadProfile("Saves\\rookie.sav");
    }

    void TearDown() override
    {
        // The harness stops first so that no pass runs while the hooks and campaign state are
        // being cleared.
        m_harness.Stop();
        Application::SetRunDataHooks(nullptr, nullptr);
        CampaignState::Reset();
        ScratchFolder::TearDown();
    }

    // Into mission play from the stand-in briefing.
    void Fly()
    {
        // The flag is shared by every Briefing stub, so it is set for exactly one pass; left on,
        // the next briefing would leave at once for the mission.
        m_go = true;
        m_harness.RunPasses(1);
        m_go = false;
        ASSERT_EQ(m_harness.App().GetModeId(), MISSION);
    }

    // Null when the current mode is not mission play, which the winning loop relies on after a
    // mission ends.
    MissionMode* Mission() { return dynamic_cast<MissionMode*>(m_harness.App().GetMode()); }

    GuiHarness m_harness;
    std::vector<int> m_codes;
    bool m_go = false;
};

TEST_F(TrainingMissionTest, TimeRunsOutThenTheDroneIsShotDown)
{
    Fly();
    ASSERT_NE(Mission()->GetLevel()->GetSectorGrid(), nullptr) << "the training level did not load";
    EXPECT_NE(g_mission.GetRegistry()["drone1"], nullptr);
    // Half-second frames: the four passes cover 2 s, time enough for the welcome and no more.
    m_harness.SetFrameSeconds(0.5);
    m_harness.RunPasses(4);
    EXPECT_EQ(Mission()->GetHud()->GetMessages().size(), 1u) << "the welcome";
    // Idle to the time limit: the defeat, then the same briefing.
    for (int pass = 0; pass < 300 && m_codes.back() != BRIEFING; ++pass)
        m_harness.RunPasses(1);
    ASSERT_EQ(m_codes.back(), BRIEFING);
    EXPECT_EQ(g_mission.GetMissionName(), "Training");

    Fly();
    // 30 frames a second, so the bound of 30 * 60 passes allows one minute to destroy the drone.
    m_harness.SetFrameSeconds(1.0 / 30.0);
    const int32_t money = g_player->GetMoney();
    for (int pass = 0; pass < 30 * 60 && g_mission.GetRegistry()["drone1"] != nullptr; ++pass)
    {
        if (pass % 2 == 0)
            m_harness.KeyDown(SDL_SCANCODE_W);
        else
            m_harness.KeyUp(SDL_SCANCODE_W);
        m_harness.RunPasses(1);
        // The mission must not end while the drone is still alive.
        ASSERT_EQ(m_harness.App().GetModeId(), MISSION);
    }
    ASSERT_EQ(g_mission.GetRegistry()["drone1"], nullptr) << "the drone survived";
    m_harness.RunPasses(1);
    // No second welcome; the reward's message instead, the money and the mark.
    EXPECT_EQ(Mission()->GetHud()->GetMessages().size(), 1u);
    // The drone's bounty and the mission's reward.
    const int32_t earned = static_cast<int32_t>(Ship::Bounty(40, false)) + 3000;
    EXPECT_EQ(g_player->GetMoney(), money + earned);
    bool marked = false;
    // Any one objective entry marked done is enough.
    for (const auto& entry : Mission()->GetObjectivesWindow()->GetEntries())
        marked |= entry->m_done;
    EXPECT_TRUE(marked);
    EXPECT_TRUE(Mission()->IsWon());
    for (int pass = 0; pass < 200 && m_codes.back() != BRIEFING; ++pass)
        m_harness.RunPasses(1);
    ASSERT_EQ(m_codes.back(), BRIEFING);
    EXPECT_EQ(g_mission.GetMissionName(), "Patrol");
    // Read back from the file, so this checks what was saved, not the player's state in memory.
    PilotProfile saved("Saves\\rookie.sav");
    ASSERT_TRUE(saved.Load(nullptr));
    EXPECT_STREQ(saved.GetMission(), "Patrol");
    EXPECT_EQ(saved.GetMoney(), money + earned);
}

// Does what the campaign asks of the pilot, through the world: flies onto
// what it must touch and destroys what it must destroy; time passes on its
// own. The pilot cannot be hurt, so every mission is won.
void Play(const MissionMode& p_mode)
{
    // Armour this high keeps the pilot alive whatever the mission throws at it.
    g_player->SetArmour(1000000, 1000000);
    auto act = [&](const MissionCondition& p_condition) {
        Entity* first = g_mission.GetRegistry()[p_condition.m_first.m_text];
        // DEAD wants its first named entity destroyed; a null entry means it is already gone.
        if (p_condition.m_kind == MissionCondition::DEAD && first != nullptr)
            first->TakeDamage(1000000);
        if (p_condition.m_kind == MissionCondition::TOUCHING)
        {
            Entity* target = g_mission.GetRegistry()[p_condition.m_second.m_text];
            if (target != nullptr)
                g_player->GetPhysicalDesc()->SetPosition(target->GetX(), target->GetY());
        }
        if (p_condition.m_kind == MissionCondition::KILLED)
        {
            // KILLED is met by damaging every hostile ship in every cell of the sector grid,
            // walking each cell's SHIPS list.
            const SectorGrid* grid = p_mode.GetPlay().m_pLevel->GetSectorGrid();
            for (int32_t cell = 0; grid != nullptr && cell < grid->GetCellCount(); ++cell)
                for (Entity* ship = grid->GetCell(cell)->GetList(Level::SHIPS); ship != nullptr;
                     ship = static_cast<Entity*>(ship->GetNext()))
                    if (ship->IsHostile())
                        ship->TakeDamage(1000000);
        }
    };
    // Only active objectives not yet completed are acted on, while every win condition is.
    for (const MissionCondition& objective : g_mission.GetObjectives())
    {
        if (objective.m_active && !objective.m_completed)
            act(objective);
    }
    for (const MissionCondition& win : g_mission.GetWinConditions())
        act(win);
}

TEST_F(TrainingMissionTest, EveryMissionOfBothCampaignsCanBeWon)
{
    for (const char* campaign : {"campaign\\zephrane.ini", "multiplayer\\multiplayer.ini"})
    {
        SCOPED_TRACE(campaign);
        g_mission.SetFile(campaign);
        // The campaign's mode is chosen from its path: 1 when it contains "multi".
        g_multiplayer = std::string(campaign).find("multi") != std::string::npos ? 1 : 0;
        g_currentPlayer = 0;
        std::vector<std::string> flown;
        for (int mission = 0; mission < 12; ++mission)
        {
            Fly();
            flown.push_back(g_mission.GetMissionName());
            // Quarter-second frames; a mission gets up to 2000 passes, 500 s of game time, and
            // ends as soon as the factory is asked for any new mode.
            m_harness.SetFrameSeconds(0.25);
            const size_t codes = m_codes.size();
            for (int pass = 0; pass < 2000 && m_codes.size() == codes; ++pass)
            {
                if (Mission() != nullptr && !Mission()->IsWon())
                    Play(*Mission());
                m_harness.RunPasses(1);
            }
            // The objectives' ids, active and completed flags and whether their first entity
            // lives, for the failure message.
            std::string state;
            for (const MissionCondition& objective : g_mission.GetObjectives())
                state += std::to_string(objective.m_id) + (objective.m_active ? "a" : "-") +
                         (objective.m_completed ? "c " : "- ") + objective.m_first.m_text + " " +
                         (g_mission.GetRegistry()[objective.m_first.m_text] != nullptr ? "alive " : "gone ");
            ASSERT_GT(m_codes.size(), codes) << flown.back() << " never ended: " << state;
            ASSERT_NE(m_codes.back(), MISSION);
            // Any code other than BRIEFING ends the campaign.
            if (m_codes.back() != BRIEFING)
                break;
        }
        if (g_multiplayer == 0 && flown.size() == 5)
        {
            // The last single-player win rolls the credits.
            EXPECT_EQ(m_codes.back(), 255);
            EXPECT_EQ(flown, (std::vector<std::string>{"Training", "Patrol", "Ambush", "HoldOut", "Strike"}));
        }
        else
        {
            // Each mission flown by both pilots, then the menus.
            EXPECT_EQ(m_codes.back(), 0);
            EXPECT_EQ(flown, (std::vector<std::string>{"Duel1", "Duel1", "Duel2", "Duel2", "Duel3", "Duel3"}));
            EXPECT_EQ(g_multiplayer, 0);
        }
        m_codes.push_back(BRIEFING);
    }
}
}
