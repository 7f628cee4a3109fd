#pragma once

#include "engine/widgets/StaticBox.h"
#include "engine/widgets/StaticText.h"

// The shop's one message ("Insufficient Funds!"): a grey frame in the middle
// of the screen with a line of text, shown for a time and gone at the first
// update after it ran out. Showing it again while it shows starts the time
// anew.
class TimedMessageBox
{
public:
    explicit TimedMessageBox(const char* p_text);

    // Shows the message for p_seconds from now.
    void Show(float p_seconds);
    void Update(float p_dt);
    // Frame and text, only while time is left.
    void Draw();
    bool IsShowing() const { return m_timeLeft > 0.0f; }

private:
    StaticBox m_frame;
    StaticText m_text;
    float m_timeLeft;
};
