#pragma once

#include "engine/widgets/button.h"

// A button that flips between up and down on every press on it; it counts no
// clicks. Radio groups are made of these.
class ToggleButton : public Button
{
public:
    explicit ToggleButton(Cursor* p_pCursor);

    // Frame
    bool Update(float p_dt) override;
};
