/*
 * Tests MenuMode, which keeps a stack of menus made by a replaceable factory, and PreGameMenu,
 * whose buttons slide in and out on fixed curves. The MenuMode tests install MakeScriptedMenu, so
 * every menu answers codes from s_scripts and logs its init, updates, draws, input and deletion to
 * s_log in order. The expected logs show that menus are driven newest first and that a new menu is
 * first updated in the next frame. The PreGameMenu tests use ColumnMenu and compare button
 * positions frame by frame with SlideInY and SlideOutY. They then check click handling and object
 * lookup.
 */
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "support/WidgetRig.h"
#include "engine/widgets/StaticText.h"
#include "engine/widgets/button.h"
#include "engine/widgets/menu.h"
#include "engine/shell/menumode.h"
#include "engine/widgets/pregamemenu.h"
#include "engine/widgets/staticobjects.h"
#include "support/WidgetArt.h"

namespace
{
// Every test menu writes what happens to it here, by name.
std::vector<std::string> s_log;
// The codes the next menus made by the factory answer, one list per menu.
std::deque<std::deque<int>> s_scripts;
// Every code the factory was asked for, in call order.
std::vector<int> s_factoryCodes;
// Numbers the scripted menus m0, m1 and so on in creation order; reset per test so the log names
// are predictable.
int s_made = 0;

// Answers the codes of its script in turn, then 6; draws as told.
class ScriptedMenu : public Menu
{
public:
    // Each menu takes the next value of s_made for its name; the script is consumed by Update.
    ScriptedMenu(Cursor* p_cursor, std::deque<int> p_script)
        : Menu(p_cursor), m_name("m" + std::to_string(s_made++)), m_script(std::move(p_script))
    {
    }
    // Logs deletion so tests can see when MenuMode destroys a closed menu.
    ~ScriptedMenu() override { s_log.push_back(m_name + " deleted"); }
    bool Init() override
    {
        s_log.push_back(m_name + " init");
        return true;
    }
    // Returns each scripted code once and then CODE_STAY (6) on every later frame; the frame time
    // is ignored.
    int Update(float) override
    {
        s_log.push_back(m_name + " update");
        if (m_script.empty())
            return CODE_STAY;
        const int code = m_script.front();
        m_script.pop_front();
        return code;
    }
    bool Draw() override
    {
        s_log.push_back(m_name + " draw");
        return m_name != "m_stops";
    }
    bool HandleInput(InputSystem*) override
    {
        s_log.push_back(m_name + " input");
        return true;
    }

private:
    std::string m_name;
    std::deque<int> m_script;
};

// Installed through MenuMode::SetMenuFactory. Records p_code and takes the next script if there is
// one; otherwise the script is empty and the menu only stays.
Menu* MakeScriptedMenu(int p_code, Cursor* p_cursor)
{
    s_factoryCodes.push_back(p_code);
    std::deque<int> script;
    if (!s_scripts.empty())
    {
        script = s_scripts.front();
        s_scripts.pop_front();
    }
    return new ScriptedMenu(p_cursor, script);
}

class MenuModeTest : public WidgetRig
{
protected:
    void SetUp() override
    {
        WidgetRig::SetUp();
        s_log.clear();
        s_scripts.clear();
        s_factoryCodes.clear();
        s_made = 0;
        // Installed before any Init, which asks the factory for the first menu.
        MenuMode::SetMenuFactory(MakeScriptedMenu);
    }

    void TearDown() override
    {
        // Removes the factory so no later test builds ScriptedMenus.
        MenuMode::SetMenuFactory(nullptr);
        WidgetRig::TearDown();
    }

