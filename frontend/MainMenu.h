#pragma once
#include "engine/widgets/pregamemenu.h"

// The first menu of the front end: the game's title and four buttons. From
// it the player starts the single-player campaign (through the single-player
// menu), sets up a two-player game and goes straight to the briefing, opens
// the options or quits.
class MainMenu : public PreGameMenu
{
public:
    // Column buttons, top to bottom.
    static constexpr int BUTTON_SINGLE = 0;
    static constexpr int BUTTON_MULTIPLAYER = 1;
    static constexpr int BUTTON_OPTIONS = 2;
    static constexpr int BUTTON_EXIT = 3;

    static constexpr const char* SINGLE_CAMPAIGN = "campaign\\zephrane.ini";
    static constexpr const char* TWO_PLAYER_CAMPAIGN = "multiplayer\\multiplayer.ini";
    static constexpr const char* TWO_PLAYER_FOLDER = "multiplayer";
    static constexpr const char* PLAYER_ONE_FILE = "multiplayer\\player1.sav";
    static constexpr const char* PLAYER_TWO_FILE = "multiplayer\\player2.sav";

    explicit MainMenu(Cursor* p_pCursor);
    ~MainMenu() override;

protected:
    bool Build() override;
    // The first button clicked, tested top to bottom, decides.
    int Process(float p_dt) override;

private:
    // Writes both two-player pilots afresh and sets up their game; false,
    // with nothing set up, when a pilot cannot be written.
    bool StartTwoPlayerGame();
};
