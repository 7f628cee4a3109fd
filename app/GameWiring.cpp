#include "app/GameWiring.h"

#include "engine/shell/Application.h"
#include "engine/base/ErrorLog.h"
#include "engine/shell/Mode.h"
#include "engine/widgets/menu.h"
#include "engine/shell/menumode.h"
#include "frontend/FrontEndMenus.h"
#include "frontend/ShopScreen.h"
#include "frontend/SlideShowMode.h"
#include "world/modes/BriefingMode.h"
#include "world/modes/MissionMode.h"
#include "world/campaign/Mission.h"
#include "world/ships/PartCatalog.h"
#include "world/modes/PauseMenu.h"
#include "world/ships/PlayerShip.h"
#include "formats/DataErrors.h"

namespace
{
Mode* CreateSlideShow(const char* p_name)
{
    SlideShowMode* show = new SlideShowMode;
    show->Init(p_name);
    return show;
}

// The shop the briefing opens.
std::unique_ptr<ShopView> CreateShop(const char* p_shopFile, Image* p_background, PlayerShip* p_player,
                                     Cursor* p_cursor)
{
    return std::make_unique<ShopScreen>(p_shopFile, p_background, p_player, p_cursor);
}

// The catalogue reads every part file once, when the window is up.
void BuildPartCatalog()
{
    g_partCatalog = std::make_unique<PartCatalog>();
}

// The player's ship, made once by the first mode constructed.
void CreatePlayer()
{
    g_player = std::make_unique<PlayerShip>(&g_mission);
}

// Data errors join the log the player sees at shutdown.
void LogDataError(const std::string& p_line)
{
    g_errorLog.Add(p_line.c_str(), false);
}

// The player's ship goes with the catalogue, while the campaign it is named
// in still exists.
void FreeRunData()
{
    g_player.reset();
    g_partCatalog.reset();
}
}

void GameWiring::Install()
{
    Application::SetModeFactory(CreateMode);
    Application::SetRunDataHooks(BuildPartCatalog, FreeRunData);
    Mode::SetPlayerFactory(CreatePlayer);
    BriefingMode::SetShopFactory(CreateShop);
    MenuMode::SetMenuFactory(FrontEndMenus::Create);
    PauseMenu::SetOptionsFactory(FrontEndMenus::CreateOptions);
    DataErrors::SetSink(LogDataError);
}

void GameWiring::Uninstall()
{
    Application::SetModeFactory(nullptr);
    Application::SetRunDataHooks(nullptr, nullptr);
    Mode::SetPlayerFactory(nullptr);
    BriefingMode::SetShopFactory(nullptr);
    MenuMode::SetMenuFactory(nullptr);
    PauseMenu::SetOptionsFactory(nullptr);
    DataErrors::SetSink(nullptr);
}

Mode* GameWiring::CreateMode(int p_code)
{
    switch (p_code)
    {
    case Mode::CODE_MENUS:
    {
        MenuMode* menus = new MenuMode;
        menus->Init(nullptr, Menu::CODE_MAIN_MENU);
        return menus;
    }
    case Mode::CODE_BRIEFING:
    {
        BriefingMode* briefing = new BriefingMode;
        briefing->Init(nullptr);
        return briefing;
    }
    case Mode::CODE_MISSION:
    {
        MissionMode* mission = new MissionMode;
        mission->Init(nullptr);
        return mission;
    }
    case Mode::CODE_LOGOS:
        // Any name but the credits' shows the logos, at start-up as later.
        return CreateSlideShow(nullptr);
    case Mode::CODE_CREDITS:
        return CreateSlideShow(SlideShowMode::CREDITS_NAME);
    default:
        return nullptr;
    }
}
