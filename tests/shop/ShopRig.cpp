/*
 * Prepares shop widget tests on the widget rig and scripts a press on a list row, with a frame of
 * that list after each cursor change.
 */
#include "ShopRig.h"

#include "engine/widgets/DraggableLabel.h"
#include "engine/widgets/DropTarget.h"
#include "frontend/PartList.h"
#include "support/TestShop.h"

void ShopRig::SetUp()
{
    WidgetRig::SetUp();
    TestShop::WriteArt();
    ClearDropTargets();
    DraggableLabel::SetLabelCursor(TheCursor());
}

void ShopRig::TearDown()
{
    // Undoes SetUp in reverse order, so labels drop the rig's cursor before the widget rig tears
    // down.
    DraggableLabel::SetLabelCursor(nullptr);
    ClearDropTargets();
    WidgetRig::TearDown();
}

void ShopRig::PressRow(PartList& p_list, int p_row, int p_heldFrames)
{
    int x = 0;
    int y = 0;
    TestShop::RowPoint(p_list, p_row, x, y);
    At(x, y);
    Press();
    // With the default of one held frame the row sees exactly two frames: one pressed, one
    // released.
    Frame({&p_list});
    for (int i = 1; i < p_heldFrames; ++i)
        Frame({&p_list});
    Release();
    Frame({&p_list});
}
