/*
 * Holds the drop-target registry as a list of pointers it does not own, with the newest at the
 * front. A lookup returns the first target whose Contains accepts the label.
 */
#include "engine/widgets/DropTarget.h"

#include <forward_list>

namespace
{
// Newest first. Emptied when the program ends with the list itself.
std::forward_list<DropTarget*> s_dropTargets;
}

DropTarget::~DropTarget()
{
    // remove drops every copy of this pointer, so a target registered twice leaves no entry
    // behind.
    s_dropTargets.remove(this);
}

void RegisterDropTarget(DropTarget* p_target)
{
    if (p_target != nullptr)
        s_dropTargets.push_front(p_target);
}

void ClearDropTargets()
{
    s_dropTargets.clear();
}

DropTarget* FindDropTarget(DraggableLabel* p_label)
{
    for (DropTarget* target : s_dropTargets)
    {
        if (target->Contains(p_label))
            return target;
    }
    return nullptr;
}
