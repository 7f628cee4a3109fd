#pragma once

#include "engine/input/Binding.h"
#include "engine/widgets/KeyBindButton.h"
#include "engine/widgets/inputobject.h"

class Font;

// One line of the controls screen: an action's name and, with its right edge
// a fixed distance from the row's left edge, the button that shows and
// captures the action's binding. A binding the button holds goes to the
// input system at once and into the key configuration's file whenever it
// differs from what the row wrote last (so also the first time).
class KeyBindRow : public InputObject
{
public:
    static constexpr int DEFAULT_DISTANCE = 400;
    static constexpr int BUTTON_WIDTH = 200;
    static constexpr int BUTTON_HEIGHT = 30;

    // Lifetime: action 0 with its current binding, white Tahoma 14, at (0, 0).
    explicit KeyBindRow(Cursor* p_pCursor);
    ~KeyBindRow() override;

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;

    // Set-up
    // The action (0 to 11) and its binding from the input system.
    void SetAction(int p_action);
    int GetAction() const { return m_action; }
    // The button takes the action's binding from the running input system.
    void SyncFromInput();
    // From the row's left edge to the button's right edge.
    void SetWidth(int p_distance);
    // The row at (p_x, p_y), the button at its distance.
    void SetPosition(float p_x, float p_y) override;

    KeyBindButton& GetButton() { return m_button; }

private:
    int m_action;
    KeyBindButton m_button;
    Font* m_pFont;
    int m_distance;
    double m_textColor[4];
    // What the row last wrote to the file; none yet at first.
    Binding m_written;
    bool m_hasWritten;
};
