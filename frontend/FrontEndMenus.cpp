/*
 * Builds menus from their codes. Create returns a raw menu that its caller owns and builds, and
 * falls back to the main menu for any unknown code. CreateOptions returns an owned options menu.
 */
#include "frontend/FrontEndMenus.h"

#include "frontend/MainMenu.h"
#include "frontend/OptionsMenu.h"
#include "frontend/SingleMenu.h"

Menu* FrontEndMenus::Create(int p_code, Cursor* p_pCursor)
{
    switch (p_code)
    {
    case Menu::CODE_SINGLE_MENU:
        return new SingleMenu(p_pCursor);
    case Menu::CODE_OPTIONS_MENU:
        return new OptionsMenu(p_pCursor);
    default:
        return new MainMenu(p_pCursor);
    }
}

std::unique_ptr<Menu> FrontEndMenus::CreateOptions(Cursor* p_pCursor)
{
    return std::make_unique<OptionsMenu>(p_pCursor);
}
