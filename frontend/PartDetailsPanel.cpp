/*
 * Builds the details panel's grey frame and passes the part looked up in the catalogue to the info
 * texts. It keeps the part's kind so Draw shows that kind's rows. Update does nothing.
 */
#include "frontend/PartDetailsPanel.h"

#include "world/ships/PartCatalog.h"

PartDetailsPanel::PartDetailsPanel(InventoryPanel* p_inventory) : m_pPart(nullptr), m_kind(0), m_pInventory(p_inventory)
{
    m_frame.SetScale(0.65f);
    m_frame.SetSize(550, 300);
    m_frame.SetColor(150, 150, 150, 130);
    SetPart("Cargo Hull", 0, false);
    SetPosition(0, 0);
}

void PartDetailsPanel::SetPart(const char* p_name, int p_kind, bool)
{
    // Without a catalogue, or for a name and kind the catalogue lacks, the part shown before stays
    // on screen.
    if (g_partCatalog == nullptr)
        return;
    const Part* part = g_partCatalog->Find(p_name, p_kind);
    if (part == nullptr)
        return;
    m_pPart = part;
    m_kind = p_kind;
    m_info.SetPart(part);
}

void PartDetailsPanel::Update(float)
{
}

void PartDetailsPanel::Draw()
{
    m_frame.Draw();
    m_info.Draw(m_kind);
}

void PartDetailsPanel::SetPosition(int p_x, int p_y)
{
    m_frame.SetPosition(static_cast<float>(p_x), static_cast<float>(p_y));
    m_info.SetPosition(p_x, p_y);
}
