/*
 * Pairs an action's name with a KeyBindButton placed to its right. The row reads the action's
 * binding from the input system. Each frame it pushes the button's binding back to the input
 * system, and it writes the binding to g_keyConfig when the binding has changed.
 */
#include "engine/widgets/KeyBindRow.h"

#include "engine/input/InputSystem.h"
#include "engine/input/KeyConfig.h"
#include "engine/input/KeyNameTable.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"

namespace
{
constexpr uint8_t BUTTON_GREY = 128;
}

KeyBindRow::KeyBindRow(Cursor* p_pCursor)
    : InputObject(p_pCursor), m_action(0), m_button(p_pCursor), m_pFont(nullptr),
      m_distance(DEFAULT_DISTANCE), m_textColor{1.0, 1.0, 1.0, 1.0}, m_hasWritten(false)
{
    // Runs before the font is fetched and reads action 0, which SetAction later replaces.
    SyncFromInput();
    m_pFont = g_fontList.Get("Tahoma", 14, 0);
    m_button.SetSize(BUTTON_WIDTH, BUTTON_HEIGHT);
    m_button.SetColor(BUTTON_GREY, BUTTON_GREY, BUTTON_GREY, 255);
    SetPosition(0.0f, 0.0f);
}

KeyBindRow::~KeyBindRow()
{
    if (m_pFont != nullptr)
        g_fontList.Release(m_pFont);
}

void KeyBindRow::SetAction(int p_action)
{
    m_action = p_action;
    SyncFromInput();
}

void KeyBindRow::SyncFromInput()
{
    InputSystem* input = GetInput();
    const Binding* binding = input != nullptr ? input->GetBinding(m_action) : nullptr;
    // When the action has no binding, the button keeps whatever binding it held before.
    if (binding != nullptr)
        m_button.SetBinding(binding->m_device, binding->m_code);
}

void KeyBindRow::SetWidth(int p_distance)
{
    m_distance = p_distance;
    // Reapplies the current position so the button moves to the new distance.
    SetPosition(static_cast<float>(GetX()), static_cast<float>(GetY()));
}

void KeyBindRow::SetPosition(float p_x, float p_y)
{
    InputObject::SetPosition(p_x, p_y);
    // Puts the button's right edge at the distance. Row x 20, distance 400 and button width 200
    // give a button x of 220 and a right edge at 420.
    m_button.SetPosition(p_x + static_cast<float>(m_distance) - static_cast<float>(m_button.GetWidth()), p_y);
}

bool KeyBindRow::Update(float p_dt)
{
    m_button.Update(p_dt);
    const Binding* binding = m_button.GetBinding();
    if (binding == nullptr)
        return true;
    // The input system is told the binding on every frame that one exists, whether or not it
    // changed.
    if (InputSystem* input = GetInput())
        input->SetBinding(m_action, binding->m_device, binding->m_code);
    // The file changes only when the binding does, not every frame. A write
    // that fails is told by the writer, with its reason; it is tried again
    // with the next change, not every frame.
    if (!m_hasWritten || m_written.m_device != binding->m_device || m_written.m_code != binding->m_code)
    {
        g_keyConfig.WriteBinding(m_action, *binding);
        m_written = *binding;
        m_hasWritten = true;
    }
    return true;
}

bool KeyBindRow::Draw()
{
    if (m_pFont != nullptr)
        m_pFont->PrintColored(m_textColor[0], m_textColor[1], m_textColor[2], m_textColor[3], static_cast<int>(GetX()),
                              static_cast<int>(GetY()), g_keyNames.GetActionName(m_action));
    m_button.Draw();
    return true;
}
