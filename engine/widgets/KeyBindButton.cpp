/*
 * A clickable rectangle that, once clicked, polls the keyboard, joystick and mouse each frame
 * until one reports input, then stores that input as a Binding of device and code. Update decides
 * between starting a capture and continuing one, and Capture does the polling. GetCaption and Draw
 * show the waiting text, the unbound text or KeyConfig's name for the binding, centred on the
 * image.
 */
#include "engine/widgets/KeyBindButton.h"

#include "engine/draw/Image.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Joystick.h"
#include "engine/input/KeyConfig.h"
#include "engine/input/Keyboard.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"
#include "engine/input/mouse.h"

namespace
{
constexpr const char* WAITING_TEXT = "Hit Any Key";
constexpr const char* UNBOUND_TEXT = "No Key";
}

KeyBindButton::KeyBindButton(Cursor* p_pCursor)
    : InputObject(p_pCursor), m_capturing(false), m_bindingSet(false), m_previousButton(false),
      m_pFont(nullptr), m_textColor{0.0, 0.0, 0.0, 1.0}
{
    // Device and code get defaults, but m_bindingSet stays false, so GetBinding answers null until
    // SetBinding runs.
    m_binding.m_code = 0;
    m_binding.m_device = Binding::KEYBOARD;
    m_pFont = g_fontList.Get("Tahoma", 14, 0);
    m_pImage = new Image;
    m_pImage->Reset();
}

KeyBindButton::~KeyBindButton()
{
    if (m_pFont != nullptr)
        g_fontList.Release(m_pFont);
}

bool KeyBindButton::Update(float p_dt)
{
    (void)p_dt;
    int x = 0;
    int y = 0;
    const bool down = ReadCursor(x, y);
    if (m_capturing)
        Capture();
    else if (down && !m_previousButton && Contains(x, y))
        m_capturing = true;
    // On the click's own frame only the flag is set, so Capture first runs on the next frame. The
    // edge test against m_previousButton keeps a held button from starting a new wait.
    m_previousButton = down;
    return true;
}

void KeyBindButton::Capture()
{
    InputSystem* input = GetInput();
    // Without an input system the wait simply goes on.
    if (input == nullptr)
        return;
    bool found = false;
    // Each match overwrites the binding, so when several devices answer in one frame the one
    // polled last is kept.
    auto take = [&](uint8_t p_device, uint32_t p_code) {
        SetBinding(p_device, p_code);
        found = true;
    };
    if (Keyboard* keyboard = input->GetKeyboard())
    {
        // Keys are scanned upward from code 0 and the first pressed one is taken. The 256 bound
        // applies even when NUM_KEYS is larger.
        for (int key = 0; key < Keyboard::NUM_KEYS && key < 256; ++key)
        {
            if (keyboard->WasKeyPressed(key))
            {
                take(Binding::KEYBOARD, static_cast<uint32_t>(key));
                break;
            }
        }
    }
    if (Joystick* joystick = input->GetJoystick())
    {
        const int button = joystick->FindPressedButton();
        if (button != -1)
            take(Binding::JOYSTICK_BUTTON, static_cast<uint32_t>(button));
        const int axis = joystick->FindMovedAxis();
        if (axis != -1)
            take(Binding::JOYSTICK_AXIS, static_cast<uint32_t>(axis));
    }
    Mouse* mouse = input->GetMouse();
    if (mouse != nullptr)
    {
        for (int button = 0; button < Mouse::NUM_BUTTONS; ++button)
        {
            if (mouse->WasButtonPressed(button))
            {
                take(Binding::MOUSE, static_cast<uint32_t>(button));
                break;
            }
        }
        // The wheel counts only when no key or button was found; its sign picks WHEEL_UP or
        // WHEEL_DOWN as the code.
        if (!found && mouse->GetWheel() != 0)
            take(Binding::MOUSE, mouse->GetWheel() > 0 ? Binding::WHEEL_UP : Binding::WHEEL_DOWN);
    }
    if (found)
        m_capturing = false;
}

const char* KeyBindButton::GetCaption() const
{
    if (m_capturing)
        return WAITING_TEXT;
    if (!m_bindingSet)
        return UNBOUND_TEXT;
    // The name is rebuilt into the mutable string on every call, so the returned pointer stays
    // valid until the next call.
    m_caption = KeyConfig::KeyName(m_binding);
    return m_caption.c_str();
}

bool KeyBindButton::Draw()
{
    const int x = static_cast<int>(GetX());
    const int y = static_cast<int>(GetY());
    m_pImage->DrawAt(x, y, 0.0, true);
    if (m_pFont == nullptr)
        return true;
    const char* text = GetCaption();
    // Centres the text. x 100, image width 200 and text width 60 give 100 + 100 - 30 = 170.
    // Vertically, y 50, height 30 and font height 15 give 50 + 15 - 10 = 55.
    const int textX = x + m_pImage->GetWidth() / 2 - static_cast<int>(m_pFont->GetTextWidth(text)) / 2;
    const int textY = y + m_pImage->GetHeight() / 2 - static_cast<int>(m_pFont->GetHeight() / 1.5);
    m_pFont->PrintColored(m_textColor[0], m_textColor[1], m_textColor[2], m_textColor[3], textX, textY, text);
    return true;
}

void KeyBindButton::SetBinding(uint8_t p_device, uint32_t p_code)
{
    m_binding.m_device = p_device;
    m_binding.m_code = p_code;
    m_bindingSet = true;
}

const Binding* KeyBindButton::GetBinding() const
{
    return m_bindingSet ? &m_binding : nullptr;
}

void KeyBindButton::SetColor(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha)
{
    m_pImage->SetColor(p_red, p_green, p_blue, p_alpha);
}

bool KeyBindButton::Contains(int p_x, int p_y) const
{
    return IsInside(p_x, p_y, GetX(), GetY(), static_cast<uint32_t>(m_pImage->GetWidth()),
                    static_cast<uint32_t>(m_pImage->GetHeight()));
}
