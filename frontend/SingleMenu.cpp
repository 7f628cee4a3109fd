/*
 * Runs the single-player menu. Build makes two screens: New Recruit, with a portrait picker and a
 * name box, and Returning Pilot, with a save picker and a table of profile texts. An Execute
 * button is shared by both screens. Each Process call first keeps the name box in step with the
 * portrait and refreshes the profile texts when the save changes, then handles the column buttons
 * and Execute. The last seen portrait index and file and save index are kept so that only changes
 * cause work.
 */
#include "frontend/SingleMenu.h"

#include <iterator>
#include <string_view>

#include "engine/widgets/StaticText.h"
#include "engine/widgets/TextEntryBox.h"
#include "engine/widgets/button.h"
#include "engine/draw/font.h"
#include "frontend/MainMenu.h"
#include "frontend/MenuWidgets.h"
#include "frontend/PortraitPicker.h"
#include "frontend/SavePicker.h"
#include "formats/PathResolver.h"
#include "world/campaign/Mission.h"
#include "world/ships/PilotProfile.h"
#include "world/ships/PlayerShip.h"

namespace
{
// Each label sits at the index named by its BUTTON_ constant: New Recruit 0, Returning Pilot 1,
// Cancel 2.
const char* COLUMN[] = {"New Recruit", "Returning Pilot", "Cancel"};

// One text of the Returning Pilot screen.
struct ProfileText
{
    // Value texts use the ID_ constants that ShowProfile fills; the labels use ids that none of
    // those constants take, so they are never rewritten.
    int m_id;
    const char* m_text;
    int m_size;
    int m_flags;
    float m_x;
    float m_y;
};
// The values start as a placeholder that ShowProfile replaces at once.
constexpr const char* VALUE = "SetMe!";
// Each value sits on its label's row, a little to the right. The weapon ids step by two,
// ID_FIRST_WEAPON + 2 * slot, which is the ids ShowProfile's loop writes: slot 0 is 28 and slot 3
// is 34.
constexpr ProfileText PROFILE_TEXTS[] = {
    {SingleMenu::ID_PILOT_NAME, VALUE, 24, 0, 365, 290},
    {21, "Mission:", 13, Font::BOLD, 325, 399},
    {SingleMenu::ID_MISSION, VALUE, 11, 0, 407, 400},
    {11, "Funds:", 13, Font::BOLD, 325, 431},
    {SingleMenu::ID_MONEY, VALUE, 11, 0, 393, 432},
    {8, "Ammo:", 13, Font::BOLD, 325, 463},
    {13, "Bullets:", 11, 0, 335, 488},
    {SingleMenu::ID_BULLETS, VALUE, 11, 0, 405, 488},
    {15, "Energy:", 11, 0, 335, 504},
    {SingleMenu::ID_ENERGY, VALUE, 11, 0, 405, 504},
    {17, "Missiles:", 11, 0, 335, 520},
    {SingleMenu::ID_MISSILES, VALUE, 11, 0, 405, 520},
    {19, "Bombs:", 11, 0, 335, 536},
    {SingleMenu::ID_BOMBS, VALUE, 11, 0, 405, 536},
    {9, "Ship Status:", 13, Font::BOLD, 565, 415},
    {23, "Hull:", 11, 0, 575, 440},
    {SingleMenu::ID_HULL, VALUE, 11, 0, 670, 440},
    {25, "Engine:", 11, 0, 575, 456},
    {SingleMenu::ID_ENGINE, VALUE, 11, 0, 670, 456},
    {27, "Shield:", 11, 0, 575, 472},
    {SingleMenu::ID_SHIELD, VALUE, 11, 0, 670, 472},
    {29, "Weapon 1:", 11, 0, 575, 488},
    {SingleMenu::ID_FIRST_WEAPON, VALUE, 11, 0, 670, 488},
    {31, "Weapon 2:", 11, 0, 575, 504},
    {SingleMenu::ID_FIRST_WEAPON + 2, VALUE, 11, 0, 670, 504},
    {33, "Weapon 3:", 11, 0, 575, 520},
    {SingleMenu::ID_FIRST_WEAPON + 4, VALUE, 11, 0, 670, 520},
    {35, "Weapon 4:", 11, 0, 575, 536},
    {SingleMenu::ID_FIRST_WEAPON + 6, VALUE, 11, 0, 670, 536},
};

// Control characters below 0x20 and 0x7f are refused, as is any character of the listed set.
bool IsForbiddenInFileName(unsigned char p_char)
{
    return p_char < 0x20 || p_char == 0x7f ||
           std::string_view("\\/:*?\"<>|").find(static_cast<char>(p_char)) != std::string_view::npos;
}
}

