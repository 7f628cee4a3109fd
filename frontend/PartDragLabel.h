#pragma once

#include "engine/widgets/DraggableLabel.h"

// The label of one part that the shop's panels drag between them: it
// carries the part's name (its text) and kind code, and shows the name in
// the kind's colour. The ship display's part slots are labels of this kind
// too.
class PartDragLabel : public DraggableLabel
{
public:
    // Lifetime: no text, a weapon.
    PartDragLabel();

    // Frame: the name as it stands, in the kind's colour.
    bool Draw() override;

    // The part's kind code (0 hull ... 5 weapon)
    void SetPartType(int p_kind) { m_partType = p_kind; }
    int GetPartType() const { return m_partType; }

    // The colour a kind's names are drawn in (components 0 to 1).
    static void KindColour(int p_kind, double& p_red, double& p_green, double& p_blue);

private:
    int m_partType;
};
