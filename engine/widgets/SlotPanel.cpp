/*
 * Keeps slots and the Draggable pieces it owns in vectors, with the newest at position 0. A piece
 * records its slot as a vector position, and each slot and piece also carries a rising m_index.
 * Update snaps every dropped piece to the nearest free slot. PlaceOn turns a slot's offset into
 * screen coordinates measured from the panel's corner.
 */
#include "engine/widgets/SlotPanel.h"

#include <cstdint>
#include <limits>

#include "engine/base/Assert.h"
#include "engine/widgets/Draggable.h"
#include "engine/draw/Image.h"

SlotPanel::SlotPanel(Cursor* p_pCursor) : InputObject(p_pCursor)
{
}

SlotPanel::~SlotPanel() = default;

void SlotPanel::AddSlot(int p_x, int p_y)
{
    const int index = m_slots.empty() ? 0 : m_slots.front().m_index + 1;
    // Inserting at the front shifts every stored slot position up by one.
    m_slots.insert(m_slots.begin(), Slot{p_x, p_y, index});
    // Every piece's slot moved one place back.
    for (Piece& piece : m_pieces)
        ++piece.m_slot;
}

Draggable* SlotPanel::AddPiece(int p_slot)
{
    ZEP_ASSERT(!m_slots.empty());
    if (m_slots.empty())
        return nullptr;
    // Position 0 is the front, the newest slot, which is used when no slot has index p_slot.
    size_t slot = 0;
    for (size_t i = 0; i < m_slots.size(); ++i)
    {
        if (m_slots[i].m_index == p_slot)
        {
            slot = i;
            break;
        }
    }
    const int index = m_pieces.empty() ? 0 : m_pieces.front().m_index + 1;
    m_pieces.insert(m_pieces.begin(), Piece{std::make_unique<Draggable>(m_pCursor), index, slot});
    PlaceOn(m_pieces.front(), slot);
    return m_pieces.front().m_pPiece.get();
}

void SlotPanel::PlaceOn(Piece& p_piece, size_t p_slot)
{
    p_piece.m_slot = p_slot;
    const Slot& slot = m_slots[p_slot];
    p_piece.m_pPiece->SetPosition(static_cast<float>(GetX() + slot.m_x), static_cast<float>(GetY() + slot.m_y));
}

void SlotPanel::SetPieceColors(uint8_t p_red, uint8_t p_green, uint8_t p_blue, uint8_t p_alpha)
{
    for (Piece& piece : m_pieces)
        piece.m_pPiece->SetColor(p_red, p_green, p_blue, p_alpha);
}

int SlotPanel::GetSlotOf(const Draggable* p_piece) const
{
    for (const Piece& piece : m_pieces)
    {
        // Turns the stored vector position back into the slot's index.
        if (piece.m_pPiece.get() == p_piece)
            return m_slots[piece.m_slot].m_index;
    }
    return -1;
}

bool SlotPanel::Update(float p_dt)
{
    for (Piece& piece : m_pieces)
    {
        piece.m_pPiece->Update(p_dt);
        if (!piece.m_pPiece->TakeDropped())
            continue;
        // Distances are squared and in whole units. A piece at (130, 40), a panel at (100, 0) and
        // a slot offset of (20, 30) give 10*10 + 10*10 = 200.
        uint32_t best = std::numeric_limits<uint32_t>::max();
        size_t bestSlot = 0;
        for (size_t s = 0; s < m_slots.size(); ++s)
        {
            const double dx = piece.m_pPiece->GetX() - (GetX() + m_slots[s].m_x);
            const double dy = piece.m_pPiece->GetY() - (GetY() + m_slots[s].m_y);
            const uint32_t distance = static_cast<uint32_t>(static_cast<int64_t>(dx * dx)) +
                                      static_cast<uint32_t>(static_cast<int64_t>(dy * dy));
            bool taken = false;
            // The piece's own slot does not count as taken, so a drop near it can put the piece
            // back there.
            for (const Piece& other : m_pieces)
                taken = taken || (&other != &piece && other.m_slot == s);
            // Strict less-than keeps the earlier position on a tie, and that position holds the
            // later-added slot.
            if (distance < best && !taken)
            {
                best = distance;
                bestSlot = s;
            }
        }
        PlaceOn(piece, bestSlot);
    }
    return true;
}

bool SlotPanel::Draw()
{
    if (m_pImage != nullptr)
        m_pImage->DrawAt(GetX(), GetY(), 0.0, false);
    for (Piece& piece : m_pieces)
        piece.m_pPiece->Draw();
    return true;
}
