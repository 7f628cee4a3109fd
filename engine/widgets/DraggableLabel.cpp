/*
 * A Draggable that draws and hit-tests a line of text instead of an image. Its cursor comes from a
 * file-wide pointer that is read when each label is built. A drop it takes is matched against the
 * DropTarget registry.
 */
#include "engine/widgets/DraggableLabel.h"

#include "engine/input/Cursor.h"
#include "engine/widgets/DropTarget.h"
#include "engine/draw/font.h"
#include "engine/draw/fontlist.h"

namespace
{
// Only the constructor reads this, so SetLabelCursor affects labels made afterwards and never
// existing ones; passing null restores the global cursor.
Cursor* s_labelCursor = &g_cursor;
}

DraggableLabel::DraggableLabel() : Draggable(s_labelCursor), m_pFont(nullptr), m_hasText(false)
{
    m_pFont = g_fontList.Get("Tahoma", 12, Font::BOLD);
}

DraggableLabel::~DraggableLabel()
{
    if (m_pFont != nullptr)
        g_fontList.Release(m_pFont);
}

void DraggableLabel::SetLabelCursor(Cursor* p_pCursor)
{
    s_labelCursor = p_pCursor != nullptr ? p_pCursor : &g_cursor;
}

bool DraggableLabel::Draw()
{
    if (m_hasText && m_pFont != nullptr)
        m_pFont->PrintColored(1.0, 1.0, 1.0, 1.0, static_cast<int>(GetX()), static_cast<int>(GetY()), m_text.c_str());
    return true;
}

void DraggableLabel::SetText(const char* p_text)
{
    m_hasText = p_text != nullptr;
    m_text = p_text != nullptr ? p_text : "";
}

const char* DraggableLabel::GetText() const
{
    return m_hasText ? m_text.c_str() : nullptr;
}

bool DraggableLabel::HitTest(int p_x, int p_y)
{
    if (!m_hasText || m_pFont == nullptr)
        return false;
    // The hit box runs from the label's corner, as wide as the font measures the text and as tall
    // as the font's height.
    const int width = static_cast<int>(m_pFont->GetTextWidth(m_text.c_str()));
    return IsInside(p_x, p_y, GetX(), GetY(), static_cast<uint32_t>(width),
                    static_cast<uint32_t>(m_pFont->GetHeight()));
}

void DraggableLabel::StartDrag()
{
    // Picks the label up at the current cursor point, skipping the press-edge and hit checks of
    // Draggable::Update.
    int x = 0;
    int y = 0;
    ReadCursor(x, y);
    GrabAt(x, y);
}

bool DraggableLabel::FindDropTarget(DropTarget** p_target)
{
    // The drop is consumed here even when p_target is null, so a later call answers false until
    // the next drop.
    if (!TakeDropped())
        return false;
    if (p_target != nullptr)
        *p_target = ::FindDropTarget(this);
    return true;
}
