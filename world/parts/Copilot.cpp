/*
 * Copilot part: its Load reads no file, leaving it nameless and free.
 */
#include "world/parts/Copilot.h"

Copilot::Copilot() = default;

bool Copilot::Load(const char*)
{
    return true;
}

int Copilot::GetType() const
{
    return COPILOT;
}
