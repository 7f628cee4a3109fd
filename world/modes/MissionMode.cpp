/*
 * Runs a mission: Init lists the objectives, loads the level, builds the pause menu and HUD and
 * fills m_play for MissionPlay::Current. Each frame HandleInput steers and fires, Update advances
 * the level and asks the mission whether it is won or lost, then holds the banner for END_SECONDS
 * before going to the briefing, the menus or the credits. The end timer and the edge-turn state
 * are file-scope, so they carry across missions. Shutdown clears m_play before freeing what it
 * points to.
 */
#include "world/modes/MissionMode.h"

#include <string>

#include "engine/shell/Application.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/widgets/menu.h"
#include "engine/sound/sound.h"
#include "platform/MessageBox.h"
#include "world/hud/Hud.h"
#include "world/ships/KillTally.h"
#include "world/ships/LevelShips.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/modes/PauseMenu.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"
#include "world/space/Projectile.h"
#include "world/space/QuadNode.h"
#include "world/space/animation.h"

namespace
{
// The sounds of mission play.
constexpr int SHOT_SOUND = 0;
constexpr int EXPLOSION_SOUND = 1;
constexpr int VICTORY_SOUND = 2;
constexpr int MISSION_MUSIC = 4;
constexpr int CREDITS = 255;
constexpr float BANNER_X = 300.0f;
constexpr float BANNER_Y = 300.0f;
constexpr const char* SINGLE_PLAYER_CAMPAIGN = "campaign\\zephrane.ini";
constexpr const char* PLAYER_PROFILES[2] = {"multiplayer\\player1.sav", "multiplayer\\player2.sav"};
// The folder the campaign's level names are read from, as the campaign
// script prefixes them and as the player is shown it.
constexpr const char* LEVEL_FOLDER = "Campaign/";
constexpr const char* SHOWN_LEVEL_FOLDER = "Campaign\\";

// The end of a mission and the automatic turn at the level's edge are
// kept for the whole run, not per mission.
double s_endTimer = 0.0;
uint8_t s_endSound = 0;
uint8_t s_turnedBack = 0;
double s_savedSpeed = 0.0;
double s_savedAcceleration = 0.0;

std::unique_ptr<Animation> MakeBanner(const char* p_file)
{
    auto banner = std::make_unique<Animation>();
    banner->Setup(1, 0.5f, 1);
    banner->AddFrame(p_file);
    banner->SetPosition(BANNER_X, BANNER_Y);
    return banner;
}
}

MissionMode::MissionMode() : m_won(0), m_levelLoaded(false), m_objectives(&g_cursor)
{
    Initialize();
}

MissionMode::~MissionMode()
{
    Shutdown();
}

bool MissionMode::Initialize()
{
    return false;
}

bool MissionMode::Init(Mouse*)
{
    // Objectives are listed before the level loads, so the window is filled even when loading
    // fails.
    g_mission.ListObjectives(&m_objectives);
    m_pLevel = std::make_unique<Level>();
    // A failed load is recorded rather than ending Init: the HUD and pause menu are still built,
    // and Update then returns to the briefing.
    m_levelLoaded = LoadLevel();
    m_pPauseMenu = std::make_unique<PauseMenu>(&g_cursor, &m_objectives);
    m_pHud = std::make_unique<Hud>();
    // Set before any shot is fired, so the status bars measure against the mission's starting
    // ammunition.
    m_pHud->SetPlayer(GetPlayer());
    m_won = 0;
    m_play.m_pLevel = m_pLevel.get();
    m_play.m_pHud = m_pHud.get();
    m_play.m_pObjectives = &m_objectives;
    m_play.m_pPlayer = GetPlayer();
    if (m_levelLoaded && g_soundSystem != nullptr)
    {
        // The victory sound loads when it is first played, at the mission's end.
        for (int sound : {SHOT_SOUND, EXPLOSION_SOUND, MISSION_MUSIC})
            g_soundSystem->Load(sound);
        g_soundSystem->Play(MISSION_MUSIC);
        g_soundSystem->SetLooping(MISSION_MUSIC);
    }
    return true;
}

bool MissionMode::LoadLevel()
{
    const std::string& file = g_mission.GetLevelFile();
    if (m_pLevel->Load(file.c_str(), &m_camera, LevelShips(GetPlayer()), g_mission.GetRegistry()))
        return true;
    std::string shown = file;
    // Only a leading LEVEL_FOLDER is swapped, so "Campaign/x.lvl" is shown as "Campaign\x.lvl" and
    // other paths as stored.
    if (shown.rfind(LEVEL_FOLDER, 0) == 0)
        shown.replace(0, std::string(LEVEL_FOLDER).size(), SHOWN_LEVEL_FOLDER);
    MessageBox::Show(("Unable to load the level " + shown).c_str(), "Error");
    return false;
}

