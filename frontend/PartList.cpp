/*
 * Keeps a doubly linked chain of rows and a window over it, from m_pFirstVisible to
 * m_pLastVisible, at most m_visibleRows long; scrolling slides that window one row at a time.
 * Update touches only the rows in the window. It turns a press into a new drag label and remembers
 * the pressed row until a Take call claims it. The owning panel then settles drops through
 * FindDroppedItem and DeleteDragLabel. Row positions are set in Draw, so Update sees the positions
 * from the previous frame.
 */
#include "frontend/PartList.h"

#include <cctype>
#include <memory>

#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/fontlist.h"
#include "engine/draw/font.h"
#include "frontend/PartDragLabel.h"
#include "frontend/PartListItem.h"

PartList::PartList(Cursor* p_pCursor)
    : InputObject(p_pCursor), m_pFirst(nullptr), m_pLast(nullptr), m_pFirstVisible(nullptr), m_pLastVisible(nullptr),
      m_visibleRows(DEFAULT_ROWS), m_pClicked(nullptr), m_pDoubleClicked(nullptr), m_fontFace("Tahoma"), m_fontSize(12),
      m_fontFlags(0)
{
}

PartList::~PartList()
{
    Clear();
}

// Example: "(3) Laser" gives "Laser" and "(-2) Ion" gives "Ion". "(3)Laser", "(x) Laser" and "()"
// give back the whole text. The result points into p_text.
const char* PartList::PartName(const char* p_text)
{
    if (p_text == nullptr || p_text[0] != '(')
        return p_text;
    const char* at = p_text + 1;
    if (*at == '-' || *at == '+')
        ++at;
    if (!std::isdigit(static_cast<unsigned char>(*at)))
        return p_text;
    while (std::isdigit(static_cast<unsigned char>(*at)))
        ++at;
    if (at[0] != ')' || at[1] != ' ')
        return p_text;
    return at + 2;
}

void PartList::ResizeItem(PartListItem* p_item)
{
    // Each Get is matched by a Release. Width is the text's width plus 6 pixels, so text 94 pixels
    // wide makes a row 100 wide.
    Font* font = g_fontList.Get(m_fontFace.c_str(), m_fontSize, m_fontFlags);
    const char* text = p_item->GetText();
    const int width = static_cast<int>(font->GetTextWidth(text != nullptr ? text : "")) + 6;
    p_item->SetSize(width, font->GetHeight());
    g_fontList.Release(font);
}

void PartList::AddItem(const char* p_text, int p_value)
{
    auto* item = new PartListItem(m_pCursor);
    item->LoadImages("art\\clear_pix.bmp", "art\\grey_pix.bmp");
    item->SetFont(m_fontFace.c_str(), m_fontSize, m_fontFlags);
    item->SetText(p_text != nullptr ? p_text : "", 1.0, 1.0, 1.0, 1.0);
    item->SetTextOffsets(0, -3, 0, -3);
    ResizeItem(item);
    item->SetValue(p_value);
    // Appending leaves the window's start where it is; the very first row also becomes the first
    // visible.
    if (m_pLast != nullptr)
    {
        m_pLast->SetNext(item);
        item->SetPrev(m_pLast);
    }
    else
    {
        m_pFirst = item;
        m_pFirstVisible = item;
    }
    m_pLast = item;
    // Recomputed so the window grows to take in new rows until it holds m_visibleRows.
    FindLastVisible();
}

void PartList::Clear()
{
    // The first row owns the chain behind it.
    delete m_pFirst;
    m_pFirst = m_pLast = m_pFirstVisible = m_pLastVisible = nullptr;
    // The click pointers are cleared too, since they would otherwise point into the freed chain.
    m_pClicked = m_pDoubleClicked = nullptr;
}

void PartList::SetFont(const char* p_typeFace, int p_size, int p_flags)
{
    m_fontFace = p_typeFace != nullptr ? p_typeFace : "Tahoma";
    m_fontSize = p_size;
    m_fontFlags = p_flags;
    // Every row is resized because its width depends on the font.
    for (PartListItem* item = m_pFirst; item != nullptr; item = item->NextItem())
    {
        item->SetFont(m_fontFace.c_str(), m_fontSize, m_fontFlags);
        ResizeItem(item);
    }
}

void PartList::FindLastVisible()
{
    // Walks at most m_visibleRows - 1 steps. With 10 rows and 3 items the last visible row is the
    // third; with 0 or 1 it equals the first.
    m_pLastVisible = m_pFirstVisible;
    for (int row = 1; m_pLastVisible != nullptr && row < m_visibleRows && m_pLastVisible->NextItem() != nullptr; ++row)
        m_pLastVisible = m_pLastVisible->NextItem();
}

void PartList::SetVisibleRows(int p_rows)
{
    // The window keeps its first row; only its end moves.
    m_visibleRows = p_rows;
    FindLastVisible();
}

