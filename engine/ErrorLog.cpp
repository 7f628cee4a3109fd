#include "engine/ErrorLog.h"

#include <cstring>

#include "platform/MessageBox.h"

ErrorLog g_errorLog;

ErrorLog::ErrorLog() : m_messages{}, m_count(0)
{
}

// The texts belong to ShowAll; whatever it never showed is freed here so that
// a log of an aborted run does not leak.
ErrorLog::~ErrorLog()
{
    for (char*& message : m_messages)
    {
        delete[] message;
        message = nullptr;
    }
}

void ErrorLog::Add(const char* p_message, bool)
{
    if (m_count >= CAPACITY || p_message == nullptr)
    {
        return;
    }
    size_t length = std::strlen(p_message);
    char* copy = new char[length + 1];
    std::memcpy(copy, p_message, length + 1);
    m_messages[m_count] = copy;
    ++m_count;
}

void ErrorLog::ShowAll()
{
    for (int i = 0; i < m_count; ++i)
    {
        // Slots already shown by an earlier call stay empty.
        if (m_messages[i] == nullptr)
        {
            continue;
        }
        MessageBox::Show(m_messages[i], "ERROR!");
        delete[] m_messages[i];
        m_messages[i] = nullptr;
    }
}

int ErrorLog::GetCount() const
{
    return m_count;
}

const char* ErrorLog::GetMessage(int p_index) const
{
    if (p_index < 0 || p_index >= CAPACITY)
    {
        return nullptr;
    }
    return m_messages[p_index];
}
