/*
 * Keeps copies of messages in fixed slots, filled in order, and shows each held one in a message
 * box, then empties that slot.
 */
#include "engine/base/ErrorLog.h"

#include "platform/MessageBox.h"

ErrorLog g_errorLog;

ErrorLog::ErrorLog() : m_count(0)
{
}

void ErrorLog::Add(const char* p_message, bool)
{
    // A full log or a null message drops the call; the second argument is ignored.
    if (m_count >= CAPACITY || p_message == nullptr)
    {
        return;
    }
    m_messages[m_count] = p_message;
    ++m_count;
}

void ErrorLog::ShowAll()
{
    for (int i = 0; i < m_count; ++i)
    {
        // Slots already shown by an earlier call stay empty.
        if (!m_messages[i])
        {
            continue;
        }
        MessageBox::Show(m_messages[i]->c_str(), "ERROR!");
        m_messages[i].reset();
    }
}

int ErrorLog::GetCount() const
{
    return m_count;
}

const char* ErrorLog::GetMessage(int p_index) const
{
    // Slots past the count were never filled, so they also answer null.
    if (p_index < 0 || p_index >= CAPACITY || !m_messages[p_index])
    {
        return nullptr;
    }
    return m_messages[p_index]->c_str();
}