SingleMenu::SingleMenu(Cursor* p_pCursor)
    : PreGameMenu(p_pCursor), m_portraitIndex(0), m_saveIndex(0), m_hasSaves(false)
{
}

SingleMenu::~SingleMenu() = default;

// The title is cut to MAX_TITLE characters. Example: "art\faces\ace.bmp" has its last dot before
// "bmp" and its last backslash before "ace", so it gives "ace". "ace" has no dot and ".bmp" has
// its dot at 0, so both give an empty title.
std::string SingleMenu::FileTitle(const char* p_path)
{
    if (p_path == nullptr)
        return std::string();
    const std::string_view path(p_path);
    const size_t dot = path.rfind('.');
    if (dot == std::string_view::npos || dot == 0)
        return std::string();
    const size_t slash = path.rfind('\\', dot);
    const size_t start = slash == std::string_view::npos ? 0 : slash + 1;
    return std::string(path.substr(start, std::min(dot - start, MAX_TITLE)));
}

// Load's result is not checked; the name is cut to MAX_PILOT_NAME characters.
std::string SingleMenu::PilotNameOf(const char* p_file)
{
    PilotProfile profile(p_file);
    profile.Load(nullptr);
    return std::string(profile.GetPilotName()).substr(0, MAX_PILOT_NAME);
}

// Characters are replaced, not removed, so the length stays the same: "a/b:c" gives "a_b_c" and
// ".hidden" gives "_hidden". A null name gives an empty string.
std::string SingleMenu::FileNameOf(const char* p_pilotName)
{
    std::string name = p_pilotName != nullptr ? p_pilotName : "";
    for (char& c : name)
    {
        if (IsForbiddenInFileName(static_cast<unsigned char>(c)))
            c = '_';
    }
    if (!name.empty() && name[0] == '.')
        name[0] = '_';
    return name;
}

// For "Ace" the candidates are "Saves\Ace0.sav", then "Saves\Ace1.sav", and so on. The loop ends
// only at the first name PathResolver reports as free.
std::string SingleMenu::NewPilotFile(const char* p_pilotName)
{
    const std::string stem = std::string(SAVES_FOLDER) + "\\" + FileNameOf(p_pilotName);
    // A name that exists is never replaced, whether it reads or not.
    for (unsigned n = 0;; ++n)
    {
        std::string file = stem + std::to_string(n) + ".sav";
        if (!PathResolver::IsTaken(file.c_str()))
            return file;
    }
}

// CreateScreens must run before the builders, since they add objects to screens 0 and 1. Execute
// goes to the bottom-right corner of the 1024 by 768 screen with a 6-pixel margin: a 100 by 30
// button lands at (918, 732).
bool SingleMenu::Build()
{
    CreateScreens(2);
    BuildNewRecruit();
    BuildReturning();

    Button* execute = MenuWidgets::MakeButton(GetCursor(), "Execute", 12, 0);
    execute->SetPosition(static_cast<float>(1024 - static_cast<int>(execute->GetWidth()) - 6),
                         static_cast<float>(768 - static_cast<int>(execute->GetHeight()) - 6));
    AddGlobalObject(execute, ID_EXECUTE);

    AddButtons(COLUMN, static_cast<int>(std::size(COLUMN)));
    SetTitle("Single");
    return true;
}

