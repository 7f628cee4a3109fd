/*
 * Builds and lays out the objectives window. The constructor styles the frame, title and OK
 * button, AddObjective appends a styled dash-and-text entry and reruns Layout, and Draw paints
 * each entry with a check mark beside those done. Layout stacks the parts top-down in window
 * coordinates, sizes the frame to the total height, then shifts every part so the window is
 * centred on the point (512, 384).
 */
#include "world/hud/ObjectivesWindow.h"

#include "engine/draw/font.h"

namespace
{
constexpr float TOP = 20.0f;
constexpr float TITLE_GAP = 25.0f;
constexpr float DASH_X = 35.0f;
constexpr float TEXT_X = 60.0f;
constexpr float LINE_GAP = 20.0f;
constexpr float BUTTON_GAP = 15.0f;
constexpr float BOTTOM = 20.0f;
// The check mark stands this far left of its line's text.
constexpr float CHECK_OFFSET = 45.0f;
constexpr float SCREEN_CENTRE_X = 512.0f;
constexpr float SCREEN_CENTRE_Y = 384.0f;
constexpr const char* LINE_FACE = "Arial";
constexpr int LINE_SIZE = 11;
}

// Layout runs here with no entries, so the window starts with only the title and the button, and
// m_windowHeight holds their height.
ObjectivesWindow::ObjectivesWindow(Cursor* p_cursor) : InputObject(p_cursor), m_okButton(p_cursor), m_windowHeight(0.0f)
{
    m_frame.SetColor(255, 255, 255, 175);
    m_frame.SetScale(0.8f);
    m_title.SetFont("Tahoma", 18, Font::BOLD);
    m_title.SetText("Objectives");
    m_title.SetColor(0, 0, 0, 1);
    m_okButton.LoadImages("art\\button_up.bmp", "art\\button_down.bmp");
    m_okButton.SetFont("Tahoma", 10, Font::BOLD);
    m_okButton.SetText("OK", 0, 0, 0, 1);
    m_okButton.SetSize(75, 30);
    m_okButton.SetTextOffsets(0, 0, -2, -1);
    m_checkMark.Load("Art\\check.bmp");
    Layout();
}

ObjectivesWindow::~ObjectivesWindow() = default;

void ObjectivesWindow::AddObjective(const char* p_text, int32_t p_id)
{
    auto entry = std::make_unique<Entry>();
    entry->m_id = p_id;
    entry->m_dash.SetFont(LINE_FACE, LINE_SIZE, Font::BOLD);
    entry->m_dash.SetColor(0, 0, 0, 1);
    entry->m_dash.SetText("-");
    entry->m_text.SetFont(LINE_FACE, LINE_SIZE, Font::BOLD);
    entry->m_text.SetColor(0, 0, 0, 1);
    entry->m_text.SetWidth(TEXT_WIDTH);
    entry->m_text.SetText(p_text);
    m_entries.push_back(std::move(entry));
    Layout();
}

void ObjectivesWindow::CompleteObjective(int32_t p_id)
{
    // Every entry with the id is marked, not just the first; an unknown id changes nothing, and no
    // new layout is needed because only the check mark depends on it.
    for (auto& entry : m_entries)
    {
        if (entry->m_id == p_id)
            entry->m_done = true;
    }
}

bool ObjectivesWindow::Update(float p_dt)
{
    m_okButton.Update(p_dt);
    int kind = Button::NO_CLICK;
    m_okButton.WasClicked(&kind);
    // True keeps the window open; any click kind on OK returns false so the caller closes it.
    return kind == Button::NO_CLICK;
}

bool ObjectivesWindow::Draw()
{
    m_frame.Draw();
    m_title.Draw();
    for (auto& entry : m_entries)
    {
        if (entry->m_done)
            m_checkMark.DrawAt(entry->m_text.GetX() - CHECK_OFFSET, entry->m_text.GetY(), 0.0, false);
        entry->m_dash.Draw();
        entry->m_text.Draw();
    }
    m_okButton.Draw();
    return true;
}

void ObjectivesWindow::SetPosition(float, float)
{
}

void ObjectivesWindow::Layout()
{
    // Every part is placed afresh in window coordinates, then the whole moves
    // to the centre of the screen, so this may run any number of times.
    float y = TOP;
    m_title.SetPosition(WIDTH / 2.0f - static_cast<float>(m_title.GetWidth()) / 2.0f, y);
    y += static_cast<float>(m_title.GetHeight()) + TITLE_GAP;
    for (auto& entry : m_entries)
    {
        entry->m_dash.SetPosition(DASH_X, y);
        entry->m_text.SetPosition(TEXT_X, y);
        // Each line advances by the wrapped text's height, so an objective longer than TEXT_WIDTH
        // takes several lines of room.
        y += static_cast<float>(entry->m_text.GetHeight()) + LINE_GAP;
    }
    y += BUTTON_GAP;
    m_okButton.SetPosition(WIDTH / 2.0f - static_cast<float>(m_okButton.GetWidth()) / 2.0f, y);
    y += static_cast<float>(m_okButton.GetHeight()) + BOTTOM;
    m_windowHeight = y;
    m_frame.SetSize(static_cast<int>(WIDTH), static_cast<int>(y));

    const float left = SCREEN_CENTRE_X - WIDTH / 2.0f;
    // A window 300 high gets top 384 - 150 = 234 and left 512 - 187.5 = 324.5; a window taller
    // than 768 gets a negative top.
    const float top = SCREEN_CENTRE_Y - y / 2.0f;
    for (auto& entry : m_entries)
    {
        entry->m_dash.MoveBy(left, top);
        entry->m_text.MoveBy(left, top);
    }
    m_okButton.MoveBy(left, top);
    m_title.MoveBy(left, top);
    m_frame.SetPosition(left, top);
}
