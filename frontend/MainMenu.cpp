/*
 * Builds the title screen with its four-button column and maps each click to the code of the next
 * front-end step. The single-player path sets the campaign file and hands off to the single-player
 * menu. The multiplayer path first writes two fresh pilot files and loads player one into the
 * ship, then goes to the briefing; when a file cannot be written it stays on this menu.
 */
#include "frontend/MainMenu.h"

#include <iterator>

#include <string>

#include "engine/widgets/StaticImage.h"
#include "formats/PathResolver.h"
#include "world/ships/KillTally.h"
#include "world/campaign/Mission.h"
#include "world/ships/PilotProfile.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"

namespace
{
const char* COLUMN[] = {"Single", "Multiplayer", "Options", "Exit"};
}

MainMenu::MainMenu(Cursor* p_pCursor) : PreGameMenu(p_pCursor)
{
}

MainMenu::~MainMenu() = default;

bool MainMenu::Build()
{
    CreateScreens(1);
    StaticImage* title = new StaticImage;
    title->LoadImage("art\\title.bmp");
    title->SetPosition(260, 200);
    title->SetSize(650, 325);
    AddObject(0, title, 0);
    // The buttons follow COLUMN's order, which the BUTTON_ constants index.
    AddButtons(COLUMN, static_cast<int>(std::size(COLUMN)));
    SetTitle("Main");
    return true;
}

int MainMenu::Process(float p_dt)
{
    (void)p_dt;
    if (IsButtonClicked(BUTTON_SINGLE))
    {
        StartSlideOut();
        g_mission.SetFile(SINGLE_CAMPAIGN);
        g_multiplayer = 0;
        return CODE_SINGLE_MENU;
    }
    if (IsButtonClicked(BUTTON_MULTIPLAYER))
    {
        // On failure no slide-out starts, so the menu stays where it is.
        if (!StartTwoPlayerGame())
            return CODE_STAY;
        StartSlideOut();
        return CODE_BRIEFING;
    }
    if (IsButtonClicked(BUTTON_OPTIONS))
    {
        StartSlideOut();
        return CODE_OPTIONS_MENU;
    }
    if (IsButtonClicked(BUTTON_EXIT))
        return CODE_QUIT;
    return CODE_STAY;
}

bool MainMenu::StartTwoPlayerGame()
{
    PathResolver::MakeFolder(TWO_PLAYER_FOLDER);
    // Two new pilots replace whatever the last two-player game left.
    PilotProfile profile;
    profile.SetPortrait("");
    struct Pilot
    {
        const char* m_file;
        const char* m_name;
    };
    for (const Pilot& pilot : {Pilot{PLAYER_ONE_FILE, "Player One"}, Pilot{PLAYER_TWO_FILE, "Player Two"}})
    {
        profile.SetFileName(pilot.m_file);
        profile.SetPilotName(pilot.m_name);
        if (!profile.Save(nullptr))
        {
            PilotProfile::ShowSaveFailure(pilot.m_file);
            return false;
        }
    }
    // Player one is loaded and the globals below are set only after both saves have succeeded.
    if (PlayerShip* player = GetPlayer())
        player->LoadProfile(PLAYER_ONE_FILE);
    g_mission.SetFile(TWO_PLAYER_CAMPAIGN);
    g_multiplayer = 1;
    g_currentPlayer = 0;
    g_killTally.Reset();
    return true;
}
