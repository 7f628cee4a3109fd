#pragma once
#include <string>

#include "engine/widgets/pregamemenu.h"

class PilotProfile;

// The single-player menu: "New Recruit", where the player picks a portrait
// and types a name to create a pilot, and "Returning Pilot", where a saved
// pilot is picked and its profile shown. "Execute", on both screens, puts
// the pilot into the player ship and leaves the menus for the briefing. The
// pickers scan their folders once, when the menu is built.
class SingleMenu : public PreGameMenu
{
public:
    // Screens
    static constexpr int SCREEN_NEW_RECRUIT = 0;
    static constexpr int SCREEN_RETURNING = 1;

    // Object ids
    static constexpr int ID_EXECUTE = 3;
    static constexpr int ID_PORTRAITS = 4;
    static constexpr int ID_NAME = 5;
    static constexpr int ID_SAVES = 6;
    // The pilot's name, or the text saying there are no saves.
    static constexpr int ID_PILOT_NAME = 7;
    static constexpr int ID_MONEY = 10;
    static constexpr int ID_BULLETS = 12;
    static constexpr int ID_ENERGY = 14;
    static constexpr int ID_MISSILES = 16;
    static constexpr int ID_BOMBS = 18;
    static constexpr int ID_MISSION = 20;
    static constexpr int ID_HULL = 22;
    static constexpr int ID_ENGINE = 24;
    static constexpr int ID_SHIELD = 26;
    // Weapon slots 1 to 4 are 28, 30, 32, 34.
    static constexpr int ID_FIRST_WEAPON = 28;

    // Column buttons
    static constexpr int BUTTON_NEW_RECRUIT = 0;
    static constexpr int BUTTON_RETURNING = 1;
    static constexpr int BUTTON_CANCEL = 2;

    static constexpr const char* SAVES_FOLDER = "Saves";
    static constexpr const char* NO_SAVES_TEXT = "You have no saved games.";
    // The longest title FileTitle gives.
    static constexpr size_t MAX_TITLE = 260;
    static constexpr size_t MAX_PILOT_NAME = 255;

    explicit SingleMenu(Cursor* p_pCursor);
    ~SingleMenu() override;

    // Pilot files
    // The part of a path between its last backslash and its last dot; empty
    // when there is no dot or the only dots open the path.
    static std::string FileTitle(const char* p_path);
    // The pilot name stored in a save; a new pilot's when it does not read.
    static std::string PilotNameOf(const char* p_file);
    // A copy of a pilot name fit to be a file name in the saves folder:
    // path separators, drive colons, wildcards, quotes, angle brackets,
    // pipes, control characters and a leading dot become "_".
    static std::string FileNameOf(const char* p_pilotName);
    // The first "Saves\<name><n>.sav", n from 0, that names nothing yet.
    static std::string NewPilotFile(const char* p_pilotName);

    // Fills the Returning Pilot texts from a save.
    void ShowProfile(const char* p_file);

protected:
    bool Build() override;
    int Process(float p_dt) override;

private:
    void BuildNewRecruit();
    void BuildReturning();
    void FollowPortrait();
    // Creates the pilot of the name box; false (with a message) when its
    // file cannot be written.
    bool CreatePilot();
    void SetText(int p_id, const char* p_text);

    int m_portraitIndex;
    int m_saveIndex;
    std::string m_portraitFile;
    bool m_hasSaves;
};
