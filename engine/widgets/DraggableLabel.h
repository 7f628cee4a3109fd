#pragma once
#include <string>

#include "engine/widgets/Draggable.h"

class DropTarget;
class Font;

// A draggable piece of text (the shop's part names): Tahoma 12 bold in white,
// picked up on its text and dropped onto a registered drop target. Labels
// read the cursor the screen that makes them has set with SetLabelCursor
// (the global cursor until one is set). The text is drawn as it stands.
class DraggableLabel : public Draggable
{
public:
    // Lifetime: no text.
    DraggableLabel();
    ~DraggableLabel() override;

    // The cursor every label made from now on reads.
    static void SetLabelCursor(Cursor* p_pCursor);

    // Frame
    bool Draw() override;

    // Text
    void SetText(const char* p_text);
    const char* GetText() const;

    // Dragging
    // On the text; never without text.
    bool HitTest(int p_x, int p_y) override;
    // Carried from now on, as if just picked up where it stands.
    void StartDrag();
    // False when no drop is waiting. Otherwise the drop is taken and the
    // answer is true; p_target (when not null) receives the registered target
    // under the label, or null.
    bool FindDropTarget(DropTarget** p_target);

protected:
    // The font the text is drawn and measured in (may be null).
    Font* GetFont() const { return m_pFont; }

private:
    Font* m_pFont;
    std::string m_text;
    bool m_hasText;
};
