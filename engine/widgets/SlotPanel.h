#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/widgets/inputobject.h"

class Draggable;

// A panel with fixed places (slots) and pieces the player drags between
// them: a dropped piece snaps to the nearest slot that no other piece holds,
// the later-added slot winning a tie; the slot it came from counts as free.
// The panel's own picture, if any, is loaded by its owner.
class SlotPanel : public InputObject
{
public:
    // Lifetime: no slots, no pieces.
    explicit SlotPanel(Cursor* p_pCursor);
    ~SlotPanel() override;

    // Frame
    bool Update(float p_dt) override;
    bool Draw() override;

    // Building
    // A slot at an offset from the panel's corner; slots count from 0.
    void AddSlot(int p_x, int p_y);
    // A new piece on the slot with that index (the last added slot when none
    // has it); the caller loads its picture. Null, and an assertion, while
    // the panel has no slot.
    Draggable* AddPiece(int p_slot);
    // Every piece's picture tint.
    void SetPieceColors(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha);

    // The index of the slot a piece stands on; -1 for a piece not on the panel.
    int GetSlotOf(const Draggable* p_piece) const;

private:
    struct Slot
    {
        int m_x;
        int m_y;
        int m_index;
    };
    struct Piece
    {
        std::unique_ptr<Draggable> m_pPiece;
        int m_index;
        // Index into m_slots.
        size_t m_slot;
    };

    void PlaceOn(Piece& p_piece, size_t p_slot);

    // Both newest first: the head of each list is its first element.
    std::vector<Slot> m_slots;
    std::vector<Piece> m_pieces;
};
