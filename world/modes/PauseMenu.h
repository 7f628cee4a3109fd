#pragma once
#include <cstdint>
#include <memory>

#include "engine/draw/Image.h"
#include "engine/draw/Picture.h"
#include "engine/widgets/menu.h"

class Button;
class Font;
class ObjectivesWindow;

// The menu of mission play. MENU opens and closes it; while it is open the
// world stands still, the screen darkens step by step and it shows, over a
// background picture, the title "Menu" and four buttons: "Objectives" (the
// mission's objectives window in its place), "Options" (the options menu in
// its place), "Main Menu" (back to the menus, the campaign starting over)
// and "Exit" (quit). Closing keeps what was shown for the next opening.
class PauseMenu : public Menu
{
public:
    // Builds the options menu "Options" opens; the front end supplies it.
    using OptionsFactory = std::unique_ptr<Menu> (*)(Cursor* p_cursor);

    // The buttons, in order.
    static constexpr int OBJECTIVES = 0;
    static constexpr int OPTIONS = 1;
    static constexpr int MAIN_MENU = 2;
    static constexpr int EXIT = 3;
    // The darkening: one step per frame up to the limit.
    static constexpr uint8_t ALPHA_STEP = 1;
    static constexpr uint8_t ALPHA_LIMIT = 200;

    // Closed; p_objectives is the window "Objectives" shows (may be null).
    PauseMenu(Cursor* p_cursor, ObjectivesWindow* p_objectives);
    ~PauseMenu() override;

    // Menu
    bool Shutdown() override;
    bool Init() override;
    // 6 stay, 0 leave the mission for the menus, 7 quit. Only while open.
    int Update(float p_dt) override;
    // MENU opens and closes it.
    bool HandleInput(InputSystem* p_input) override;
    // Only while open.
    bool Draw() override;

    // State
    bool IsOpen() const { return m_open; }
    // Opens or closes, as MENU does; closing clears the darkening. The
    // buttons and the background exist from the first opening on.
    void Toggle();
    uint8_t GetAlpha() const { return m_alpha; }
    bool IsShowingObjectives() const { return m_objectivesShown; }
    bool IsShowingOptions() const { return m_pOptions != nullptr; }
    Button* GetButton(int p_index) const;
    double GetBackgroundY() const { return m_backgroundY; }

    static void SetOptionsFactory(OptionsFactory p_factory);

private:
    // Loads the background, title font and buttons and lays them out.
    void Build();

    std::unique_ptr<Menu> m_pOptions;
    bool m_objectivesShown;
    bool m_open;
    bool m_built;
    Font* m_pTitleFont;
    Picture m_background;
    double m_backgroundX;
    double m_backgroundY;
    Image m_overlay;
    uint8_t m_alphaStep;
    uint8_t m_alpha;
    uint8_t m_alphaLimit;
    ObjectivesWindow* m_pObjectives;
};