// The starting portrait's index and file are recorded so FollowPortrait can tell when the player
// moves the picker. The name box starts with that portrait's file title.
void SingleMenu::BuildNewRecruit()
{
    PortraitPicker* portraits = new PortraitPicker(GetCursor());
    portraits->Refresh();
    portraits->SetPosition(275, 200);
    AddObject(SCREEN_NEW_RECRUIT, portraits, ID_PORTRAITS);
    m_portraitIndex = portraits->GetCurrentIndex();
    m_portraitFile = portraits->GetCurrentFile();

    TextEntryBox* name = new TextEntryBox(GetCursor());
    name->SetPosition(365, 420);
    name->SetBoxWidth(350);
    name->SetText(FileTitle(m_portraitFile.c_str()).c_str());
    AddObject(SCREEN_NEW_RECRUIT, name, ID_NAME);
}

void SingleMenu::BuildReturning()
{
    SavePicker* saves = new SavePicker(GetCursor());
    saves->Refresh();
    m_hasSaves = saves->HasItems();
    // With no saves the picker is deleted and only the "no saves" text is added. ID_SAVES then
    // names nothing, and m_hasSaves stays false for Execute.
    if (!m_hasSaves)
    {
        delete saves;
        AddObject(SCREEN_RETURNING, MenuWidgets::MakeText(NO_SAVES_TEXT, 24, 0, 365, 300), ID_PILOT_NAME);
        return;
    }
    saves->SetPosition(275, 80);
    AddObject(SCREEN_RETURNING, saves, ID_SAVES);
    m_saveIndex = saves->GetCurrentIndex();
    for (const ProfileText& text : PROFILE_TEXTS)
        AddObject(SCREEN_RETURNING, MenuWidgets::MakeText(text.m_text, text.m_size, text.m_flags, text.m_x, text.m_y),
                  text.m_id);
    // The texts are filled while the Returning screen, where they were added, is current, and the
    // menu is then left on New Recruit. m_saveIndex is already set, so Process does not fill them
    // again at once.
    SetScreen(SCREEN_RETURNING);
    ShowProfile(saves->GetCurrentFile());
    SetScreen(SCREEN_NEW_RECRUIT);
}

// An id with no object is skipped. Any object found is treated as a StaticText, so only text ids
// may be passed.
void SingleMenu::SetText(int p_id, const char* p_text)
{
    if (InputObject* object = GetObject(p_id))
        static_cast<StaticText*>(object)->SetText(p_text);
}

void SingleMenu::ShowProfile(const char* p_file)
{
    // A save that does not read shows a new pilot.
    PilotProfile profile(p_file);
    profile.Load(nullptr);
    // Load's result is not checked. An empty mission name falls back to the campaign's first
    // mission, and money gets a "$" prefix, so 1500 shows "$1500".
    const std::string mission = *profile.GetMission() != '\0' ? profile.GetMission() : g_mission.GetFirstMissionName();
    SetText(ID_MISSION, mission.c_str());
    SetText(ID_MONEY, ("$" + std::to_string(profile.GetMoney())).c_str());
    SetText(ID_BULLETS, std::to_string(profile.GetBullets()).c_str());
    SetText(ID_ENERGY, std::to_string(profile.GetEnergy()).c_str());
    SetText(ID_MISSILES, std::to_string(profile.GetMissiles()).c_str());
    SetText(ID_BOMBS, std::to_string(profile.GetBombs()).c_str());
    SetText(ID_HULL, profile.GetHull());
    SetText(ID_ENGINE, profile.GetEngine());
    SetText(ID_SHIELD, profile.GetShield());
    for (int slot = 0; slot < PilotProfile::WEAPON_SLOTS; ++slot)
        SetText(ID_FIRST_WEAPON + 2 * slot, profile.GetWeapon(slot));
    // PilotNameOf loads the file a second time and cuts the name to MAX_PILOT_NAME characters.
    SetText(ID_PILOT_NAME, PilotNameOf(p_file).c_str());
}

