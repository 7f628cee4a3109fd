/*
 * A part-list row that keeps its kind code and owns, through a unique pointer, its dragged label.
 */
#include "frontend/PartListItem.h"

PartListItem::PartListItem(Cursor* p_pCursor) : Button(p_pCursor), m_value(0)
{
}

PartListItem::~PartListItem() = default;

void PartListItem::SetDragLabel(std::unique_ptr<PartDragLabel> p_label)
{
    m_dragLabel = std::move(p_label);
}

void PartListItem::DeleteDragLabel()
{
    m_dragLabel.reset();
}
