#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/input/Cursor.h"
#include "engine/input/mouse.h"
#include "platform/InputEvents.h"
#include "support/ScratchFolder.h"

class GameObject;

// Widgets without a window: a scratch data folder with plain-colour art, a
// texture cache that measures bitmaps without uploading them, a real mouse
// fed with queued events and a cursor of the fixture's own that the test
// places directly. One Frame polls the mouse once and updates the widgets.
class WidgetRig : public ScratchFolder
{
protected:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    void SetUp() override;
    void TearDown() override;

    // The cursor's point and the left button, as the next Frame sees them.
    void At(int p_x, int p_y);
    void Press();
    void Release();
    // Polls the mouse once (what a Frame does before its updates).
    void Poll();
    // Polls the mouse, then updates the objects in order.
    void Frame(std::initializer_list<GameObject*> p_objects, float p_dt = FRAME_SECONDS);

    Cursor* TheCursor() { return &m_cursor; }
    // The mouse the rig feeds, for code that reads the game's own cursor.
    Mouse* TheMouse() { return m_pMouse.get(); }

    std::vector<std::string> m_boxes;

private:
    InputEvents m_events;
    std::unique_ptr<Mouse> m_pMouse;
    Cursor m_cursor;
};