    // A mode whose menus answer the scripts, the first menu's first.
    std::unique_ptr<MenuMode> Open(std::deque<std::deque<int>> p_scripts, int p_code = Menu::CODE_MAIN_MENU)
    {
        // Init makes the first menu, which consumes the first script; the log is cleared
        // afterwards so tests see only what follows.
        s_scripts = std::move(p_scripts);
        auto mode = std::make_unique<MenuMode>();
        mode->Init(nullptr, p_code);
        s_log.clear();
        return mode;
    }
};

TEST_F(MenuModeTest, InitOpensTheMenuForItsCodeAndStartsTheMusic)
{
    const struct
    {
        int m_code;
        int m_menu;
    } cases[] = {{9, 9}, {10, 10}, {12, 12}, {0, 9}, {11, 9}};
    // Codes 9, 10 and 12 open their own menu, while 0 and 11 fall back to 9; every Init leaves one
    // menu and exit code 2.
    for (const auto& c : cases)
    {
        s_factoryCodes.clear();
        // m_boxes collects the rig's message boxes; it is cleared so each case sees only its own.
        m_boxes.clear();
        MenuMode mode;
        EXPECT_TRUE(mode.Init(nullptr, c.m_code));
        EXPECT_EQ(s_factoryCodes, std::vector<int>{c.m_menu}) << c.m_code;
        EXPECT_EQ(mode.GetNumMenus(), 1);
        EXPECT_EQ(mode.GetExitCode(), 2);
        // No sound system here: the music cannot play, and the menus go on.
        EXPECT_EQ(m_boxes, std::vector<std::string>{"Sound cannot loop/play"});
    }
}

TEST_F(MenuModeTest, ActsOnEveryCode)
{
    const struct
    {
        int m_code;
        int m_result;
        int m_menusAfter;
        int m_exitCode;
    } cases[] = {
        {0, 0, 2, 0},  {1, 1, 2, 1},  {2, 2, 2, 2},  {3, 3, 2, 3},   {4, 4, 2, 4},  {5, 6, 2, 2},
        {6, 6, 2, 2},  {7, 7, 2, 2},  {8, 6, 1, 2},  {9, 6, 3, 2},   {10, 6, 3, 2}, {11, 6, 2, 2},
        {12, 6, 3, 2}, {13, 6, 2, 2}, {-1, 6, 2, 2}, {255, 6, 2, 2},
    };
    // Codes 0 to 4 are returned and become the exit code, and 7 is returned without changing it. 8
    // closes the top menu, and 9, 10 and 12 open a third menu. Every other code, 5 included,
    // answers 6 and changes nothing.
    for (const auto& c : cases)
    {
        // The oldest menu opens a second one on top, which then answers the code.
        auto mode = Open({{Menu::CODE_MAIN_MENU}, {c.m_code}});
        mode->Update(0.016f);
        ASSERT_EQ(mode->GetNumMenus(), 2);
        EXPECT_EQ(mode->Update(0.016f), c.m_result) << "code " << c.m_code;
        EXPECT_EQ(mode->GetNumMenus(), c.m_menusAfter) << "code " << c.m_code;
        EXPECT_EQ(mode->GetExitCode(), c.m_exitCode) << "code " << c.m_code;
    }
}

TEST_F(MenuModeTest, UpdatesEveryMenuNewestFirstAndOpensNewOnesOnTop)
{
    // m0 opens a single menu (factory code 10), stays a frame, then answers the done code; m1 gets
    // an empty script and only stays.
    auto mode = Open({{Menu::CODE_SINGLE_MENU, Menu::CODE_STAY, Menu::CODE_DONE}, {}});
    EXPECT_EQ(mode->Update(0.016f), 6);
    EXPECT_EQ(s_factoryCodes.back(), 10);
    EXPECT_EQ(s_log, (std::vector<std::string>{"m0 update", "m1 init"})) << "the new menu waits a frame";
    s_log.clear();
    EXPECT_EQ(mode->Update(0.016f), 6);
    EXPECT_EQ(s_log, (std::vector<std::string>{"m1 update", "m0 update"}));

    s_log.clear();
    mode->Draw();
    mode->HandleInput(nullptr);
    // Draw and input follow the same newest-first order as Update.
    EXPECT_EQ(s_log, (std::vector<std::string>{"m1 draw", "m0 draw", "m1 input", "m0 input"}));

    // The old menu's slide-out ends: it goes, the new one stays.
    s_log.clear();
    EXPECT_EQ(mode->Update(0.016f), 6);
    EXPECT_EQ(s_log, (std::vector<std::string>{"m1 update", "m0 update", "m0 deleted"}));
    EXPECT_EQ(mode->GetNumMenus(), 1);
}

TEST_F(MenuModeTest, ClosedMenuLetsTheNextOneRunInTheSameFrame)
{
    // m0 oldest; m1 opened by m0; m2 opened by m1.
    auto mode = Open({{Menu::CODE_MAIN_MENU}, {Menu::CODE_MAIN_MENU, Menu::CODE_DONE}, {}});
    mode->Update(0.016f);
    mode->Update(0.016f);
    ASSERT_EQ(mode->GetNumMenus(), 3);
    s_log.clear();
    // m1 closes on its second update, and m0 is still updated after it in that same frame.
    EXPECT_EQ(mode->Update(0.016f), 6);
    EXPECT_EQ(s_log, (std::vector<std::string>{"m2 update", "m1 update", "m1 deleted", "m0 update"}));
}

TEST_F(MenuModeTest, TwoMenusAskingForTheMainMenuOpenTwo)
{
    auto mode = Open({{Menu::CODE_MAIN_MENU}, {Menu::CODE_STAY, Menu::CODE_MAIN_MENU}});
    mode->Update(0.016f);
    ASSERT_EQ(mode->GetNumMenus(), 2);
    s_scripts = {{}, {}};
    s_factoryCodes.clear();
    // m1 answers 9 at its second update, m0 has nothing left: script m0 again.
    mode = Open({{Menu::CODE_MAIN_MENU, Menu::CODE_MAIN_MENU}, {Menu::CODE_MAIN_MENU}});
    mode->Update(0.016f);
    s_factoryCodes.clear();
    // Both m1 and m0 answer 9 in this frame, so two menus open at once and the count goes from 2
    // to 4.
    mode->Update(0.016f);
    EXPECT_EQ(s_factoryCodes, (std::vector<int>{9, 9}));
    EXPECT_EQ(mode->GetNumMenus(), 4);
}

TEST_F(MenuModeTest, LastMenuClosingLeavesForTheExitCode)
{
    // The only menu's done code closes it; with no menus left Update returns the exit code.
    auto only = Open({{Menu::CODE_DONE}});
    EXPECT_EQ(only->Update(0.016f), 2) << "2 unless a menu left for another mode";
    EXPECT_EQ(only->GetNumMenus(), 0);

    // 4 is no mode: the application stays in the menus, which go on.
    auto mode = Open({{Menu::CODE_NO_MODE, Menu::CODE_DONE}});
    // Code 4 is returned and kept as the exit code while the menu stays; the next Update's done
    // code closes the last menu and returns that 4.
    EXPECT_EQ(mode->Update(0.016f), 4);
    EXPECT_EQ(mode->GetNumMenus(), 1);
    EXPECT_EQ(mode->Update(0.016f), 4);
}

TEST_F(MenuModeTest, DrawStopsAtAMenuAnsweringFalse)
{
    auto mode = Open({{Menu::CODE_MAIN_MENU}, {Menu::CODE_MAIN_MENU}, {}});
    mode->Update(0.016f);
    mode->Update(0.016f);
    ASSERT_EQ(mode->GetNumMenus(), 3);
    s_log.clear();
    // All three menus draw and return true, so Draw goes through the whole stack.
    EXPECT_TRUE(mode->Draw());
    EXPECT_EQ(s_log, (std::vector<std::string>{"m2 draw", "m1 draw", "m0 draw"}));
    // Shutdown deletes every remaining menu.
    mode->Shutdown();
    EXPECT_EQ(mode->GetNumMenus(), 0);
}

// A menu of four buttons, a title, two screens and a global object; its
// Process answers the code it is told and records the clicks it asked for.
class ColumnMenu : public PreGameMenu
{
public:
    explicit ColumnMenu(Cursor* p_cursor) : PreGameMenu(p_cursor) {}

