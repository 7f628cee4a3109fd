#pragma once
#include "engine/shell/Mode.h"

// A mode that stays and does nothing: every step succeeds and Update asks for
// no switch. Tests derive from it to override only the step they watch.
class StubMode : public Mode
{
public:
    // The frame
    bool Initialize() override;
    bool Shutdown() override;
    int Update(float p_dt) override;
    bool Draw() override;
    bool HandleInput(InputSystem* p_input) override;
};
