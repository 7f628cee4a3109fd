#pragma once

#include "engine/draw/Image.h"
#include "engine/widgets/inputobject.h"

// A horizontal slider: a track with a knob that the player drags with the
// left mouse button. Its value is a whole step from 0 to steps - 1, the step
// nearest to the cursor along the track. A drag starts only with a press on
// the track and then follows the cursor wherever it goes until the release.
class SlideBar : public InputObject
{
public:
    static constexpr int DEFAULT_STEPS = 256;
    static constexpr int DEFAULT_LENGTH = 200;

    // Lifetime: the track and knob pictures, 256 steps, value 0, 200 long.
    explicit SlideBar(Cursor* p_pCursor);
    ~SlideBar() override;

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;

    // Geometry: the length is the track's width; SetSize changes nothing.
    void SetSize(int p_width, int p_height) override;
    void SetLength(int p_length);

    // Value
    // Keeps the knob at about the same place along the track.
    void SetSteps(int p_steps);
    int GetSteps() const { return m_steps; }
    // At most steps - 1.
    void SetValue(int p_value);
    int GetValue() const { return m_value; }
    bool IsDragging() const { return m_dragging; }
    // Where the knob's left edge is drawn, relative to the track's left end.
    int GetKnobOffset() const;

private:
    Image m_knob;
    int m_steps;
    int m_value;
    bool m_dragging;
    bool m_previousButton;
};
