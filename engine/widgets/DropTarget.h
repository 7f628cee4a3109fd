#pragma once

class DraggableLabel;

// Anything a dragged label can be dropped on (the shop's panels). Targets are
// listed in one registry that a dropped label asks, the last registered
// first; the registry never owns a target, and a target leaves it when it is
// destroyed.
class DropTarget
{
public:
    DropTarget() = default;
    // Leaves the registry.
    virtual ~DropTarget();
    DropTarget(const DropTarget&) = delete;
    DropTarget& operator=(const DropTarget&) = delete;

    // Whether the label lies on this target.
    virtual bool Contains(DraggableLabel* p_label) = 0;
    // Whether Accept would take the label now; whatever hands a label over
    // (a sale, a move between panels) asks first and keeps it when refused.
    virtual bool CanAccept(DraggableLabel*) { return true; }
    // Takes what the label stands for.
    virtual void Accept(DraggableLabel* p_label) = 0;
};

// The registry
// Puts the target first, so it is asked before the ones registered earlier.
void RegisterDropTarget(DropTarget* p_target);
// Forgets every target (the targets themselves are not touched); also done
// once at program exit.
void ClearDropTargets();
// The first registered target (from the newest) that contains the label, or
// null.
DropTarget* FindDropTarget(DraggableLabel* p_label);
