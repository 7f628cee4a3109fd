/*
 * Lists the player's cargo in the shop and takes parts dropped on it. Refresh rebuilds every row
 * from the cargo list through AddCargoItem. Update turns a click into a details-panel request. It
 * turns a row dropped on another target into a transfer that removes one of the part from the
 * cargo. Accept adds a dropped part and refreshes. The cargo is looked up through the shop's
 * player on each use, so without a player the list stays empty and every drop is allowed.
 */
#include "frontend/InventoryPanel.h"

#include <cstdio>
#include <string>

#include "frontend/PartDetailsPanel.h"
#include "frontend/PartDragLabel.h"
#include "frontend/ShopScreen.h"
#include "world/ships/CargoList.h"
#include "world/parts/Part.h"
#include "world/ships/PlayerShip.h"

namespace
{
// Null when the shop has no player; callers then skip the cargo.
CargoList* Cargo()
{
    PlayerShip* player = ShopScreen::GetPlayer();
    return player != nullptr ? player->GetCargoList() : nullptr;
}
} // namespace

InventoryPanel::InventoryPanel()
    : m_list(ShopScreen::GetCursor()), m_arrows(ShopScreen::GetCursor()), m_pDetails(nullptr)
{
    m_frame.SetScale(0.65f);
    m_frame.SetSize(WIDTH, HEIGHT);
    m_frame.SetColor(150, 150, 150, 130);
    m_title.SetFont("Tahoma", 16, 0);
    m_title.SetText("Your Inventory");
    m_empty.SetFont("Tahoma", 14, 0);
    m_empty.SetColor(0.7, 0.7, 0.7, 0.7);
    m_empty.SetText("(empty)");
    Refresh();
}

void InventoryPanel::SetDetailsPanel(PartDetailsPanel* p_details)
{
    m_pDetails = p_details;
}

void InventoryPanel::Refresh()
{
    m_list.Clear();
    // The rows are rebuilt from nothing on each refresh, so a refresh after any cargo change
    // leaves no stale or doubled rows.
    m_list.SetVisibleRows(VISIBLE_ROWS);
    if (CargoList* cargo = Cargo())
        cargo->ForEach([this](Part* p_part, int p_quantity, int p_kind) { AddCargoItem(p_part, p_quantity, p_kind); });
}

void InventoryPanel::AddCargoItem(Part* p_part, int p_quantity, int p_kind)
{
    // A part without a name gets no row.
    if (p_part == nullptr || p_part->GetName() == nullptr)
        return;
    // Three of a part named Laser give the row "(3) Laser".
    const std::string text = "(" + std::to_string(p_quantity) + ") " + p_part->GetName();
    m_list.AddItem(text.c_str(), p_kind);
}

void InventoryPanel::Update(float p_dt)
{
    // An empty list skips everything, arrows and drops included.
    if (m_list.IsEmpty())
        return;
    m_list.Update(p_dt);
    int kind = 0;
    const char* clicked = m_list.TakeClicked(&kind);
    if (clicked != nullptr && m_pDetails != nullptr)
        m_pDetails->SetPart(PartList::PartName(clicked), kind, true);

    PartDragLabel* label = nullptr;
    DropTarget* target = nullptr;
    if (m_list.FindDroppedItem(&label, &target))
    {
        // The label goes with its row at the refresh: work on a copy.
        PartDragLabel copy;
        const std::string name = label->GetText() != nullptr ? label->GetText() : "";
        copy.SetText(name.c_str());
        copy.SetPartType(label->GetPartType());
        copy.SetPosition(static_cast<float>(label->GetX()), static_cast<float>(label->GetY()));
        m_list.DeleteDragLabel(label);
        // A label dropped back on this panel, or on no target, is only deleted.
        if (target != nullptr && target != static_cast<DropTarget*>(this))
        {
            // Fitted over a part the cargo cannot count one more of, the old
            // part would be lost: the move is refused like a purchase.
            if (!target->CanAccept(&copy))
                ShopScreen::RefuseForFunds();
            else
            {
                target->Accept(&copy);
                // One of the part leaves the cargo only after the target has accepted the copy.
                if (CargoList* cargo = Cargo())
                    cargo->Remove(name.c_str(), copy.GetPartType(), 1);
            }
            // The rows are rebuilt after either outcome, since the dragged row's label was deleted
            // above.
            Refresh();
        }
    }
    if (m_list.CanScroll())
        m_arrows.Update(m_list, p_dt);
}

void InventoryPanel::Draw()
{
    m_frame.Draw();
    m_title.Draw();
    if (m_list.IsEmpty())
    {
        m_empty.Draw();
        return;
    }
    m_list.Draw();
    if (m_list.CanScroll())
        m_arrows.Draw();
}

void InventoryPanel::SetPosition(int p_x, int p_y)
{
    m_frame.SetPosition(static_cast<float>(p_x), static_cast<float>(p_y));
    m_title.SetPosition(static_cast<float>(p_x + 25), static_cast<float>(p_y + 10));
    m_list.SetPosition(static_cast<float>(p_x + 33), static_cast<float>(p_y + 70));
    // The arrows stand above and below the 30 rows of 16.
    m_arrows.SetPositions(p_x + 60, p_y + 50, p_x + 60, p_y + 555);
    m_empty.SetPosition(static_cast<float>(p_x + 60), static_cast<float>(p_y + 100));
}

bool InventoryPanel::Contains(DraggableLabel* p_label)
{
    const int x = static_cast<int>(p_label->GetX());
    const int y = static_cast<int>(p_label->GetY());
    const int left = static_cast<int>(m_frame.GetX());
    const int top = static_cast<int>(m_frame.GetY());
    // The bounds are half-open: a frame at (10, 20) holds labels from x 10 to 209 and y 20 to 654.
    return left <= x && x < left + WIDTH && top <= y && y < top + HEIGHT;
}

bool InventoryPanel::CanAccept(DraggableLabel* p_label)
{
    const auto* label = dynamic_cast<const PartDragLabel*>(p_label);
    CargoList* cargo = Cargo();
    // A missing cargo, a label that is not a part label, or a label without text is accepted;
    // otherwise the cargo decides.
    return cargo == nullptr || label == nullptr || label->GetText() == nullptr ||
           cargo->HasRoomFor(label->GetText(), label->GetPartType());
}

void InventoryPanel::Accept(DraggableLabel* p_label)
{
    const auto* label = dynamic_cast<const PartDragLabel*>(p_label);
    // One of the part is added only when there is a cargo and a named part label; the rows are
    // rebuilt either way.
    if (CargoList* cargo = Cargo(); cargo != nullptr && label != nullptr && label->GetText() != nullptr)
        cargo->Add(label->GetText(), label->GetPartType(), 1);
    Refresh();
}
