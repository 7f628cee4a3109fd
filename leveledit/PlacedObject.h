#pragma once
#include <wx/string.h>

// An enemy or a static object ("entity") placed on the map. For an enemy
// m_type is its enemy number (its index in the enemy palette); for an entity
// the index of its bitmap in the entity palette, -1 when it has none.
// Positions are map pixels of the top-left corner of its 64 x 64 icon.
class PlacedObject
{
public:
    PlacedObject(int p_type, int p_x, int p_y, const wxString& p_fileName, const wxString& p_name);

    int m_type;
    int m_x;
    int m_y;
    // An entity's bitmap file name in the Entity folder; empty for an enemy.
    wxString m_fileName;
    wxString m_name;
};
