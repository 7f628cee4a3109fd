#pragma once
#include <memory>

class Cursor;
class Menu;

// Makes the front end's menus for the layers below, which know them only by
// their menu codes: the menu mode opens the main, single-player and options
// menus, and the pause menu opens an options menu of its own.
class FrontEndMenus
{
public:
    // 10 the single-player menu, 12 the options menu, any other code the
    // main menu. Its owner builds it (Init).
    static Menu* Create(int p_code, Cursor* p_pCursor);
    // The options menu the pause menu opens, to be built by it.
    static std::unique_ptr<Menu> CreateOptions(Cursor* p_pCursor);
};
