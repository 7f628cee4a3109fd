/*
 * Checks the pixels that widgets draw when hosted on a WidgetHost: frame boxes at several scales,
 * text drawn literally, a label wider than its button, a held button's image and a pre-game menu
 * sliding out. WidgetDrawTest owns what it makes until TearDown and reads pixels back through the
 * harness; BrightColumns finds columns holding near-white text and IsColour allows 2 either way
 * per channel. MenuDrawTest instead starts the application on a MenuMode whose menu factory yields
 * two coloured square menus, the first of which opens the second, to check how stacked menus and
 * the cursor are layered.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>

#include <string>
#include <vector>

#include "WidgetHost.h"
#include "engine/input/Cursor.h"
#include "engine/draw/Image.h"
#include "engine/draw/PhysicalDesc.h"
#include "engine/widgets/StaticBox.h"
#include "engine/widgets/StaticText.h"
#include "engine/widgets/button.h"
#include "engine/widgets/menu.h"
#include "engine/shell/menumode.h"
#include "engine/widgets/pregamemenu.h"
#include "engine/widgets/staticobjects.h"
#include "support/AssertionWatch.h"
#include "support/WidgetArt.h"

namespace
{
class WidgetDrawTest : public WidgetHost
{
protected:
    void TearDown() override
    {
        // Hosting is cleared before the objects are destroyed so that the host holds no pointer to
        // a freed widget.
        Host({});
        m_objects.clear();
        WidgetHost::TearDown();
    }

    template <typename T>
    T* Make()
    {
        // The fixture owns the object until TearDown; the cast is exact because the pointer just
        // pushed is a T.
        m_objects.push_back(std::make_unique<T>());
        return static_cast<T*>(m_objects.back().get());
    }

    void Show(std::vector<GameObject*> p_objects)
    {
        Host(std::move(p_objects));
        // One pass so that the pixels read afterwards come from a frame that drew the new objects.
        Pass();
    }

    GuiHarness::Pixel At(int p_x, int p_y) { return m_harness.ReadPixel(p_x, p_y); }

    // The columns in [p_from, p_to) of rows p_top to p_bottom where something
    // bright (text) was drawn.
    std::vector<int> BrightColumns(int p_from, int p_to, int p_top, int p_bottom)
    {
        std::vector<int> columns;
        for (int x = p_from; x < p_to; ++x)
        {
            for (int y = p_top; y < p_bottom; ++y)
            {
                const GuiHarness::Pixel pixel = At(x, y);
                // All three channels above 150: the darker fill (150, 0, 0) and pure red never
                // count, white text does. A column is recorded once, at its first bright pixel, so
                // the result is ascending.
                if (pixel.r > 150 && pixel.g > 150 && pixel.b > 150)
                {
                    columns.push_back(x);
                    break;
                }
            }
        }
        return columns;
    }

    std::vector<std::unique_ptr<GameObject>> m_objects;
};

MATCHER_P3(IsColour, r, g, b, "")
{
    // E.g. (148, 1, 0) matches IsColour(150, 0, 0); (147, 0, 0) does not.
    return std::abs(arg.r - r) <= 2 && std::abs(arg.g - g) <= 2 && std::abs(arg.b - b) <= 2;
}

TEST_F(WidgetDrawTest, FramePiecesAndDarkerFillAtSeveralScales)
{
    const struct
    {
        float m_scale;
        // The border is the 32-pixel frame piece scaled and rounded: 32 * 0.65 = 20.8 gives 21, 32
        // * 0.4 = 12.8 gives 13.
        int m_border;
    } scales[] = {{1.0f, 32}, {0.65f, 21}, {0.4f, 13}};
    for (const auto& scale : scales)
    {
        auto box = std::make_unique<StaticBox>();
        box->SetScale(scale.m_scale);
        box->SetSize(200, 120);
        box->SetColor(255, 0, 0, 255);
        box->SetPosition(100, 100);
        Show({box.get()});
        const int b = scale.m_border;
        const std::string where = "scale " + std::to_string(scale.m_scale);
        // The 200 x 120 box at (100, 100) covers x 100 to 299 and y 100 to 219; the frame is drawn
        // in the full colour and the fill inside it at 150.
        EXPECT_THAT(At(100, 100), IsColour(255, 0, 0)) << where << ": top-left corner";
        EXPECT_THAT(At(100 + b - 1, 100 + b - 1), IsColour(255, 0, 0)) << where;
        EXPECT_THAT(At(200, 101), IsColour(255, 0, 0)) << where << ": top edge";
        EXPECT_THAT(At(100 + b, 160), IsColour(150, 0, 0)) << where << ": fill";
        EXPECT_THAT(At(299 - b, 219 - b), IsColour(150, 0, 0)) << where << ": fill";
        EXPECT_THAT(At(300 - b, 160), IsColour(255, 0, 0)) << where << ": right edge";
        EXPECT_THAT(At(299, 219), IsColour(255, 0, 0)) << where << ": bottom-right corner";
        EXPECT_THAT(At(300, 160), IsColour(0, 0, 0)) << where << ": outside";
        EXPECT_THAT(At(200, 220), IsColour(0, 0, 0)) << where << ": outside";
        // Unhosted before the loop's box is destroyed at the end of the iteration.
        Host({});
    }
}

TEST_F(WidgetDrawTest, NarrowFrameHasNoFill)
{
    auto* box = Make<StaticBox>();
    box->SetSize(20, 200);
    box->SetColor(0, 255, 255, 255);
    box->SetPosition(100, 100);
    Show({box});
    // 64 wide: the left pieces meet the right ones in the middle.
    for (int x : {100, 131, 132, 163})
        EXPECT_THAT(At(x, 200), IsColour(0, 255, 255)) << x;
    // The first column past 64, so the frame ends there whatever size was asked for.
    EXPECT_THAT(At(164, 200), IsColour(0, 0, 0));
}

TEST_F(WidgetDrawTest, TextsAreDrawnLiterally)
{
    auto* text = Make<StaticText>();
    // Format-like sequences must come out as text; the check is only that something bright lies
    // within the text's width.
    text->SetText("%s%n%x%d%%");
    text->SetPosition(100, 100);
    auto* box = Make<StaticText>();
    box->SetText("%s%n");
    box->SetPosition(100, 300);
    Host({text, box});
    Pass();
    EXPECT_TRUE(text->Draw());
    EXPECT_FALSE(BrightColumns(100, 100 + static_cast<int>(text->GetWidth()), 100, 116).empty());

    Button button(&g_cursor);
    button.LoadImages("art\\button_up.bmp", nullptr);
    button.SetText("%n%s%p", 1, 1, 1, 1);
    button.SetPosition(400, 400);
    Host({&button});
    Pass();
    // The button's label with format-like sequences must also draw, within the art's width.
    EXPECT_FALSE(BrightColumns(400, 400 + WidgetArt::BUTTON_WIDTH, 400, 432).empty());
    Host({});
}

TEST_F(WidgetDrawTest, LabelWiderThanItsButtonOverhangsBothSides)
{
    Button button(&g_cursor);
    button.LoadImages("art\\button_up.bmp", nullptr);
    button.SetSize(20, 32);
    button.SetText("WWWWWWWWWW", 1, 1, 1, 1);
    button.SetPosition(500, 400);
    Host({&button});
    Pass();
    // The search runs well past both sides of the 20-pixel button at x 500 to 519.
    const std::vector<int> columns = BrightColumns(380, 640, 402, 430);
    ASSERT_FALSE(columns.empty());
    const int left = 500 - columns.front();
    const int right = columns.back() + 1 - 520;
    EXPECT_GT(left, 20);
    // Equal overhangs mean a centred label: e.g. bright columns 440 to 579 give 60 on each side.
    EXPECT_NEAR(left, right, 3);
    Host({});
}

TEST_F(WidgetDrawTest, HeldButtonShowsItsPressedImage)
{
    Button button(&g_cursor);
    button.LoadImages("art\\button_up.bmp", "art\\button_down.bmp");
    button.SetPosition(300, 300);
    Host({&button});
    Pass();
    // The up image's colour; the down image is blue.
    EXPECT_THAT(At(310, 310), IsColour(200, 40, 40));
    // The qualified call reaches WidgetHost's At, which the fixture's pixel-reading At hides.
    WidgetHost::At(310, 310);
    m_harness.MouseButton(SDL_BUTTON_LEFT, true);
    Pass(2);
    ASSERT_TRUE(button.IsPressed());
    EXPECT_THAT(At(310, 310), IsColour(40, 40, 200));
    m_harness.MouseButton(SDL_BUTTON_LEFT, false);
    Pass(2);
    EXPECT_THAT(At(310, 310), IsColour(200, 40, 40));
    Host({});
}

// A menu that fills a square in its own colour and, once, opens another.
class SquareMenu : public Menu
{
public:
    SquareMenu(Cursor* p_cursor, uint8_t p_red, uint8_t p_green, uint8_t p_blue, bool p_opensOne)
        : Menu(p_cursor), m_opensOne(p_opensOne)
    {
        m_square.Reset();
        m_square.SetSize(100, 100);
        m_square.SetColor(p_red, p_green, p_blue, 255);
    }
    bool Init() override { return true; }
    // CODE_MAIN_MENU is returned once, from the first Update, so exactly one more menu opens.
    int Update(float) override
    {
        if (!m_opensOne)
            return CODE_STAY;
        m_opensOne = false;
        return CODE_MAIN_MENU;
    }
    // The square covers x and y 300 to 399.
    bool Draw() override { return m_square.DrawAt(300, 300, 0.0, false); }

private:
    Image m_square;
    bool m_opensOne;
};

// Counts the menus made; SetUp resets it so that each test's first menu is the green one.
int s_squares = 0;

Menu* MakeSquareMenu(int, Cursor* p_cursor)
{
    // The first is green and opens the second, which is blue.
    return s_squares++ == 0 ? new SquareMenu(p_cursor, 0, 255, 0, true) : new SquareMenu(p_cursor, 0, 0, 255, false);
}

class MenuDrawTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        // The widget art is written into the scratch folder and the factory set before the harness
        // starts.
        ASSERT_TRUE(WidgetArt::Write());
        s_squares = 0;
        MenuMode::SetMenuFactory(MakeSquareMenu);
        // Every mode code gives a fresh MenuMode starting at the main menu.
        m_harness.SetModeFactory([](int) -> Mode* {
            auto* mode = new MenuMode;
            mode->Init(nullptr, Menu::CODE_MAIN_MENU);
            return mode;
        });
        // The scratch folder has no music: its load is reported.
        const AssertionWatch watch;
        ASSERT_TRUE(m_harness.Start());
    }

    void TearDown() override
    {
        m_harness.Stop();
        MenuMode::SetMenuFactory(nullptr);
        ScratchFolder::TearDown();
    }

    GuiHarness m_harness;
};

TEST_F(MenuDrawTest, OlderMenusAreDrawnOverNewerOnesAndTheCursorOverAll)
{
    auto* mode = dynamic_cast<MenuMode*>(m_harness.App().GetMode());
    ASSERT_NE(mode, nullptr);
    // No music in the scratch folder.
    ASSERT_EQ(m_harness.Boxes().size(), 1u);
    EXPECT_EQ(m_harness.Boxes()[0].text, "Sound cannot loop/play");
    EXPECT_EQ(m_harness.Boxes()[0].caption, "Error");

    // Two passes: the green menu's first Update asks for the second, blue menu.
    ASSERT_TRUE(m_harness.RunPasses(2));
    ASSERT_EQ(mode->GetNumMenus(), 2);
    g_cursor.GetPhysicalDesc()->SetPosition(350, 350);
    ASSERT_TRUE(m_harness.RunPasses(1));
    // (320, 320) lies in both squares, so green there shows the older menu drawn last.
    EXPECT_THAT(m_harness.ReadPixel(320, 320), IsColour(0, 255, 0)) << "the older, green menu on top";
    // The cursor at (350, 350) covers (352, 352) on top of both menus.
    EXPECT_THAT(m_harness.ReadPixel(352, 352), IsColour(255, 255, 0)) << "the cursor over both";
}

// A pre-game menu with one button and nothing else.
class OneButtonMenu : public PreGameMenu
{
public:
    using PreGameMenu::PreGameMenu;

protected:
    bool Build() override
    {
        const char* labels[] = {"Back"};
        // A single button labelled "Back" and nothing else.
        AddButtons(labels, 1);
        return true;
    }
    int Process(float) override { return CODE_STAY; }
};

TEST_F(WidgetDrawTest, SlidingOutMenuDrawsOnlyItsButtons)
{
    OneButtonMenu menu(&g_cursor);
    menu.Init();
    // 0.05 + 0.9 s.
    for (int frame = 0; frame < 60; ++frame)
        menu.Update(1.0f / 60.0f);
    ASSERT_EQ(menu.GetState(), PreGameMenu::IDLE);

    // Hosts the menu as a static object, forwarding drawing to it.
    struct MenuObject : StaticObject
    {
        PreGameMenu* m_menu = nullptr;
        bool Draw() override { return m_menu->Draw(); }
    } host;
    host.m_menu = &menu;
    Host({&host});
    Pass();
    EXPECT_THAT(At(10, 600), IsColour(30, 30, 120)) << "the ribbon";
    EXPECT_THAT(At(20, 215), IsColour(200, 40, 40)) << "the button at rest";

    menu.StartSlideOut();
    // A single update after StartSlideOut, so the button has barely moved while the ribbon is
    // already gone.
    menu.Update(1.0f / 60.0f);
    Pass();
    EXPECT_THAT(At(10, 600), IsColour(0, 0, 0)) << "no ribbon while sliding out";
    EXPECT_THAT(At(20, 215), IsColour(200, 40, 40)) << "the button starts falling from its place";
    Host({});
}
}
