#include "engine/Application.h"
#include "engine/Mode.h"
#include "engine/menu.h"
#include "engine/menumode.h"
#include "frontend/FrontEndMenus.h"
#include "frontend/SlideShowMode.h"
#include "world/BriefingMode.h"
#include "world/MissionMode.h"
#include "world/PauseMenu.h"
#include "world/PartCatalog.h"
#include "world/PlayerShip.h"

namespace
{
constexpr int CODE_MENUS = 0;
constexpr int CODE_BRIEFING = 1;
constexpr int CODE_MISSION = 2;
constexpr int CODE_LOGOS = 3;
constexpr int CODE_CREDITS = 255;

Mode* CreateSlideShow(const char* p_name)
{
    SlideShowMode* show = new SlideShowMode;
    show->Init(p_name);
    return show;
}

// The modes the game can switch to, by mode code.
Mode* CreateMode(int p_code)
{
    switch (p_code)
    {
    case CODE_MENUS:
    {
        MenuMode* menus = new MenuMode;
        menus->Init(nullptr, Menu::CODE_MAIN_MENU);
        return menus;
    }
    case CODE_BRIEFING:
    {
        BriefingMode* briefing = new BriefingMode;
        briefing->Init(nullptr);
        return briefing;
    }
    case CODE_MISSION:
    {
        MissionMode* mission = new MissionMode;
        mission->Init(nullptr);
        return mission;
    }
    case CODE_LOGOS:
        // Any name but the credits' shows the logos, at start-up as later.
        return CreateSlideShow(nullptr);
    case CODE_CREDITS:
        return CreateSlideShow(SlideShowMode::CREDITS_NAME);
    default:
        return nullptr;
    }
}

// The catalogue reads every part file once, when the window is up.
void BuildPartCatalog()
{
    g_partCatalog = std::make_unique<PartCatalog>();
}

// The player's ship, made once by the first mode constructed.
void CreatePlayer()
{
    g_player = std::make_unique<PlayerShip>();
}

// The player's ship goes with the catalogue, while the campaign it is named
// in still exists.
void FreeRunData()
{
    g_player.reset();
    g_partCatalog.reset();
}
}

int main()
{
    Application app;
    Application::SetModeFactory(CreateMode);
    Application::SetRunDataHooks(BuildPartCatalog, FreeRunData);
    Mode::SetPlayerFactory(CreatePlayer);
    MenuMode::SetMenuFactory(FrontEndMenus::Create);
    PauseMenu::SetOptionsFactory(FrontEndMenus::CreateOptions);
    if (app.Init(1024, 768, 32))
    {
        app.Run();
    }
    return app.Shutdown();
}
