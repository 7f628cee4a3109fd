/*
 * Owns toggle buttons as entries tagged with rising indexes, newest first, and keeps the selected
 * index in m_selected. In Update a click on another button moves the selection there. The selected
 * button is pressed again on each frame that does not report it clicked.
 */
#include "engine/widgets/RadioGroup.h"

#include "engine/widgets/ToggleButton.h"

RadioGroup::RadioGroup(Cursor* p_pCursor) : InputObject(p_pCursor), m_selected(-1)
{
}

RadioGroup::~RadioGroup() = default;

ToggleButton* RadioGroup::AddButton()
{
    auto button = std::make_unique<ToggleButton>(m_pCursor);
    ToggleButton* added = button.get();
    int index = 0;
    if (m_entries.empty())
    {
        added->Press();
        m_selected = 0;
    }
    else
    {
        // The front entry is the newest, so its index plus one keeps the indexes unique and
        // increasing.
        index = m_entries.front().m_index + 1;
    }
    m_entries.insert(m_entries.begin(), Entry{std::move(button), index});
    return added;
}

bool RadioGroup::Update(float p_dt)
{
    for (Entry& entry : m_entries)
    {
        entry.m_pButton->Update(p_dt);
        const bool down = entry.m_pButton->WasClicked(nullptr);
        if (down && entry.m_index != m_selected)
        {
            for (Entry& other : m_entries)
            {
                if (other.m_index == m_selected)
                    other.m_pButton->Unpress();
            }
            m_selected = entry.m_index;
        }
        else if (!down && entry.m_index == m_selected)
        {
            // Because the selected button is re-pressed here, it is down again by the frame after
            // any click on it.
            entry.m_pButton->Press();
        }
    }
    return true;
}

bool RadioGroup::Draw()
{
    for (Entry& entry : m_entries)
        entry.m_pButton->Draw();
    return true;
}
