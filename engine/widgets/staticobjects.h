#pragma once

#include "engine/widgets/inputobject.h"

// The base of the widgets that show and never react (texts, pictures,
// frames). They sit in menus beside the buttons and share their interface,
// but hold a placeholder cursor that they never read; updating one does
// nothing.
class StaticObject : public InputObject
{
public:
    StaticObject();

    // Frame: nothing to update.
    bool Update(float p_dt) override;
};
