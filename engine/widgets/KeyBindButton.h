#pragma once
#include <cstdint>
#include <string>

#include "engine/input/Binding.h"
#include "engine/widgets/inputobject.h"

class Font;

// The button of the controls screen that shows one action's input and, once
// clicked, waits ("Hit Any Key") for the next key, mouse button, wheel turn,
// joystick button or joystick axis movement and takes it as the binding. When
// several devices answer in one frame the last asked wins: keyboard, joystick
// buttons, joystick axes, mouse buttons; the wheel only when nothing else did.
// The click that starts the wait is not itself captured.
class KeyBindButton : public InputObject
{
public:
    // Lifetime: not waiting, no binding, Tahoma 14 in black on a plain
    // rectangle.
    explicit KeyBindButton(Cursor* p_pCursor);
    ~KeyBindButton() override;

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;

    // Binding
    void SetBinding(uint8_t p_device, uint32_t p_code);
    // Null until a binding was set or captured.
    const Binding* GetBinding() const;
    bool IsCapturing() const { return m_capturing; }
    // The text the button shows now.
    const char* GetCaption() const;

    // Looks and hit test (the background rectangle)
    void SetColor(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha);
    bool Contains(int p_x, int p_y) const;

private:
    void Capture();

    bool m_capturing;
    bool m_bindingSet;
    bool m_previousButton;
    Binding m_binding;
    Font* m_pFont;
    double m_textColor[4];
    // The binding's name, kept for drawing.
    mutable std::string m_caption;
};
