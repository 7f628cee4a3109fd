/*
 * Drives the game's front-end menus as the game runs them: a MenuMode whose menu factory hands
 * each code to FrontEndMenus::Create, advanced one frame at a time through WidgetRig's simulated
 * cursor in a scratch folder holding two portraits and two campaign files. The fixture's helpers
 * open the menus, step frames until a code other than stay appears, and click by pressing in one
 * frame and releasing in the next. Tests cover pilot file naming, the main, single-player,
 * multiplayer, options and pause menus, and compare saved pilot files byte for byte with
 * NewPilotBytes. SetUp and TearDown both reset the shared globals the menus write, so no test sees
 * another's player, campaign or kills.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "content/BmpWriter.h"
#include "content/RgbImage.h"
#include "engine/widgets/StaticText.h"
#include "engine/widgets/TextEntryBox.h"
#include "engine/shell/menumode.h"
#include "frontend/FrontEndMenus.h"
#include "frontend/ImagePicker.h"
#include "frontend/MainMenu.h"
#include "frontend/OptionsMenu.h"
#include "frontend/SingleMenu.h"
#include "support/WidgetRig.h"
#include "world/ships/KillTally.h"
#include "world/campaign/Mission.h"
#include "world/modes/PauseMenu.h"
#include "world/ships/PilotProfile.h"
#include "world/space/PlayState.h"
#include "world/ships/PlayerShip.h"

namespace
{
// MakeMenu ignores the cursor it is passed and uses this one, which SetUp fills from the rig
// before any menu is made.
Cursor* s_cursor = nullptr;

// Installed as the MenuMode factory in SetUp, so every menu the mode opens is a real front-end
// menu on the rig's cursor.
Menu* MakeMenu(int p_code, Cursor*)
{
    return FrontEndMenus::Create(p_code, s_cursor);
}

// The bytes of a profile file: numbers little-endian, texts as a length
// byte and the characters.
std::string Text(const std::string& p_text)
{
    // The length is one byte, so a text must stay under 256 characters; Text("Ace") is the byte 3
    // followed by "Ace".
    return std::string(1, static_cast<char>(p_text.size())) + p_text;
}

// A freshly created pilot as written to disk: a four-byte field, an eight-byte field, name and
// portrait, then the starting hull, thrusters, plating and machine gun with empty texts for the
// slots left empty, and two closing zero bytes.
std::string NewPilotBytes(const std::string& p_name, const std::string& p_portrait)
{
    return std::string("\0\0\0\0", 4) + std::string("\xF4\x01\0\0\0\0\0\0", 8) + Text(p_name) + Text(p_portrait) +
           Text("") + Text("Cargo Hull") + Text("Cargo Thrusters") + Text("") + Text("Tin-foil Plating") +
           Text("Machine Gun") + Text("") + Text("") + Text("") + std::string("\0\0", 2);
}

// The front end as the game runs it: the menu mode with the real menus, in
// a scratch data folder with two portraits and the two campaigns.
class FrontEndTest : public WidgetRig
{
protected:
    // The point ClickExecute presses, measured back from 1024 and 768: 894 across and 734 down.
    static constexpr int EXECUTE_X = 1024 - 128 - 6 + 4;
    static constexpr int EXECUTE_Y = 768 - 32 - 6 + 4;

    void SetUp() override
    {
        WidgetRig::SetUp();
        s_cursor = TheCursor();
        // Installed before any MenuMode is built, since Open creates one that asks the factory for
        // its first menu.
        MenuMode::SetMenuFactory(MakeMenu);
        // The first missions, Patrol and Duel, are what the single and multiplayer tests expect
        // the menus to pick up.
        MakeFile("campaign/zephrane.ini", "[Entry]\nFirstMission=Patrol\n");
        MakeFile("multiplayer/multiplayer.ini", "[Entry]\nFirstMission=Duel\n");
        std::filesystem::create_directories("Portraits");
        // Two portraits give the picker somewhere to move with its arrows; the tests expect the
        // last, Zed, to be current at first.
        ASSERT_TRUE(BmpWriter::Write24("Portraits/Ace.bmp", RgbImage(40, 50, Rgb{200, 100, 50})));
        ASSERT_TRUE(BmpWriter::Write24("Portraits/Zed.bmp", RgbImage(40, 50, Rgb{50, 100, 200})));
        g_player = std::make_unique<PlayerShip>(&g_mission);
        g_multiplayer = 0;
        g_currentPlayer = 0;
        g_killTally.Reset();
        // Cleared so a test's campaign check sees only what the menus chose.
        g_mission.SetFile(nullptr);
    }

    void TearDown() override
    {
        // The mode goes first, while the player, globals and rig its menus were built against
        // still exist.
        m_mode.reset();
        g_player.reset();
        g_multiplayer = 0;
        g_currentPlayer = 0;
        g_mission.SetFile(nullptr);
        // Removed so no later test builds menus through a factory holding this fixture's cursor.
        MenuMode::SetMenuFactory(nullptr);
        WidgetRig::TearDown();
    }

    // The menus opened on p_code, their column dropped in.
    void Open(int p_code = Menu::CODE_MAIN_MENU)
    {
        m_mode = std::make_unique<MenuMode>();
        m_mode->Init(nullptr, p_code);
        // Cleared so a test sees only the message boxes raised after opening.
        m_boxes.clear();
        Settle();
    }
    int Step()
    {
        // One frame with no input, then the mode's code for it.
        Frame({});
        return m_mode->Update(FRAME_SECONDS);
    }
    // Long enough for any slide to end; the first code that is not "stay".
    int Settle()
    {
        int code = Menu::CODE_STAY;
        // Up to 90 frames; if all of them stay, the result is CODE_STAY.
        for (int i = 0; i < 90 && code == Menu::CODE_STAY; ++i)
            code = Step();
        return code;
    }
    int Click(int p_x, int p_y)
    {
        At(p_x, p_y);
        Press();
        const int pressed = Step();
        Release();
        const int released = Step();
        // The code from the press frame wins if it is not stay, so a menu that acts on press and
        // one that acts on release are both caught.
        return pressed != Menu::CODE_STAY ? pressed : released;
    }
    int ClickColumn(int p_button)
    {
        // Five pixels inside the p_button-th button of the column: button 2 is pressed at BUTTON_X
        // + 5 across and BUTTON_TOP + 2 * BUTTON_SPACING + 5 down.
        return Click(PreGameMenu::BUTTON_X + 5, PreGameMenu::BUTTON_TOP + PreGameMenu::BUTTON_SPACING * p_button + 5);
    }
    int ClickExecute() { return Click(EXECUTE_X, EXECUTE_Y); }

    // The single-player menu, opened from the main menu.
    SingleMenu& OpenSingle()
    {
        Open();
        // The Single button pushes the new menu but returns stay; Settle then lets the main menu
        // slide out so the single menu is menu 0.
        EXPECT_EQ(ClickColumn(MainMenu::BUTTON_SINGLE), Menu::CODE_STAY);
        Settle();
        auto* single = dynamic_cast<SingleMenu*>(m_mode->GetMenu(0));
        EXPECT_NE(single, nullptr);
        return *single;
    }
    static TextEntryBox& NameBox(SingleMenu& p_menu)
    {
        // Unchecked cast: ID_NAME is expected to be a TextEntryBox.
        return *static_cast<TextEntryBox*>(p_menu.GetObject(SingleMenu::ID_NAME));
    }
    static std::string TextOf(SingleMenu& p_menu, int p_id)
    {
        auto* text = static_cast<StaticText*>(p_menu.GetObject(p_id));
        return text != nullptr ? text->GetText() : "<none>";
    }
    static void SavePilot(const char* p_file, const char* p_name, const char* p_mission, int32_t p_money)
    {
        std::filesystem::create_directories("Saves");
        PilotProfile profile(p_file);
        profile.SetPilotName(p_name);
        profile.SetMission(p_mission);
        profile.SetMoney(p_money);
        // Weapon slot 2 set so the returning-pilot test can find it on screen.
        profile.SetWeapon(2, "Laser");
        // Save must succeed, or the tests reading these profiles would check nothing.
        ASSERT_TRUE(profile.Save(nullptr));
    }

    std::unique_ptr<MenuMode> m_mode;
};

TEST(PilotFiles, FileTitle)
{
    // The title is the text between the last backslash and the last dot of the whole path, empty
    // without a dot: "a.b\\Ace" gives "a" because the only dot lies in the folder part, and
    // "Ace.v1.sav" keeps "Ace.v1".
    const struct
    {
        const char* m_path;
        const char* m_title;
    } cases[] = {
        {"Portraits\\Ace.bmp", "Ace"},
        {"Ace.bmp", "Ace"},
        {"Portraits\\Ace", ""},
        {".bmp", ""},
        {"Portraits\\.bmp", ""},
        {"Saves\\Ace.v1.sav", "Ace.v1"},
        {"a.b\\c.d\\Ace.bmp", "Ace"},
        {"a.b\\Ace", "a"},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SingleMenu::FileTitle(c.m_path), c.m_title) << c.m_path;
    const std::string longName(300, 'x');
    // A 300-character title is cut to its first 260.
    EXPECT_EQ(SingleMenu::FileTitle(("P\\" + longName + ".bmp").c_str()), std::string(260, 'x'));
}

TEST(PilotFiles, EveryNameLandsDirectlyInTheSavesFolder)
{
    const struct
    {
        const char* m_name;
        const char* m_file;
    } cases[] = {
        {"Ace", "Ace"},          {"..\\..\\x", "_._.._x"},       {"a/b", "a_b"}, {"c:d", "c_d"},
        {"w*?\"<>|", "w______"}, {"tab\there\x7f", "tab_here_"}, {".x", "_x"},   {"..", "_."},
        {"100%%", "100%%"},
    };
    for (const auto& c : cases)
    {
        const std::string file = SingleMenu::FileNameOf(c.m_name);
        EXPECT_EQ(file, c.m_file) << c.m_name;
        // Whatever the name, the file name holds no separator to reach another folder.
        EXPECT_EQ(file.find_first_of("\\/"), std::string::npos);
    }
}

// A scratch folder with no menus, for the file probe alone.
class PilotFileProbe : public ScratchFolder
{
};

TEST_F(PilotFileProbe, TakesTheFirstFreeNumberAndSkipsEveryTakenName)
{
    // The result is "Saves\\" plus the cleaned name, the smallest free number and ".sav"; in an
    // empty folder that number is 0.
    EXPECT_EQ(SingleMenu::NewPilotFile("Ace"), "Saves\\Ace0.sav");
    // The folder and the names in any case.
    MakeFile("saves/ace0.sav", "x");
    EXPECT_EQ(SingleMenu::NewPilotFile("Ace"), "Saves\\Ace1.sav");
    // An unreadable file and a folder count as taken too.
    MakeFile("saves/ACE1.sav", "");
    std::filesystem::permissions("saves/ACE1.sav", std::filesystem::perms::none);
    std::filesystem::create_directories("saves/Ace2.sav");
    // Ace0 lower-case, ACE1 unreadable and Ace2 a folder all count as taken, so 3 is the first
    // free number.
    EXPECT_EQ(SingleMenu::NewPilotFile("Ace"), "Saves\\Ace3.sav");
    // The name goes through FileNameOf, so "a/b" becomes a_b.
    EXPECT_EQ(SingleMenu::NewPilotFile("a/b"), "Saves\\a_b0.sav");
}

TEST_F(FrontEndTest, SingleOpensTheSinglePlayerMenuWhileTheMainMenuSlidesOut)
{
    Open();
    // Set beforehand to check that choosing Single clears it.
    g_multiplayer = 1;
    EXPECT_EQ(ClickColumn(MainMenu::BUTTON_SINGLE), Menu::CODE_STAY);
    // Right after the click both menus live: the new one at 0, the main menu at 1 still sliding
    // out.
    ASSERT_EQ(m_mode->GetNumMenus(), 2);
    EXPECT_NE(dynamic_cast<SingleMenu*>(m_mode->GetMenu(0)), nullptr);
    auto* main = dynamic_cast<MainMenu*>(m_mode->GetMenu(1));
    ASSERT_NE(main, nullptr);
    EXPECT_EQ(main->GetState(), PreGameMenu::SLIDING_OUT);
    EXPECT_EQ(g_mission.GetCampaignFile(), MainMenu::SINGLE_CAMPAIGN);
    EXPECT_EQ(g_mission.GetMissionName(), "Patrol");
    EXPECT_EQ(g_multiplayer, 0);
    Settle();
    // Once the slide ends the main menu is dropped.
    EXPECT_EQ(m_mode->GetNumMenus(), 1);
}

TEST_F(FrontEndTest, OptionsOpensOnTopAndCancelBringsANewMainMenu)
{
    Open();
    EXPECT_EQ(ClickColumn(MainMenu::BUTTON_OPTIONS), Menu::CODE_STAY);
    Settle();
    ASSERT_EQ(m_mode->GetNumMenus(), 1);
    ASSERT_NE(dynamic_cast<OptionsMenu*>(m_mode->GetMenu(0)), nullptr);
    // Cancel replaces the options menu with a main menu rather than leaving the column empty.
    EXPECT_EQ(ClickColumn(OptionsMenu::BUTTON_CANCEL), Menu::CODE_STAY);
    Settle();
    ASSERT_EQ(m_mode->GetNumMenus(), 1);
    EXPECT_NE(dynamic_cast<MainMenu*>(m_mode->GetMenu(0)), nullptr);
}

TEST_F(FrontEndTest, ExitQuitsAtOnceAndClicksDuringTheSlideInCount)
{
    // No Settle here, so the column is still dropping when the click comes.
    m_mode = std::make_unique<MenuMode>();
    m_mode->Init(nullptr, Menu::CODE_MAIN_MENU);
    // The last button falls first; a click on it while it drops is taken.
    int code = Menu::CODE_STAY;
    for (int i = 0; i < 40 && code == Menu::CODE_STAY; ++i)
    {
        auto* main = static_cast<MainMenu*>(m_mode->GetMenu(0));
        Button* exit = main->GetButton(MainMenu::BUTTON_EXIT);
        // The button is looked up each frame because its position changes during the slide; it is
        // clicked as soon as it is below 100 while still sliding in, within 40 frames.
        if (main->GetState() == PreGameMenu::SLIDING_IN && exit->GetY() > 100)
            code = Click(20, static_cast<int>(exit->GetY()) + 2);
        else
            code = Step();
    }
    EXPECT_EQ(code, Menu::CODE_QUIT);
    // Quit came back before the slide ended.
    EXPECT_EQ(static_cast<MainMenu*>(m_mode->GetMenu(0))->GetState(), PreGameMenu::SLIDING_IN);
}

TEST_F(FrontEndTest, NewRecruitSavesThePilotAndFliesIt)
{
    SingleMenu& single = OpenSingle();
    // The last portrait is current and names the pilot.
    EXPECT_STREQ(NameBox(single).GetText(), "Zed");
    NameBox(single).SetText("Maverick");
    // Execute with a name writes the pilot and asks for the briefing without raising any message
    // box.
    EXPECT_EQ(ClickExecute(), Menu::CODE_BRIEFING);
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(ReadFile("Saves/Maverick0.sav"), NewPilotBytes("Maverick", "Portraits\\Zed.bmp"));
    EXPECT_STREQ(g_player->GetProfile().GetPilotName(), "Maverick");
    EXPECT_STREQ(g_player->GetProfile().GetFileName(), "Saves\\Maverick0.sav");

    // The same name again gets the next number; a portrait chosen with the
    // arrows is the one saved and flown.
    SingleMenu& again = OpenSingle();
    auto* portraits = static_cast<ImagePicker*>(again.GetObject(SingleMenu::ID_PORTRAITS));
    ASSERT_NE(portraits, nullptr);
    Button& left = portraits->GetLeftArrow();
    Click(static_cast<int>(left.GetX()) + 2, static_cast<int>(left.GetY()) + 2);
    NameBox(again).SetText("Maverick");
    EXPECT_EQ(ClickExecute(), Menu::CODE_BRIEFING);
    EXPECT_EQ(ReadFile("Saves/Maverick1.sav"), NewPilotBytes("Maverick", "Portraits\\Ace.bmp"));
    EXPECT_STREQ(g_player->GetProfile().GetPortrait(), "Portraits\\Ace.bmp");
}

TEST_F(FrontEndTest, NameFollowsThePortraitUntilThePlayerTypesOne)
{
    SingleMenu& single = OpenSingle();
    auto* portraits = static_cast<ImagePicker*>(single.GetObject(SingleMenu::ID_PORTRAITS));
    ASSERT_NE(portraits, nullptr);
    Button& left = portraits->GetLeftArrow();
    // Left from Zed at index 1 lands on Ace at 0, and the name follows it.
    Click(static_cast<int>(left.GetX()) + 2, static_cast<int>(left.GetY()) + 2);
    EXPECT_EQ(portraits->GetCurrentIndex(), 0);
    EXPECT_STREQ(NameBox(single).GetText(), "Ace");
    NameBox(single).SetText("Bob");
    // Left from index 0 wraps round to 1, but a typed name is no longer replaced.
    Click(static_cast<int>(left.GetX()) + 2, static_cast<int>(left.GetY()) + 2);
    EXPECT_EQ(portraits->GetCurrentIndex(), 1);
    EXPECT_STREQ(NameBox(single).GetText(), "Bob");
}

TEST_F(FrontEndTest, ExecuteWithoutANameOrSavesIsDroppedNotKept)
{
    SingleMenu& single = OpenSingle();
    // With no name the Execute click stays.
    NameBox(single).SetText("");
    EXPECT_EQ(ClickExecute(), Menu::CODE_STAY);
    NameBox(single).SetText("Late");
    // Setting a name afterwards does not revive the earlier click: it was dropped, not queued, so
    // no file appears.
    EXPECT_EQ(Step(), Menu::CODE_STAY);
    EXPECT_FALSE(std::filesystem::exists("Saves/Late0.sav"));

    // No saves: the screen says so, and Execute does nothing there either.
    EXPECT_EQ(ClickColumn(SingleMenu::BUTTON_RETURNING), Menu::CODE_STAY);
    EXPECT_EQ(single.GetObject(SingleMenu::ID_SAVES), nullptr);
    EXPECT_EQ(TextOf(single, SingleMenu::ID_PILOT_NAME), SingleMenu::NO_SAVES_TEXT);
    EXPECT_EQ(ClickExecute(), Menu::CODE_STAY);
    EXPECT_EQ(Step(), Menu::CODE_STAY);
}

TEST_F(FrontEndTest, ReturningPilotShowsTheChosenProfileAndLoadsIt)
{
    SavePilot("Saves\\Ace0.sav", "Ace", "", 1234);
    SavePilot("Saves\\Bee0.sav", "Bee", "Mission3", 77);
    SingleMenu& single = OpenSingle();
    EXPECT_EQ(ClickColumn(SingleMenu::BUTTON_RETURNING), Menu::CODE_STAY);
    // The picker opens on Bee, whose own mission and money are shown.
    EXPECT_EQ(TextOf(single, SingleMenu::ID_PILOT_NAME), "Bee");
    EXPECT_EQ(TextOf(single, SingleMenu::ID_MISSION), "Mission3");
    EXPECT_EQ(TextOf(single, SingleMenu::ID_MONEY), "$77");
    // Bullets, hull and the first weapon come from PilotProfile's defaults, since SavePilot sets
    // only name, mission, money and slot 2.
    EXPECT_EQ(TextOf(single, SingleMenu::ID_BULLETS), "500");
    EXPECT_EQ(TextOf(single, SingleMenu::ID_HULL), "Cargo Hull");
    EXPECT_EQ(TextOf(single, SingleMenu::ID_FIRST_WEAPON), "Machine Gun");
    EXPECT_EQ(TextOf(single, SingleMenu::ID_FIRST_WEAPON + 2), "");
    // Weapon rows are two ids apart: slot 0 at FIRST_WEAPON, slot 1 at +2 and Laser's slot 2 at
    // +4.
    EXPECT_EQ(TextOf(single, SingleMenu::ID_FIRST_WEAPON + 4), "Laser");

    auto* saves = static_cast<ImagePicker*>(single.GetObject(SingleMenu::ID_SAVES));
    ASSERT_NE(saves, nullptr);
    Button& right = saves->GetRightArrow();
    Click(static_cast<int>(right.GetX()) + 2, static_cast<int>(right.GetY()) + 2);
    EXPECT_EQ(TextOf(single, SingleMenu::ID_PILOT_NAME), "Ace");
    // An empty mission is the campaign's first.
    EXPECT_EQ(TextOf(single, SingleMenu::ID_MISSION), "Patrol");
    EXPECT_EQ(TextOf(single, SingleMenu::ID_MONEY), "$1234");

    // Execute loads the chosen file into g_player.
    EXPECT_EQ(ClickExecute(), Menu::CODE_BRIEFING);
    EXPECT_STREQ(g_player->GetProfile().GetPilotName(), "Ace");
    EXPECT_EQ(g_player->GetProfile().GetMoney(), 1234);
}

TEST_F(FrontEndTest, MultiplayerWritesTwoNewPilotsAndGoesToTheBriefing)
{
    // An existing player file is overwritten with a fresh pilot.
    MakeFile("multiplayer/player1.sav", "old progress that must go");
    // A kill recorded before starting must be cleared by the multiplayer start.
    g_killTally.AddKill();
    Open();
    EXPECT_EQ(ClickColumn(MainMenu::BUTTON_MULTIPLAYER), Menu::CODE_BRIEFING);
    EXPECT_EQ(ReadFile("multiplayer/player1.sav"), NewPilotBytes("Player One", ""));
    EXPECT_EQ(ReadFile("multiplayer/player2.sav"), NewPilotBytes("Player Two", ""));
    EXPECT_STREQ(g_player->GetProfile().GetPilotName(), "Player One");
    EXPECT_EQ(g_mission.GetCampaignFile(), MainMenu::TWO_PLAYER_CAMPAIGN);
    EXPECT_EQ(g_mission.GetMissionName(), "Duel");
    EXPECT_EQ(g_multiplayer, 1);
    EXPECT_EQ(g_currentPlayer, 0);
    EXPECT_EQ(g_killTally.GetKills(0), 0u);
}

TEST_F(FrontEndTest, MissingPilotFoldersAreMadeAndUsed)
{
    // The multiplayer folder is removed, and Saves never existed in this folder, so both must be
    // created.
    std::filesystem::remove_all("multiplayer");
    Open();
    EXPECT_EQ(ClickColumn(MainMenu::BUTTON_MULTIPLAYER), Menu::CODE_BRIEFING);
    EXPECT_TRUE(std::filesystem::is_regular_file("multiplayer/player2.sav"));

    ASSERT_FALSE(std::filesystem::exists("Saves"));
    SingleMenu& single = OpenSingle();
    NameBox(single).SetText("Ace");
    EXPECT_EQ(ClickExecute(), Menu::CODE_BRIEFING);
    EXPECT_TRUE(std::filesystem::is_regular_file("Saves/Ace0.sav"));
}

TEST_F(FrontEndTest, PilotThatCannotBeWrittenIsNotCreated)
{
    // A file where the folder should be: nothing can be written in it.
    MakeFile("Saves", "in the way");
    MakeFile("multiplayer/player1.sav/x", "");
    for (bool twoPlayers : {false, true})
    {
        m_boxes.clear();
        // A known player, campaign and kill count are set up each round so the failed attempt can
        // be shown to leave them as they were.
        g_player->LoadProfile("none.sav");
        g_player->GetProfile().SetPilotName("Old Hand");
        g_killTally.AddKill();
        g_mission.SetFile(MainMenu::SINGLE_CAMPAIGN);
        const uint32_t kills = g_killTally.GetKills(0);
        int code = 0;
        if (twoPlayers)
        {
            Open();
            code = ClickColumn(MainMenu::BUTTON_MULTIPLAYER);
        }
        else
        {
            SingleMenu& single = OpenSingle();
            NameBox(single).SetText("Ace");
            code = ClickExecute();
        }
        EXPECT_EQ(code, Menu::CODE_STAY);
        const std::string file = twoPlayers ? "multiplayer\\player1.sav" : "Saves\\Ace0.sav";
        // Exactly one message box, naming the file with backslashes.
        EXPECT_EQ(m_boxes, std::vector<std::string>{"Unable to save the pilot file " + file});
        // The menu stays idle instead of sliding out.
        EXPECT_EQ(static_cast<PreGameMenu*>(m_mode->GetMenu(0))->GetState(), PreGameMenu::IDLE);
        EXPECT_STREQ(g_player->GetProfile().GetPilotName(), "Old Hand");
        EXPECT_EQ(g_mission.GetCampaignFile(), MainMenu::SINGLE_CAMPAIGN);
        EXPECT_EQ(g_multiplayer, 0);
        EXPECT_EQ(g_killTally.GetKills(0), kills);
    }
}

TEST_F(FrontEndTest, PauseMenuOptionsAreClosedByTheirCancel)
{
    // Second copies of the button art are made for the pause menu to load.
    std::filesystem::copy_file("art/button_up.bmp", "art/button_up2.bmp");
    std::filesystem::copy_file("art/button_down.bmp", "art/button_down2.bmp");
    // The pause menu builds its options through this factory; it is removed at the end.
    PauseMenu::SetOptionsFactory(FrontEndMenus::CreateOptions);
    PauseMenu pause(TheCursor(), nullptr);
    ASSERT_TRUE(pause.Init());
    pause.Toggle();
    auto frame = [&] {
        Frame({});
        return pause.Update(FRAME_SECONDS);
    };
    // Unlike the fixture's Click, the cursor gets a frame to arrive before the press, then one for
    // the press and one for the release.
    auto click = [&](int p_x, int p_y) {
        At(p_x, p_y);
        frame();
        Press();
        frame();
        Release();
        return frame();
    };
    Button* options = pause.GetButton(PauseMenu::OPTIONS);
    EXPECT_EQ(click(static_cast<int>(options->GetX()) + 3, static_cast<int>(options->GetY()) + 3), Menu::CODE_STAY);
    ASSERT_TRUE(pause.IsShowingOptions());
    // 90 frames for the options column to drop in.
    for (int i = 0; i < 90; ++i)
        frame();
    // Cancel answers 9 here too; the pause menu closes its options.
    EXPECT_EQ(click(PreGameMenu::BUTTON_X + 5, PreGameMenu::BUTTON_TOP + PreGameMenu::BUTTON_SPACING * 4 + 5),
              Menu::CODE_STAY);
    for (int i = 0; i < 60 && pause.IsShowingOptions(); ++i)
        frame();
    EXPECT_FALSE(pause.IsShowingOptions());
    EXPECT_TRUE(pause.IsOpen());
    // Reset so the factory does not outlive this test.
    PauseMenu::SetOptionsFactory(nullptr);
}
}