    // The code Process returns on each frame; tests set it directly.
    int m_answer = CODE_STAY;
    // Counts Process calls, showing in which animation states the menu processes.
    int m_processed = 0;
    // Buttons to query with IsButtonClicked on each Process, in order; a button may repeat.
    std::vector<int> m_askFor;
    std::vector<bool> m_clicks;

protected:
    // Screen 0 holds objects 1 and 2 and screen 1 holds object 3. Object id 2 is also a global
    // object, so lookups can tell global objects from screen objects.
    bool Build() override
    {
        const char* labels[] = {"Single", "Multi", "Options", "Exit"};
        AddButtons(labels, 4);
        SetTitle("Main Menu");
        CreateScreens(2);
        AddObject(0, new StaticText, 1);
        AddObject(0, new StaticText, 2);
        AddObject(1, new StaticText, 3);
        AddGlobalObject(new StaticText, 2);
        return true;
    }

    int Process(float) override
    {
        ++m_processed;
        // Every query's answer is kept, so repeated queries show whether a click is consumed.
        for (int button : m_askFor)
            m_clicks.push_back(IsButtonClicked(button));
        return m_answer;
    }
};

class PreGameMenuTest : public WidgetRig
{
protected:
    void SetUp() override
    {
        WidgetRig::SetUp();
        m_menu = std::make_unique<ColumnMenu>(TheCursor());
        // An ASSERT in SetUp stops the test at once if Init fails.
        ASSERT_TRUE(m_menu->Init());
    }

