#pragma once
#include <memory>

#include "engine/widgets/button.h"
#include "frontend/PartDragLabel.h"

// One row of a part list: a button showing the row's text, the kind code of
// its part, and the label being dragged out of it, if any. The rows of a
// list are a chain of nodes in insertion order, owned by the list through
// its first row.
class PartListItem : public Button
{
public:
    explicit PartListItem(Cursor* p_pCursor);
    ~PartListItem() override;

    // The part's kind code
    int GetValue() const { return m_value; }
    void SetValue(int p_value) { m_value = p_value; }

    // The label dragged out of this row (null when no drag is under way)
    PartDragLabel* GetDragLabel() const { return m_dragLabel.get(); }
    void SetDragLabel(std::unique_ptr<PartDragLabel> p_label);
    void DeleteDragLabel();

    // Neighbours in the chain (null at its ends)
    PartListItem* NextItem() const { return static_cast<PartListItem*>(GetNext()); }
    PartListItem* PreviousItem() const { return static_cast<PartListItem*>(GetPrev()); }

private:
    int m_value;
    std::unique_ptr<PartDragLabel> m_dragLabel;
};
