/*
 * Owns a vector of widget pointers that a subclass sizes with SetNumInputObjects and then fills.
 * Update and Draw walk the vector in order and stop at the first widget that answers false.
 * Shutdown deletes every widget and empties the vector, and the destructor runs it too.
 */
#include "engine/widgets/menu.h"
#include <cstddef>

#include "engine/base/Assert.h"
#include "engine/widgets/inputobject.h"

Menu::Menu(Cursor* p_cursor) : m_cursor(p_cursor)
{
    ZEP_ASSERT(p_cursor);
}

Menu::~Menu()
{
    Menu::Shutdown();
}

bool Menu::Shutdown()
{
    DeleteInputObjects();
    return true;
}

void Menu::DeleteInputObjects()
{
    for (InputObject* object : m_inputObjects)
        delete object;
    m_inputObjects.clear();
}

bool Menu::SetNumInputObjects(int p_count)
{
    DeleteInputObjects();
    // A count of zero or less leaves no slots; otherwise every slot starts null until the subclass
    // fills it.
    m_inputObjects.assign(static_cast<size_t>(p_count > 0 ? p_count : 0), nullptr);
    return true;
}

int Menu::Update(float p_dt)
{
    for (InputObject* object : m_inputObjects)
    {
        ZEP_ASSERT(object);
        if (object != nullptr && !object->Update(p_dt))
            return 0;
    }
    return 1;
}

bool Menu::HandleInput(InputSystem* p_input)
{
    (void)p_input;
    return true;
}

bool Menu::Draw()
{
    for (InputObject* object : m_inputObjects)
    {
        ZEP_ASSERT(object);
        if (object != nullptr && !object->Draw())
            return false;
    }
    return true;
}
