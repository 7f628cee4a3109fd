#pragma once

#include "engine/widgets/staticobjects.h"

// One picture at the widget's position, alpha-tested (not blended). The
// owner loads the picture with LoadImage.
class StaticImage : public StaticObject
{
public:
    StaticImage();

    // Frame
    bool Draw() override;
};
