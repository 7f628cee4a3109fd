/*
 * Sets up a windowless widget fixture: the scratch folder and its art, a message-box sink that
 * collects texts in m_boxes, a fresh global texture list, an event queue with a Mouse reading it,
 * and a cursor bound to that mouse. TearDown undoes these in reverse order.
 */
#include "support/WidgetRig.h"

#include <SDL.h>

#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/TextureList.h"
#include "engine/draw/gameobject.h"
#include "engine/input/mouse.h"
#include "platform/MessageBox.h"
#include "support/WidgetArt.h"

void WidgetRig::SetUp()
{
    ScratchFolder::SetUp();
    ASSERT_TRUE(WidgetArt::Write());
    MessageBox::SetSink([this](const std::string& p_text, const std::string&) { m_boxes.push_back(p_text); });
    // A texture list left behind by another test fails setup here rather than being overwritten.
    ASSERT_EQ(g_textureList, nullptr);
    g_textureList = new TextureList;
    ASSERT_TRUE(m_events.Open()) << SDL_GetError();
    m_pMouse = std::make_unique<Mouse>(&m_events);
    m_cursor.Load("cursor", 0.0f, 0.0f, m_pMouse.get());
    // Nothing left over from an earlier test.
    m_pMouse->Update();
    m_pMouse->Update();
}

void WidgetRig::TearDown()
{
    m_cursor.ForgetMouse(m_pMouse.get());
    m_pMouse.reset();
    m_events.Close();
    delete g_textureList;
    g_textureList = nullptr;
    MessageBox::ResetSink();
    ScratchFolder::TearDown();
}

void WidgetRig::At(int p_x, int p_y)
{
    m_cursor.GetPhysicalDesc()->SetPosition(p_x, p_y);
}

namespace
{
void PushLeftButton(bool p_down)
{
    SDL_Event event = {};
    event.type = p_down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    event.button.button = SDL_BUTTON_LEFT;
    event.button.state = p_down ? SDL_PRESSED : SDL_RELEASED;
    event.button.clicks = 1;
    // The event is only queued; the mouse sees it at the next Poll or Frame.
    SDL_PushEvent(&event);
}
}

void WidgetRig::Press()
{
    PushLeftButton(true);
}

void WidgetRig::Release()
{
    PushLeftButton(false);
}

void WidgetRig::Poll()
{
    m_pMouse->Update();
}

// Polling once before the updates lets every object in the frame see the same button state.
void WidgetRig::Frame(std::initializer_list<GameObject*> p_objects, float p_dt)
{
    Poll();
    for (GameObject* object : p_objects)
        object->Update(p_dt);
}