bool MissionMode::Shutdown()
{
    m_play = MissionPlay();
    m_pHud.reset();
    m_pPauseMenu.reset();
    m_pLevel.reset();
    m_pVictoryBanner.reset();
    m_pDefeatBanner.reset();
    if (GetPlayer() != nullptr)
        GetPlayer()->RefreshFromParts();
    // The defeat flag is global; left set, the next mission would start already lost and never run
    // its level.
    SetDefeated(false);
    return true;
}

void MissionMode::SetDefeated(bool p_defeated)
{
    g_defeated = p_defeated ? 1 : 0;
}

bool MissionMode::IsDefeated()
{
    return g_defeated != 0;
}

int MissionMode::Update(float p_dt)
{
    // Before Init there is no level, so the mode just stays.
    if (!m_pLevel)
        return Menu::CODE_STAY;
    // A mission without its world is not played: nothing is checked, paid or saved.
    if (!m_levelLoaded)
        return Menu::CODE_BRIEFING;
    m_pHud->Update(p_dt);
    // Once won or lost, the level and camera freeze while the HUD keeps running.
    if (!m_won && !g_defeated)
    {
        if (m_pPauseMenu->IsOpen())
            return m_pPauseMenu->Update(p_dt);
        m_pLevel->Update(p_dt);
        m_camera.Follow(GetPlayer());
        if (GetPlayer() != nullptr)
            m_camera.SetHeading(GetPlayer()->GetHeading());
    }
    // Asked also during the banner: a late win turns a defeat into victory.
    switch (g_mission.Check())
    {
    case Mission::WON:
        m_won = 1;
        break;
    case Mission::LOST:
        // A loss is ignored once won, so a victory is never overturned.
        if (!m_won)
            SetDefeated(true);
        break;
    default:
        break;
    }
    if (!m_won && !g_defeated)
        return Menu::CODE_STAY;

    s_endTimer += p_dt;
    // The banner holds while the timer is at most END_SECONDS; the first frame past it resets the
    // timer and the sound flag for the next mission and leaves.
    if (s_endTimer <= END_SECONDS)
    {
        // The music stops and the victory sound plays once per ending, on a defeat as well as on a
        // win.
        if (!s_endSound && g_soundSystem != nullptr)
        {
            g_soundSystem->Stop(MISSION_MUSIC);
            g_soundSystem->Play(VICTORY_SOUND);
        }
        s_endSound = 1;
        return Menu::CODE_STAY;
    }
    s_endTimer = 0.0;
    s_endSound = 0;
    // After a defeat the mission is not advanced and the pilot is not saved.
    if (!m_won)
        return Menu::CODE_BRIEFING;
    return FinishWin();
}

void MissionMode::SavePilot()
{
    PlayerShip* player = GetPlayer();
    if (player == nullptr)
        return;
    if (!player->SaveProfile())
        PilotProfile::ShowSaveFailure(player->GetProfile().GetFileName());
}

int MissionMode::FinishWin()
{
    if (g_multiplayer)
        return PassTurn();
    // Past the last mission the campaign restarts and the credits code is returned, without saving
    // the pilot.
    if (!g_mission.Advance())
    {
        g_mission.LoadFirstMission();
        return CREDITS;
    }
    SavePilot();
    return Menu::CODE_BRIEFING;
}

int MissionMode::PassTurn()
{
    // The first pilot's win keeps the mission for the second; the second pilot's win advances it,
    // and past the last mission the game drops to single-player play and the menus.
    if (g_currentPlayer == 1 && !g_mission.Advance())
    {
        g_mission.SetFile(SINGLE_PLAYER_CAMPAIGN);
        g_multiplayer = 0;
        g_currentPlayer = 0;
        return Menu::CODE_MENUS;
    }
    // Read before the profile switch so the next pilot loads the same, or just advanced, mission.
    const std::string missionName = g_mission.GetMissionName();
    SavePilot();
    g_currentPlayer = g_currentPlayer == 1 ? 0 : 1;
    if (GetPlayer() != nullptr)
        GetPlayer()->LoadProfile(PLAYER_PROFILES[g_currentPlayer]);
    g_killTally.SwitchPlayer();
    g_mission.LoadMission(missionName.c_str());
    return Menu::CODE_BRIEFING;
}

