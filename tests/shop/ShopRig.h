#pragma once
#include "support/WidgetRig.h"

class PartList;

// Shop widgets without a window: the widget rig's art and scripted cursor,
// plus the shop's own pictures; labels read the rig's cursor and the drop
// target registry starts and ends empty.
class ShopRig : public WidgetRig
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Presses on row p_row of a list placed by its last draw, then lets go
    // after p_heldFrames frames at the same point.
    void PressRow(PartList& p_list, int p_row, int p_heldFrames = 1);
};
