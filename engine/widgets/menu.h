#pragma once
#include <vector>

class Cursor;
class InputObject;
class InputSystem;

// The smallest unit of the interface: a row of widgets updated and drawn
// together, sharing the mouse cursor. A subclass builds its widgets in Init
// and answers a menu code from Update:
//   0 to 4  leave the menus for that application mode
//   5, 6, 11 stay (6 when nothing happened)
//   7       quit the game
//   8       this menu is finished
//   9, 10, 12 open the main, single-player or options menu
class Menu
{
public:
    // The menu codes.
    static constexpr int CODE_MENUS = 0;
    static constexpr int CODE_BRIEFING = 1;
    static constexpr int CODE_MISSION = 2;
    static constexpr int CODE_LOGOS = 3;
    static constexpr int CODE_NO_MODE = 4;
    static constexpr int CODE_STAY = 6;
    static constexpr int CODE_QUIT = 7;
    static constexpr int CODE_DONE = 8;
    static constexpr int CODE_MAIN_MENU = 9;
    static constexpr int CODE_SINGLE_MENU = 10;
    static constexpr int CODE_OPTIONS_MENU = 12;

    // Lifetime: no widgets; the cursor must not be null.
    explicit Menu(Cursor* p_cursor);
    virtual ~Menu();
    Menu(const Menu&) = delete;
    Menu& operator=(const Menu&) = delete;

    // Deletes every widget; true.
    virtual bool Shutdown();
    // Builds the menu.
    virtual bool Init() = 0;
    // Updates the widgets in order while each answers true; 1 when all did,
    // else 0. Subclasses answer a menu code.
    virtual int Update(float p_dt);
    virtual bool HandleInput(InputSystem* p_input);
    // Draws the widgets in order while each answers true; the AND.
    virtual bool Draw();

    // Widgets
    // Deletes the widgets and makes p_count empty slots, which the subclass
    // fills before the menu is updated or drawn.
    bool SetNumInputObjects(int p_count);
    int GetNumInputObjects() const { return static_cast<int>(m_inputObjects.size()); }
    Cursor* GetCursor() const { return m_cursor; }

protected:
    // Owned.
    std::vector<InputObject*> m_inputObjects;

private:
    void DeleteInputObjects();

    Cursor* m_cursor;
};