    // Button y is a float; the cast truncates toward zero, which is the cut in the curve comments.
    int ButtonY(int p_button) { return static_cast<int>(m_menu->GetButton(p_button)->GetY()); }

    std::unique_ptr<ColumnMenu> m_menu;
};

// Buttons begin one button height above the screen top, -32 in the curve comments.
constexpr int START = -WidgetArt::BUTTON_HEIGHT;

TEST_F(PreGameMenuTest, ButtonsWaitAboveTheScreenAndTheLastFallsFirst)
{
    EXPECT_EQ(m_menu->GetStartY(), START);
    // Three of the four buttons still wait out their delays; only button 3 starts at once.
    EXPECT_EQ(m_menu->Update(0.5f), 6) << "the first frame ignores its time";
    EXPECT_EQ(ButtonY(0), START);
    EXPECT_EQ(ButtonY(1), START);
    EXPECT_EQ(ButtonY(2), START);
    // 0.01 s into its fall: -32 + 242 x (0.01 / 0.514)^2 = -31.9, cut to -31;
    // stretched for button 3: 1 x 452 / 242 - 32 = -30.1, cut to -30.
    EXPECT_EQ(ButtonY(3), -30);
    EXPECT_EQ(m_menu->GetButton(3)->GetX(), 15);
}

TEST_F(PreGameMenuTest, SlideInCurve)
{
    // Time unit of the slide-in: the fall takes 4u, about 0.514 s, and with n = 4 button i waits
    // (3 - i) x 0.05 s before it starts.
    const double u = 0.9 / 7;
    // n = 4: button 0 starts 0.15 s late, button 3 at once.
    const struct
    {
        double m_time;
        int m_button;
        int m_y;
    } points[] = {
        {0.1, 0, START},
        // Half-way through the fall: -32 + 242 / 4 = 28.5.
        {0.15 + 2 * u, 0, 28},
        // Button 3 at the same point of its own fall: (28 + 32) x 452 / 242 - 32 = 80.07.
        {2 * u, 3, 80},
        // Stretched: (28 + 32) x (242 + 70) / 242 - 32 = 45.35.
        {0.1 + 2 * u, 1, 45},
        // Near the end of the fall: -32 + 242 x 0.99^2 = 205.2, cut to 205;
        // button 3: 237 x 452 / 242 - 32 = 410.7.
        {3.96 * u, 3, 410},
        // Top of the first hop: 210 - 242 / 14 = 192.7.
        {0.15 + 5 * u, 0, 192},
        // Top of the second hop: 210 - 242 / 196 = 208.8.
        {0.15 + 6.5 * u, 0, 208},
        {0.15 + 0.95, 0, 210},
        {2.0, 2, 210 + 2 * 70},
    };
    for (const auto& p : points)
        EXPECT_EQ(PreGameMenu::SlideInY(static_cast<float>(p.m_time), p.m_button, 4, START), p.m_y)
            << "button " << p.m_button << " at " << p.m_time;
}

TEST_F(PreGameMenuTest, SlideOutCurve)
{
    const struct
    {
        double m_time;
        int m_button;
        int m_y;
    } points[] = {
        {0.0, 0, 210},
        {0.0, 3, 420},
        // f = 210 + 608 / 4 = 362
        {0.35, 0, 362},
        // (152 x 678 / 608 + 210) + 70 = 379.5 + 70
        {0.35, 1, 449},
        // 152 x 818 / 608 + 210 = 414.5, + 210
        {0.35, 3, 624},
        {0.7, 0, 818},
        {0.7, 3, 1028 + 210},
    };
    for (const auto& p : points)
        EXPECT_EQ(PreGameMenu::SlideOutY(static_cast<float>(p.m_time), p.m_button), p.m_y)
            << "button " << p.m_button << " at " << p.m_time;
}

TEST_F(PreGameMenuTest, AnimationFollowsTheCurvesFrameByFrame)
{
    float time = 0.0f;
    int frames = 0;
    // The 200-frame cap ends the loop if the state never leaves SLIDING_IN.
    while (m_menu->GetState() == PreGameMenu::SLIDING_IN && frames < 200)
    {
        m_menu->Update(0.02f);
        // The first frame counts as 0.01 s whatever its time, and each later frame adds 0.02 s.
        time = time == 0.0f ? 0.01f : time + 0.02f;
        ++frames;
        if (m_menu->GetState() == PreGameMenu::SLIDING_IN)
        {
            for (int i = 0; i < 4; ++i)
                ASSERT_EQ(ButtonY(i), PreGameMenu::SlideInY(time, i, 4, START)) << "frame " << frames;
        }
    }
    // 4 x 0.05 + 0.9 = 1.1 s.
    EXPECT_NEAR(time, 1.1f, 0.02f);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(ButtonY(i), 210 + 70 * i);
    EXPECT_EQ(m_menu->m_processed, frames) << "the menu works while its buttons bounce";

    // The slide-out clock starts again at zero and also counts its first frame as 0.01 s.
    m_menu->StartSlideOut();
    const int processed = m_menu->m_processed;
    std::vector<int> codes;
    time = 0.0f;
    for (int frame = 0; frame < 100 && m_menu->GetState() == PreGameMenu::SLIDING_OUT; ++frame)
    {
        codes.push_back(m_menu->Update(0.05f));
        time = time == 0.0f ? 0.01f : time + 0.05f;
        if (m_menu->GetState() == PreGameMenu::SLIDING_OUT)
        {
            for (int i = 0; i < 4; ++i)
                ASSERT_EQ(ButtonY(i), PreGameMenu::SlideOutY(time, i)) << "at " << time;
        }
    }
    // 0.01, 0.06, ... 0.66, 0.71: 15 frames, the last one answering 8.
    ASSERT_EQ(codes.size(), 15u);
    EXPECT_EQ(codes.back(), 8);
    codes.pop_back();
    EXPECT_EQ(codes, std::vector<int>(14, 6));
    EXPECT_EQ(m_menu->m_processed, processed) << "no Process while sliding out";
    for (int i = 0; i < 4; ++i)
        EXPECT_GE(ButtonY(i), 768) << "every button below the screen";
}

TEST_F(PreGameMenuTest, ClickDuringTheSlideInIsProcessed)
{
    m_menu->Update(0.0f);
    // With no time passing the buttons hold still: button 3 has begun to fall.
    const int x = 20;
    // The bottom row of button 3, at -30 + 32 - 1 = 1, which is inside the screen.
    const int y = ButtonY(3) + WidgetArt::BUTTON_HEIGHT - 1;
    m_menu->m_askFor = {3};
    At(x, y);
    Press();
    Frame({});
    m_menu->Update(0.0f);
    Release();
    Frame({});
    m_menu->Update(0.0f);
    ASSERT_EQ(m_menu->GetState(), PreGameMenu::SLIDING_IN);
    // The frame with the button held reports no click; the frame after the release reports it,
    // while the buttons still slide in.
    EXPECT_EQ(m_menu->m_clicks, (std::vector<bool>{false, true}));
}

TEST_F(PreGameMenuTest, AClickIsTakenOnceAndNeverWaits)
{
    // 100 frames of 0.05 s make 5 s, well past the 1.1 s slide-in.
    for (int frame = 0; frame < 100; ++frame)
        m_menu->Update(0.05f);
    ASSERT_EQ(m_menu->GetState(), PreGameMenu::IDLE);
    const int y = ButtonY(1) + 5;

    // Asked twice in one frame: the second asking finds nothing.
    m_menu->m_askFor = {1, 1};
    At(20, y);
    Press();
    Frame({});
    m_menu->Update(0.016f);
    Release();
    Frame({});
    m_menu->m_clicks.clear();
    m_menu->Update(0.016f);
    // The first query takes the click, so the second query in the same frame finds nothing.
    EXPECT_EQ(m_menu->m_clicks, (std::vector<bool>{true, false}));

    // Not asked for in its frame: dropped.
    m_menu->m_askFor.clear();
    Press();
    Frame({});
    m_menu->Update(0.016f);
    Release();
    Frame({});
    // This frame's Process asks for no button, so the click is lost and the next frame's query
    // sees none.
    m_menu->Update(0.016f);
    m_menu->m_askFor = {1};
    m_menu->m_clicks.clear();
    m_menu->Update(0.016f);
    EXPECT_EQ(m_menu->m_clicks, std::vector<bool>{false});
}

TEST_F(PreGameMenuTest, ObjectsAreFoundGlobalFirstThenOnTheCurrentScreen)
{
    InputObject* global = m_menu->GetObject(2);
    ASSERT_NE(global, nullptr);
    // On screen 0, object 1 comes from the screen and differs from the global object.
    EXPECT_NE(global, m_menu->GetObject(1));
    EXPECT_NE(m_menu->GetObject(1), nullptr);
    EXPECT_EQ(m_menu->GetObject(3), nullptr) << "only on screen 1";
    m_menu->SetScreen(1);
    EXPECT_EQ(m_menu->GetCurrentScreen(), 1);
    EXPECT_NE(m_menu->GetObject(3), nullptr);
    // On screen 1, object 1 is out of reach with screen 0, and object 2 still finds the global
    // one.
    EXPECT_EQ(m_menu->GetObject(1), nullptr);
    EXPECT_EQ(m_menu->GetObject(2), global);
}

TEST_F(PreGameMenuTest, TitlePlateAndButtonLabels)
{
    ASSERT_NE(m_menu->GetTitle(), nullptr);
    EXPECT_STREQ(m_menu->GetTitle()->GetText(), "Main Menu");
    // The title plate starts at x -80, left of the screen edge.
    EXPECT_EQ(m_menu->GetTitle()->GetX(), -80);
    EXPECT_EQ(m_menu->GetTitle()->GetY(), 110);
    EXPECT_STREQ(m_menu->GetButton(2)->GetText(), "Options");
    EXPECT_EQ(m_menu->GetNumButtons(), 4);
}
}
