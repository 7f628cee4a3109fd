#pragma once
#include <string>

#include "engine/widgets/inputobject.h"

class DropTarget;
class PartDragLabel;
class PartListItem;

// The scrolling list of part names of the shop's inventory (rows "(3) Laser"
// made from a quantity and a name) and of a shop category (bare names). Each
// row is a small button; pressing one starts dragging a label with the
// part's name and kind, and the panel that owns the list looks for dropped
// labels to buy, sell, fit or store the part. A row has at most one label at
// a time: it lives until the panel handling its drop deletes it.
class PartList : public InputObject
{
public:
    static constexpr int DEFAULT_ROWS = 10;

    // Lifetime: an empty list of 10 rows in Tahoma 12.
    explicit PartList(Cursor* p_pCursor);
    ~PartList() override;

    // Frame
    // Updates the visible rows (with no frame time of their own), starts a
    // drag from a pressed row and notes clicks; true.
    bool Update(float p_dt) override;
    // The visible rows one under the other from the list's position, each
    // with its label; true.
    bool Draw() override;

    // Rows
    void AddItem(const char* p_text, int p_value);
    // Deletes every row and label.
    void Clear();
    bool IsEmpty() const { return m_pFirst == nullptr; }
    // Sets the font of every row present (resizing them) and of rows added
    // later.
    void SetFont(const char* p_typeFace, int p_size, int p_flags);

    // Scrolling
    void SetVisibleRows(int p_rows);
    void ScrollUp();
    void ScrollDown();
    // False when every row is visible (and for an empty list).
    bool CanScroll() const;

    // Clicks: the text (and in p_value, when not null, the kind code) of the
    // row pressed since the last call, or null; the click is then taken.
    const char* TakeClicked(int* p_value);
    const char* TakeDoubleClicked(int* p_value);

    // Drops
    // The label of the first row (visible or not) that has just been
    // dropped, and the registered target it lies on (null outside every
    // target); false when no label was dropped. The drop is taken.
    bool FindDroppedItem(PartDragLabel** p_label, DropTarget** p_target);
    void DeleteDragLabel(PartDragLabel* p_label);

    // The part name of a row's text: what follows a leading "(count) ", or
    // the whole text without one.
    static const char* PartName(const char* p_text);

private:
    void FindLastVisible();
    void ResizeItem(PartListItem* p_item);

    PartListItem* m_pFirst;
    PartListItem* m_pLast;
    PartListItem* m_pFirstVisible;
    PartListItem* m_pLastVisible;
    int m_visibleRows;
    PartListItem* m_pClicked;
    PartListItem* m_pDoubleClicked;
    std::string m_fontFace;
    int m_fontSize;
    int m_fontFlags;
};
