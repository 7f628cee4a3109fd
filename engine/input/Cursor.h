#pragma once

#include "engine/draw/gameobject.h"

class InputSystem;
class Mouse;

// The game's own mouse pointer. The system pointer is hidden for the whole
// run; this object moves with the mouse (twice the raw counts), stays on the
// logical screen, draws "art\cursor.bmp" and tells every widget where the
// pointer is and whether the left button is held. The one instance is
// g_cursor, loaded once by the first mode; the modes that show menus update
// and draw it after their widgets.
class Cursor : public GameObject
{
public:
    // Lifetime: nothing loaded.
    Cursor();

    // Set-up
    // Loads the image "art\cursor.bmp" (p_name is not read), keeps the hot spot
    // and the mouse and places the image's corner at the hot spot. Only once:
    // a second call answers false and changes nothing.
    bool Load(const char* p_name, float p_hotSpotX, float p_hotSpotY, Mouse* p_mouse);
    bool IsLoaded() const;

    // The mouse read
    // The input system's mouse goes with the input system: a cursor reading
    // p_mouse stops reading it (and stays where it is) until it is given the
    // mouse of the next input system.
    void ForgetMouse(const Mouse* p_mouse);
    void SetMouse(Mouse* p_mouse);
    bool HasMouse() const;

    // The input system
    // The widgets that read the keyboard or the bindings (text entry, key
    // binding) reach the input system through the cursor they are handed;
    // null until a mode hands it over, and again once it is gone.
    void SetInput(InputSystem* p_input);
    void ForgetInput(const InputSystem* p_input);
    InputSystem* GetInput() const;

    // Frame
    // Moves by twice the mouse's movement of the last poll and clamps the
    // image's corner to the logical screen; true.
    bool Update(float p_dt) override;
    // The image at the corner, blended; true.
    bool Draw() override;

    // Pointer
    // The reported point (corner plus hot spot, fraction dropped) in p_x and
    // p_y; answers whether the left button is down now.
    bool GetPosition(int& p_x, int& p_y) const;

private:
    double m_hotSpotX;
    double m_hotSpotY;
    Mouse* m_pMouse;
    InputSystem* m_pInput;
    bool m_loaded;
};

extern Cursor g_cursor;
