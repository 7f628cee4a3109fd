#pragma once
#include <list>
#include <memory>
#include <vector>

#include "engine/draw/Image.h"
#include "engine/widgets/menu.h"

class Button;

// The base of every front-end menu: a ribbon down the left edge, a title
// plate, a column of buttons that drops in from above with two bounces when
// the menu opens and falls off the bottom when it leaves, and screens of
// further widgets, one shown at a time, plus widgets shown on every screen.
// A subclass supplies Build (its widgets, buttons and title) and Process (its
// answer to the clicks, a menu code, each frame while the menu works; the
// buttons can be clicked while they still bounce).
class PreGameMenu : public Menu
{
public:
    // Layout and timing of the button column (logical units, seconds).
    static constexpr int BUTTON_X = 15;
    static constexpr int BUTTON_TOP = 210;
    static constexpr int BUTTON_SPACING = 70;
    static constexpr float BUTTON_DELAY = 0.05f;
    static constexpr float SLIDE_IN_SECONDS = 0.9f;
    static constexpr float SLIDE_OUT_SECONDS = 0.7f;
    // Where the buttons end after the slide-out, before the per-button terms.
    static constexpr int SLIDE_OUT_END = 50;
    static constexpr int SLIDE_OUT_RISE = 160;
    // The look of every menu button, the column's and the screens' alike.
    static constexpr const char* BUTTON_UP_FILE = "art\\button_up.bmp";
    static constexpr const char* BUTTON_DOWN_FILE = "art\\button_down.bmp";

    // Animation states.
    enum State
    {
        SLIDING_IN,
        IDLE,
        SLIDING_OUT
    };

    // Lifetime: the ribbon, no buttons, no screens, no title; sliding in.
    explicit PreGameMenu(Cursor* p_cursor);
    ~PreGameMenu() override;

    // The menu
    // Build, then the animation starts from its beginning.
    bool Init() override;
    int Update(float p_dt) override;
    bool Draw() override;

    // Building (for Build)
    bool CreateScreens(int p_count);
    void DeleteScreens();
    // The object goes to the front of the screen's list; p_id finds it again.
    bool AddObject(int p_screen, InputObject* p_object, int p_id);
    bool AddGlobalObject(InputObject* p_object, int p_id);
    void SetTitle(const char* p_title);
    // The column, top to bottom, waiting above the screen.
    void AddButtons(const char** p_strings, int p_numButtons);

    // Screens and objects
    void SetScreen(int p_screen);
    int GetCurrentScreen() const { return m_currentScreen; }
    // A global object with the id, else one of the current screen, else null.
    InputObject* GetObject(int p_id);

    // Buttons (for Process)
    // A single or double click since the last frame; asking takes the click.
    bool IsButtonClicked(int p_button);
    void StartSlideOut();
    void ResetButtonClicks();
    int GetNumButtons() const { return m_numButtons; }
    Button* GetButton(int p_button) const;
    Button* GetTitle() const { return m_title.get(); }

    // Animation
    // Moves the buttons; 7 while the menu may work (idle or sliding in), 6
    // while sliding out and 8 on the frame the slide-out ends.
    int Animate(float p_dt);
    State GetState() const { return m_state; }
    // Button i's y at p_time seconds of the slide-in, for a start height of
    // p_startY.
    static int SlideInY(float p_time, int p_button, int p_numButtons, int p_startY);
    // Button i's y at p_time seconds of the slide-out.
    static int SlideOutY(float p_time, int p_button);
    // The y of every button before the column drops in.
    int GetStartY() const { return m_startY; }

protected:
    // Reacts to the clicks; a menu code.
    virtual int Process(float p_dt) = 0;
    // Makes the menu's screens, widgets, buttons and title.
    virtual bool Build() = 0;

private:
    struct ObjectEntry
    {
        std::unique_ptr<InputObject> m_pObject;
        int m_id;
    };
    using ObjectList = std::list<ObjectEntry>;

    static InputObject* FindIn(const ObjectList& p_list, int p_id);

    Image m_ribbon;
    State m_state;
    std::unique_ptr<Button> m_title;
    int m_numButtons;
    float m_time;
    int m_numScreens;
    int m_currentScreen;
    std::vector<ObjectList> m_screens;
    bool m_hasScreens;
    ObjectList m_globalObjects;
    int m_startY;
};
