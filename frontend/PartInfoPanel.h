#pragma once

#include "engine/widgets/StaticText.h"

class Part;

// The texts of the shop's details panel: a part's name, kind and price and
// the figures of its kind (hull, engine, shield generator or weapon), each
// kind's rows drawn in the same three places.
class PartInfoPanel
{
public:
    static constexpr int ROWS = 9;

    PartInfoPanel();

    // Fills the texts from the part. A power plant or copilot changes the
    // name and price only: the kind line and the rows keep what they held.
    void SetPart(const Part* p_part);
    // Name, kind line and price, then the rows of p_kind (none for kinds
    // without figures).
    void Draw(int p_kind);
    // Name, kind line, price, and row r of every kind at (p_x + 115,
    // p_y + 150 + 30 r) with its value at (p_x + 310, ...).
    void SetPosition(int p_x, int p_y);

    // The texts, for the panel's own checks
    const char* GetName() const { return m_name.GetText(); }
    const char* GetKindLine() const { return m_kind.GetText(); }
    const char* GetPrice() const { return m_price.GetText(); }
    const char* GetCaption(int p_row) const { return m_captions[p_row].GetText(); }
    const char* GetValue(int p_row) const { return m_values[p_row].GetText(); }
    // The first row and the number of rows of a kind's group (0 rows for
    // kinds without figures).
    static void GroupRows(int p_kind, int& p_first, int& p_count);

private:
    void SetRow(int p_row, const char* p_value);

    StaticText m_name;
    StaticText m_kind;
    StaticText m_price;
    StaticText m_captions[ROWS];
    StaticText m_values[ROWS];
};
