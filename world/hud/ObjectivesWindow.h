#pragma once
#include <cstdint>
#include <list>
#include <memory>

#include "engine/draw/Image.h"
#include "engine/widgets/StaticBox.h"
#include "engine/widgets/StaticText.h"
#include "engine/widgets/TextBox.h"
#include "engine/widgets/button.h"

// The window of mission play that lists the mission's objectives, with a
// check mark beside each completed one, and an "OK" button that closes it.
// The campaign fills it when the mission starts, adds the lines that come
// during play and marks objectives done; the pause menu shows it. It lays
// itself out to fit its lines and stays centred on the screen, growing past
// its edges when the lines do not fit.
class ObjectivesWindow : public InputObject
{
public:
    // The window's width; lines wrap at TEXT_WIDTH.
    static constexpr float WIDTH = 375.0f;
    static constexpr int TEXT_WIDTH = 300;

    // One listed objective: its id, whether it is done, a dash and the text.
    struct Entry
    {
        int32_t m_id = 0;
        bool m_done = false;
        StaticText m_dash;
        TextBox m_text;
    };

    // Lifetime: the frame, title, button and check mark; no lines.
    explicit ObjectivesWindow(Cursor* p_cursor);
    ~ObjectivesWindow() override;

    // Lines
    // Appends a line (not done) and lays the window out again.
    void AddObjective(const char* p_text, int32_t p_id);
    // Every line of that id becomes done.
    void CompleteObjective(int32_t p_id);
    const std::list<std::unique_ptr<Entry>>& GetEntries() const { return m_entries; }

    // Frame
    // False once "OK" was clicked.
    bool Update(float p_dt) override;
    bool Draw() override;
    // The window places itself.
    void SetPosition(float p_x, float p_y) override;
    void Layout();

    // Parts, for the pause menu and the drawing checks
    const StaticBox& GetFrame() const { return m_frame; }
    const StaticText& GetTitle() const { return m_title; }
    Button& GetOkButton() { return m_okButton; }
    float GetWindowHeight() const { return m_windowHeight; }

private:
    StaticBox m_frame;
    StaticText m_title;
    Button m_okButton;
    Image m_checkMark;
    std::list<std::unique_ptr<Entry>> m_entries;
    float m_windowHeight;
};
