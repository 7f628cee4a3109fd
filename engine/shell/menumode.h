#pragma once
#include <list>
#include <memory>

#include "engine/shell/Mode.h"

class Cursor;
class Menu;
class Mouse;

// The application mode of the front end: a stack of open menus, newest
// first. Every frame all of them are updated, newest to oldest, and the codes
// they answer open menus, close the one that answered, leave the menus for
// another mode or quit. A menu that opened another keeps running (its buttons
// falling away) until it answers that it is done. Menus are drawn newest to
// oldest, so an older menu sliding out falls across the newer one, and the
// cursor is drawn last.
//
// The menus it opens (main, single-player, options) belong to the front end;
// the program hands their factory down with SetMenuFactory.
class MenuMode : public Mode
{
public:
    // Builds the menu for a menu code (9 main, 10 single-player, 12 options)
    // reading p_cursor; null when there is none. The mode owns and
    // initialises what it returns.
    using MenuFactory = Menu* (*)(int p_code, Cursor* p_cursor);

    // The music of the menus.
    static constexpr int TITLE_MUSIC = 5;
    // The mode code the menus leave for when the last one closes by itself.
    static constexpr int DEFAULT_EXIT_CODE = 2;

    // Lifetime
    MenuMode();
    // Deletes every open menu.
    ~MenuMode() override;

    static void SetMenuFactory(MenuFactory p_factory);

    // Opens the first menu (10 single-player, 12 options, any other code the
    // main menu) and starts the title music; the mouse is not read.
    bool Init(Mouse* p_mouse, int p_menuCode);

    // The frame
    bool Initialize() override;
    bool Shutdown() override;
    int Update(float p_dt) override;
    bool Draw() override;
    bool HandleInput(InputSystem* p_input) override;

    // State
    int GetNumMenus() const { return static_cast<int>(m_menuList.size()); }
    // The menu at p_index from the newest; null past the end.
    Menu* GetMenu(int p_index) const;
    int GetExitCode() const { return m_exitCode; }

private:
    // The menu for a code, built and initialised; null (and an assertion)
    // when it cannot be made.
    std::unique_ptr<Menu> OpenMenu(int p_code);

    std::list<std::unique_ptr<Menu>> m_menuList;
    int m_exitCode;
};
