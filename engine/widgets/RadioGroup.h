#pragma once
#include <memory>
#include <vector>

#include "engine/widgets/inputobject.h"

class ToggleButton;

// Toggle buttons of which exactly one is down: pressing another moves the
// selection to it and lifts the old one in the same update, and the selected
// one cannot be switched off. The first button added starts selected.
class RadioGroup : public InputObject
{
public:
    // Lifetime: no buttons.
    explicit RadioGroup(Cursor* p_pCursor);
    ~RadioGroup() override;

    // Buttons
    // A new toggle button reading the group's cursor; the caller loads its
    // images, sets its text and places it.
    ToggleButton* AddButton();

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;

private:
    struct Entry
    {
        std::unique_ptr<ToggleButton> m_pButton;
        int m_index;
    };

    // Newest first, as the buttons are updated and drawn.
    std::vector<Entry> m_entries;
    // Index of the selected entry's button (its m_index), -1 while empty.
    int m_selected;
};
