#pragma once
#include "world/parts/Part.h"

// A copilot: a part kind the shop knows but no file describes. Copilots are
// never loaded, so a copilot has no name and costs nothing.
class Copilot : public Part
{
public:
    Copilot();

    // Reads nothing; true.
    bool Load(const char* p_path);

    int GetType() const override;
};
