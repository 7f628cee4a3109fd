/*
 * Lays out a part's name, kind line and price plus nine caption and value rows, split into one
 * group per kind. SetPart fills the values of the part's group from its typed data, and Draw shows
 * only the group of the kind it is given. Every group uses the same screen slots, so groups would
 * overlap and only one is drawn at a time. Draw takes the kind from its caller rather than from
 * the last part set, so the caller keeps the two in step.
 */
#include "frontend/PartInfoPanel.h"

#include <cstdio>

#include "engine/draw/font.h"
#include "world/parts/Engine.h"
#include "world/parts/Hull.h"
#include "world/parts/ShieldGenerator.h"
#include "world/weapons/Weapon.h"

namespace
{
// The rows of the four groups: hull (0, 1), engine (2 to 4), shield
// generator (5, 6), weapon (7, 8).
const char* const CAPTIONS[PartInfoPanel::ROWS] = {
    "Max Rotation:",    "Armor Strength:",  "Max Speed:",   "Min Speed:", "Max Acceleration:",
    "Shield Strength:", "Absorbtion Rate:", "Firing Rate:", "Damage:"};
} // namespace

// Captions are fixed here; the values stay empty until SetPart fills their group.
PartInfoPanel::PartInfoPanel()
{
    m_name.SetFont("Tahoma", 20, Font::BOLD);
    m_kind.SetFont("Tahoma", 14, Font::BOLD);
    m_price.SetFont("Tahoma", 20, Font::BOLD);
    for (int row = 0; row < ROWS; ++row)
    {
        m_captions[row].SetFont("Tahoma", 14, Font::BOLD);
        m_captions[row].SetText(CAPTIONS[row]);
        m_values[row].SetFont("Tahoma", 14, 0);
    }
}

// Example: kind 1 gives first 2 and count 3, which are rows 2 to 4. An unknown kind gives no rows,
// so Draw and SetPosition skip it.
void PartInfoPanel::GroupRows(int p_kind, int& p_first, int& p_count)
{
    switch (p_kind)
    {
    case 0:
        p_first = 0, p_count = 2;
        break;
    case 1:
        p_first = 2, p_count = 3;
        break;
    case 2:
        p_first = 5, p_count = 2;
        break;
    case 5:
        p_first = 7, p_count = 2;
        break;
    default:
        p_first = 0, p_count = 0;
        break;
    }
}

void PartInfoPanel::SetRow(int p_row, const char* p_value)
{
    m_values[p_row].SetText(p_value);
}

void PartInfoPanel::SetPart(const Part* p_part)
{
    if (p_part == nullptr)
        return;
    // One 64-byte buffer is reused for every line; snprintf cuts anything longer.
    char text[64];
    // A part with a null name shows an empty name.
    m_name.SetText(p_part->GetName() != nullptr ? p_part->GetName() : "");
    std::snprintf(text, sizeof text, "Price: $%d", p_part->GetPrice());
    m_price.SetText(text);
    // The static casts rely on GetType matching the part's real class.
    switch (p_part->GetType())
    {
    case 0:
    {
        const HullData& data = static_cast<const Hull*>(p_part)->GetData();
        m_kind.SetText("Type: Hull");
        // Rotation is cut to whole degrees, so 90.7 shows as "90 degrees/sec".
        std::snprintf(text, sizeof text, "%d degrees/sec", static_cast<int>(data.maxRotation));
        SetRow(0, text);
        std::snprintf(text, sizeof text, "%d", data.armour);
        SetRow(1, text);
        break;
    }
    case 1:
    {
        const EngineData& data = static_cast<const Engine*>(p_part)->GetData();
        m_kind.SetText("Type: Engine");
        std::snprintf(text, sizeof text, "%d meters/sec", static_cast<int>(data.maxSpeed));
        SetRow(2, text);
        std::snprintf(text, sizeof text, "%d meters/sec", static_cast<int>(data.minSpeed));
        SetRow(3, text);
        std::snprintf(text, sizeof text, "%d meters/sec^2", static_cast<int>(data.maxAcceleration));
        SetRow(4, text);
        break;
    }
    case 2:
    {
        const ShieldData& data = static_cast<const ShieldGenerator*>(p_part)->GetData();
        m_kind.SetText("Type: Shield");
        std::snprintf(text, sizeof text, "%d", data.strength);
        SetRow(5, text);
        std::snprintf(text, sizeof text, "%d per hit", static_cast<int>(data.absorption));
        SetRow(6, text);
        break;
    }
    case 5:
    {
        const Weapon* weapon = static_cast<const Weapon*>(p_part);
        m_kind.SetText("Type: Weapon");
        // The fire rate keeps two decimals, so 2.5 shows as "2.50 shots/sec".
        std::snprintf(text, sizeof text, "%.02f shots/sec", static_cast<double>(weapon->GetFireRate()));
        SetRow(7, text);
        std::snprintf(text, sizeof text, "%d", weapon->GetDamage());
        SetRow(8, text);
        break;
    }
    default:
        // No figures for power plants and copilots: the kind line and the
        // rows stay as they were.
        break;
    }
}

void PartInfoPanel::Draw(int p_kind)
{
    m_name.Draw();
    m_kind.Draw();
    m_price.Draw();
    int first = 0;
    int count = 0;
    GroupRows(p_kind, first, count);
    for (int row = first; row < first + count; ++row)
    {
        m_captions[row].Draw();
        m_values[row].Draw();
    }
}

void PartInfoPanel::SetPosition(int p_x, int p_y)
{
    m_name.SetPosition(static_cast<float>(p_x + 20), static_cast<float>(p_y + 10));
    m_kind.SetPosition(static_cast<float>(p_x + 35), static_cast<float>(p_y + 40));
    m_price.SetPosition(static_cast<float>(p_x + 300), static_cast<float>(p_y + 10));
    // Each group starts again at p_y + 150. With p_y 0, the hull's row 0 and the weapon's row 7
    // both sit at y 150.
    for (int kind : {0, 1, 2, 5})
    {
        int first = 0;
        int count = 0;
        GroupRows(kind, first, count);
        for (int r = 0; r < count; ++r)
        {
            const float y = static_cast<float>(p_y + 150 + 30 * r);
            m_captions[first + r].SetPosition(static_cast<float>(p_x + 115), y);
            m_values[first + r].SetPosition(static_cast<float>(p_x + 310), y);
        }
    }
}