void PartList::ScrollDown()
{
    // Both ends move together so the window keeps its length. When the last row is already
    // visible, nothing moves.
    if (m_pLastVisible != nullptr && m_pLastVisible->NextItem() != nullptr)
    {
        m_pFirstVisible = m_pFirstVisible->NextItem();
        m_pLastVisible = m_pLastVisible->NextItem();
    }
}

void PartList::ScrollUp()
{
    if (m_pFirstVisible != nullptr && m_pFirstVisible->PreviousItem() != nullptr)
    {
        m_pFirstVisible = m_pFirstVisible->PreviousItem();
        m_pLastVisible = m_pLastVisible->PreviousItem();
    }
}

bool PartList::CanScroll() const
{
    if (IsEmpty())
        return false;
    // Example: with 12 rows and a window of 10 at the top, the last visible row is not m_pLast, so
    // the result is true.
    return m_pFirstVisible != m_pFirst || m_pLastVisible != m_pLast;
}

bool PartList::Update(float)
{
    if (m_pFirstVisible == nullptr)
        return true;
    // Walks from the first visible row and stops only on reaching m_pLastVisible.
    for (PartListItem* item = m_pFirstVisible;; item = item->NextItem())
    {
        item->Update(0.0f);
        if (item->GetDragLabel() != nullptr)
            item->GetDragLabel()->Update(0.0f);
        int clicks = Button::NO_CLICK;
        const bool pressed = item->WasClicked(&clicks);
        // A row that is already dragging keeps its label; the press still counts as a click below.
        if (pressed && item->GetDragLabel() == nullptr)
        {
            auto label = std::make_unique<PartDragLabel>();
            // The label carries the bare name, so "(3) Laser" drags "Laser", and the row's value
            // becomes its kind.
            label->SetText(PartName(item->GetText()));
            label->SetPartType(item->GetValue());
            label->SetPosition(static_cast<float>(item->GetX()), static_cast<float>(item->GetY()));
            label->StartDrag();
            item->SetDragLabel(std::move(label));
        }
        if (pressed)
        {
            m_pClicked = item;
            if (clicks == Button::DOUBLE_CLICK)
                m_pDoubleClicked = item;
        }
        if (item == m_pLastVisible)
            break;
    }
    return true;
}

bool PartList::Draw()
{
    if (m_pFirstVisible == nullptr || m_pPhysicalDesc == nullptr)
        return true;
    const int x = static_cast<int>(m_pPhysicalDesc->GetX());
    const int y = static_cast<int>(m_pPhysicalDesc->GetY());
    // Every row is spaced by the first visible row's height, which assumes all rows share one
    // height.
    const int height = static_cast<int>(m_pFirstVisible->GetHeight());
    int row = 0;
    for (PartListItem* item = m_pFirstVisible;; item = item->NextItem(), ++row)
    {
        item->SetPosition(static_cast<float>(x), static_cast<float>(y + row * height));
        item->Draw();
        if (item->GetDragLabel() != nullptr)
            item->GetDragLabel()->Draw();
        if (item == m_pLastVisible)
            break;
    }
    return true;
}

const char* PartList::TakeClicked(int* p_value)
{
    // The click is cleared before returning, so a second call returns null.
    PartListItem* item = m_pClicked;
    m_pClicked = nullptr;
    if (item == nullptr)
        return nullptr;
    if (p_value != nullptr)
        *p_value = item->GetValue();
    // This is the row's full text, including any "(count) " prefix; PartName strips that prefix.
    return item->GetText();
}

const char* PartList::TakeDoubleClicked(int* p_value)
{
    PartListItem* item = m_pDoubleClicked;
    m_pDoubleClicked = nullptr;
    if (item == nullptr)
        return nullptr;
    if (p_value != nullptr)
        *p_value = item->GetValue();
    return item->GetText();
}

bool PartList::FindDroppedItem(PartDragLabel** p_label, DropTarget** p_target)
{
    // Scans every row, not only the visible ones, so a label whose row has scrolled out of view
    // can still be settled.
    for (PartListItem* item = m_pFirst; item != nullptr; item = item->NextItem())
    {
        PartDragLabel* label = item->GetDragLabel();
        DropTarget* target = nullptr;
        if (label != nullptr && label->FindDropTarget(&target))
        {
            if (p_label != nullptr)
                *p_label = label;
            if (p_target != nullptr)
                *p_target = target;
            return true;
        }
    }
    return false;
}

void PartList::DeleteDragLabel(PartDragLabel* p_label)
{
    // Only the row that owns that label loses it; a pointer no row holds changes nothing.
    for (PartListItem* item = m_pFirst; item != nullptr; item = item->NextItem())
    {
        if (item->GetDragLabel() == p_label)
        {
            item->DeleteDragLabel();
            return;
        }
    }
}
