#pragma once
#include <cstdint>
#include <memory>

#include "world/space/Camera.h"
#include "world/modes/CampaignMode.h"
#include "world/space/MissionHost.h"
#include "world/hud/MissionPlay.h"
#include "world/hud/ObjectivesWindow.h"

class Animation;
class Hud;
class Level;
class Mouse;
class PauseMenu;

// Mission play (mode 2): the current mission of the campaign. It loads the
// mission's level with the player's ship, runs the world, the camera and
// the heads-up display, turns the bindings into flight and fire, asks the
// campaign every frame whether the mission is won or lost, shows the
// victory or defeat banner for two seconds and then moves on: back to the
// briefing, on to the credits, or back to the menus when the two-pilot
// campaign ends, handing the turn from one pilot to the other on the way.
// The pause menu and the objectives window open over it.
class MissionMode : public CampaignMode, public MissionHost, public MissionPlay::Host
{
public:
    // The banner's two seconds.
    static constexpr double END_SECONDS = 2.0;
    // Where the flight controls give way to the automatic turn home.
    static constexpr double TURN_BACK_SPEED = 100.0;
    static constexpr double TURN_BACK_ACCELERATION = 300.0;
    static constexpr float TURN_BACK_RATE = 200.0f;
    // The part of an axis below which it counts as centred, and its span.
    static constexpr int AXIS_DEAD_ZONE = 10000;
    static constexpr int AXIS_SPAN = 22767;

    MissionMode();
    ~MissionMode() override;

    // Mode
    bool Initialize() override;
    // Builds the mission; the mouse is not read. True.
    bool Init(Mouse* p_mouse);
    bool Shutdown() override;
    int Update(float p_dt) override;
    bool Draw() override;
    bool HandleInput(InputSystem* p_input) override;
    // The tiles' display lists are made again.
    void OnDisplayReset() override;

    // The running mission
    Level* GetLevel() override { return m_pLevel.get(); }
    Hud* GetHud() const { return m_pHud.get(); }
    ObjectivesWindow* GetObjectivesWindow() { return &m_objectives; }
    PauseMenu* GetPauseMenu() const { return m_pPauseMenu.get(); }
    const MissionPlay& GetPlay() const override { return m_play; }
    bool IsWon() const { return m_won != 0; }
    static void SetDefeated(bool p_defeated);
    static bool IsDefeated();

private:
    // The mission is over: the next mode's code, after the turn change of
    // a two-pilot game.
    int FinishWin();
    int PassTurn();
    void Steer(InputSystem* p_input);
    // False, after an "Error" box naming the level, when the mission's level
    // does not load; the mission then goes back to its briefing unplayed.
    bool LoadLevel();
    // The save after a win; a failure is shown, play goes on.
    static void SavePilot();

    std::unique_ptr<Level> m_pLevel;
    Camera m_camera;
    std::unique_ptr<PauseMenu> m_pPauseMenu;
    std::unique_ptr<Hud> m_pHud;
    uint8_t m_won;
    bool m_levelLoaded;
    std::unique_ptr<Animation> m_pVictoryBanner;
    std::unique_ptr<Animation> m_pDefeatBanner;
    ObjectivesWindow m_objectives;
    MissionPlay m_play;
};