void SingleMenu::FollowPortrait()
{
    auto* portraits = static_cast<PortraitPicker*>(GetObject(ID_PORTRAITS));
    if (portraits == nullptr || portraits->GetCurrentIndex() == m_portraitIndex)
        return;
    m_portraitIndex = portraits->GetCurrentIndex();
    // A name the player typed stays; one that came from the last portrait
    // follows the new one.
    if (auto* name = static_cast<TextEntryBox*>(GetObject(ID_NAME)))
    {
        // Example: the picker starts on "ace.bmp" and the box reads "ace". Moving to "bolt.bmp"
        // changes the box to "bolt", but a typed "Max" stays. m_portraitFile is updated either
        // way, so the next comparison uses the new title.
        if (FileTitle(m_portraitFile.c_str()) == name->GetText())
            name->SetText(FileTitle(portraits->GetCurrentFile()).c_str());
    }
    m_portraitFile = portraits->GetCurrentFile();
}

bool SingleMenu::CreatePilot()
{
    const std::string name = static_cast<TextEntryBox*>(GetObject(ID_NAME))->GetText();
    // The name box is assumed present, as Process checks it first. The folder is made before
    // NewPilotFile so the file has somewhere to go.
    PathResolver::MakeFolder(SAVES_FOLDER);
    const std::string file = NewPilotFile(name.c_str());
    PilotProfile profile(file.c_str());
    profile.SetPilotName(name.c_str());
    auto* portraits = static_cast<PortraitPicker*>(GetObject(ID_PORTRAITS));
    profile.SetPortrait(portraits != nullptr ? portraits->GetCurrentFile() : "");
    if (!profile.Save(nullptr))
    {
        PilotProfile::ShowSaveFailure(file.c_str());
        return false;
    }
    // Only after a successful save is the file loaded into the player ship, when there is one.
    if (PlayerShip* player = GetPlayer())
        player->LoadProfile(file.c_str());
    return true;
}

int SingleMenu::Process(float p_dt)
{
    (void)p_dt;
    FollowPortrait();
    // A changed save selection refills the texts; with no saves there is no picker, so this step
    // is skipped.
    if (auto* saves = static_cast<SavePicker*>(GetObject(ID_SAVES)))
    {
        if (saves->GetCurrentIndex() != m_saveIndex)
        {
            m_saveIndex = saves->GetCurrentIndex();
            ShowProfile(saves->GetCurrentFile());
        }
    }
    if (IsButtonClicked(BUTTON_NEW_RECRUIT))
        SetScreen(SCREEN_NEW_RECRUIT);
    if (IsButtonClicked(BUTTON_RETURNING))
        SetScreen(SCREEN_RETURNING);
    // Cancel slides the menu out and returns to the main menu before Execute is looked at.
    if (IsButtonClicked(BUTTON_CANCEL))
    {
        StartSlideOut();
        return CODE_MAIN_MENU;
    }

    // The click is taken in any case, so that a dropped one never fires later.
    if (!MenuWidgets::TakeClick(GetObject(ID_EXECUTE)))
        return CODE_STAY;
    // New Recruit needs a non-empty name and a written save; Returning needs the save picker. Any
    // failure keeps the menu up.
    if (GetCurrentScreen() == SCREEN_NEW_RECRUIT)
    {
        auto* name = static_cast<TextEntryBox*>(GetObject(ID_NAME));
        if (name == nullptr || *name->GetText() == '\0' || !CreatePilot())
            return CODE_STAY;
    }
    else
    {
        auto* saves = static_cast<SavePicker*>(GetObject(ID_SAVES));
        if (!m_hasSaves || saves == nullptr)
            return CODE_STAY;
        if (PlayerShip* player = GetPlayer())
            player->LoadProfile(saves->GetCurrentFile());
    }
    StartSlideOut();
    return CODE_BRIEFING;
}
