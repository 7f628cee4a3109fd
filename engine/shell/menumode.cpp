/*
 * Runs the front end as a list of menus with the newest at the front. Init preloads the menu
 * textures and pushes the first menu. Update walks the list from newest to oldest and turns each
 * menu's answer into opening a menu, closing one or leaving for another mode; Draw and HandleInput
 * visit the menus in the same order. Menus come from the factory set through SetMenuFactory, and
 * with none set OpenMenu yields null.
 */
#include "engine/shell/menumode.h"

#include "engine/base/Assert.h"
#include "engine/input/Cursor.h"
#include "engine/draw/TextureList.h"
#include "engine/widgets/menu.h"
#include "engine/sound/sound.h"
#include "platform/MessageBox.h"

namespace
{
MenuMode::MenuFactory s_menuFactory = nullptr;

// Loaded before the first frame so that the menus' first frames do not stall.
const char* const MENU_TEXTURES[] = {
    "art\\cursor.bmp",      "art\\ribbon.bmp",        "art\\button_up.bmp",
    "art\\button_down.bmp", "art\\menu_title_bg.bmp", "art\\title.bmp",
};
}

MenuMode::MenuMode() : m_exitCode(DEFAULT_EXIT_CODE)
{
    MenuMode::Initialize();
}

MenuMode::~MenuMode()
{
    MenuMode::Shutdown();
}

void MenuMode::SetMenuFactory(MenuFactory p_factory)
{
    s_menuFactory = p_factory;
}

bool MenuMode::Initialize()
{
    return true;
}

std::unique_ptr<Menu> MenuMode::OpenMenu(int p_code)
{
    int code = Menu::CODE_MAIN_MENU;
    // Any code other than single-player or options opens the main menu, so a code of 0 also builds
    // the main menu.
    if (p_code == Menu::CODE_SINGLE_MENU || p_code == Menu::CODE_OPTIONS_MENU)
        code = p_code;
    std::unique_ptr<Menu> menu(s_menuFactory != nullptr ? s_menuFactory(code, &g_cursor) : nullptr);
    ZEP_ASSERT(menu);
    if (menu)
        menu->Init();
    return menu;
}

bool MenuMode::Init(Mouse* p_mouse, int p_menuCode)
{
    (void)p_mouse;
    if (g_textureList != nullptr)
    {
        for (const char* file : MENU_TEXTURES)
            g_textureList->Get(file);
    }
    // Reset so that an answer from an earlier time in the menus does not become the exit code when
    // the menus close by themselves.
    m_exitCode = DEFAULT_EXIT_CODE;
    if (std::unique_ptr<Menu> menu = OpenMenu(p_menuCode))
        m_menuList.push_front(std::move(menu));
    if (g_soundSystem == nullptr || !g_soundSystem->Play(TITLE_MUSIC))
        MessageBox::Show("Sound cannot loop/play", "Error");
    return true;
}

bool MenuMode::Shutdown()
{
    m_menuList.clear();
    return true;
}

int MenuMode::Update(float p_dt)
{
    g_cursor.Update(p_dt);
    auto it = m_menuList.begin();
    while (it != m_menuList.end())
    {
        const int code = (*it)->Update(p_dt);
        switch (code)
        {
        case Menu::CODE_QUIT:
            return Menu::CODE_QUIT;
        case Menu::CODE_MENUS:
        case Menu::CODE_BRIEFING:
        case Menu::CODE_MISSION:
        case Menu::CODE_LOGOS:
        case Menu::CODE_NO_MODE:
            // Remembered so that GetExitCode reports the mode the menus left for.
            m_exitCode = code;
            return code;
        case Menu::CODE_DONE:
            // erase returns the next menu, so the continue skips the increment. When the last menu
            // closes, the mode returns m_exitCode, which is DEFAULT_EXIT_CODE (2) unless a menu
            // answered a mode code earlier.
            it = m_menuList.erase(it);
            if (m_menuList.empty())
                return m_exitCode;
            continue;
        case Menu::CODE_MAIN_MENU:
        case Menu::CODE_SINGLE_MENU:
        case Menu::CODE_OPTIONS_MENU:
            // The new menu is first updated in the next frame.
            if (std::unique_ptr<Menu> menu = OpenMenu(code))
                m_menuList.push_front(std::move(menu));
            break;
        default:
            break;
        }
        ++it;
    }
    // No menu asked to leave, so the application keeps this mode.
    return Menu::CODE_STAY;
}

bool MenuMode::Draw()
{
    bool result = true;
    for (const std::unique_ptr<Menu>& menu : m_menuList)
    {
        if (!menu->Draw())
        {
            result = false;
            break;
        }
    }
    g_cursor.Draw();
    return result;
}

bool MenuMode::HandleInput(InputSystem* p_input)
{
    for (const std::unique_ptr<Menu>& menu : m_menuList)
        menu->HandleInput(p_input);
    return true;
}

Menu* MenuMode::GetMenu(int p_index) const
{
    int index = 0;
    for (const std::unique_ptr<Menu>& menu : m_menuList)
    {
        if (index++ == p_index)
            return menu.get();
    }
    return nullptr;
}