bool MissionMode::Draw()
{
    if (!m_pLevel)
        return true;
    m_camera.Apply();
    m_pLevel->Draw();
    m_pHud->Draw();
    if (m_pPauseMenu->IsOpen())
        m_pPauseMenu->Draw();
    // A banner is loaded when the mission ends, not held through the play.
    if (m_won)
    {
        if (!m_pVictoryBanner)
            m_pVictoryBanner = MakeBanner("art\\victorybanner.bmp");
        m_pVictoryBanner->Draw();
    }
    else if (g_defeated)
    {
        if (!m_pDefeatBanner)
            m_pDefeatBanner = MakeBanner("art\\defeatbanner.bmp");
        m_pDefeatBanner->Draw();
    }
    return true;
}

void MissionMode::Steer(InputSystem* p_input)
{
    PlayerShip* player = GetPlayer();
    PhysicalDesc* physics = player->GetPhysicalDesc();
    if (physics == nullptr)
        return;
    // Outside the bounds the input is ignored, and the ship keeps the forced turn until it is back
    // inside.
    const int32_t bounds = m_pLevel->CheckBounds(player->GetX(), player->GetY());
    if (bounds != Level::INSIDE)
    {
        // Once, on the way out: the controls give way to a turn home.
        if (!s_turnedBack)
        {
            // Speed and acceleration are saved for the return inside; the turn direction follows
            // what CheckBounds reported.
            s_savedSpeed = physics->GetSpeed();
            s_savedAcceleration = physics->GetAcceleration();
            physics->SetSpeed(TURN_BACK_SPEED);
            physics->SetAcceleration(TURN_BACK_ACCELERATION);
            player->SetStrafe(4);
            player->SetTurnRate(bounds == Level::TURN_ANTICLOCKWISE ? -TURN_BACK_RATE : TURN_BACK_RATE);
            s_turnedBack = 1;
        }
        return;
    }
    // Back inside, the saved values are restored once, then steering resumes in the same call.
    if (s_turnedBack)
    {
        physics->SetSpeed(s_savedSpeed);
        physics->SetAcceleration(s_savedAcceleration);
        s_turnedBack = 0;
    }
    const float maxRotation = player->GetMaxRotation();
    const int left = p_input->GetActionAxis(InputSystem::ROTATE_LEFT);
    const int right = p_input->GetActionAxis(InputSystem::ROTATE_RIGHT);
    // An axis past the dead zone gives a turn rate of (axis - AXIS_DEAD_ZONE) / AXIS_SPAN of the
    // maximum rotation, negative for left; otherwise the digital actions apply, left before right.
    if (left > AXIS_DEAD_ZONE)
        player->SetTurnRate(-(maxRotation * static_cast<float>(left - AXIS_DEAD_ZONE) / AXIS_SPAN));
    else if (p_input->IsActionDown(InputSystem::ROTATE_LEFT))
        player->Turn(2);
    else if (right > AXIS_DEAD_ZONE)
        player->SetTurnRate(maxRotation * static_cast<float>(right - AXIS_DEAD_ZONE) / AXIS_SPAN);
    else if (p_input->IsActionDown(InputSystem::ROTATE_RIGHT))
        player->Turn(3);
    else
        player->Turn(4);

    if (p_input->IsActionDown(InputSystem::STRAFE_LEFT))
        player->SetStrafe(2);
    else if (p_input->IsActionDown(InputSystem::STRAFE_RIGHT))
        player->SetStrafe(3);
    else
        player->SetStrafe(4);

    if (p_input->IsActionDown(InputSystem::ACCELERATE))
        player->Thrust(0);
    else if (p_input->IsActionDown(InputSystem::DECELERATE))
        player->Thrust(1);
    else
        player->Thrust(4);
}

bool MissionMode::HandleInput(InputSystem* p_input)
{
    if (!m_pLevel || p_input == nullptr)
        return true;
    PlayerShip* player = GetPlayer();
    const bool running = !m_won && !g_defeated;
    if (!m_pPauseMenu->IsOpen() && player != nullptr)
    {
        // Steering still runs after a win or defeat, but firing and the pause menu need a running
        // mission.
        Steer(p_input);
        if (running)
        {
            // One shot per press, each weapon slot on its own action.
            for (int slot = InputSystem::SHOOT_FORWARD; slot <= InputSystem::SHOOT_BACK; ++slot)
            {
                if (p_input->WasActionPressed(slot))
                    m_pLevel->AddObject(player->Fire(slot, true), Level::PROJECTILES);
            }
        }
    }
    if (running)
        m_pPauseMenu->HandleInput(p_input);
    return true;
}

void MissionMode::OnDisplayReset()
{
    // After a display reset the root's tile lists are rebuilt; without a loaded root nothing
    // happens.
    if (m_pLevel && m_pLevel->GetRoot() != nullptr)
        m_pLevel->GetRoot()->BuildTileLists();
}
