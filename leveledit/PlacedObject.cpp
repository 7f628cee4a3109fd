/*
 * Stores its five arguments unchanged in the public fields.
 */
#include "leveledit/PlacedObject.h"

PlacedObject::PlacedObject(int p_type, int p_x, int p_y, const wxString& p_fileName, const wxString& p_name)
    : m_type(p_type), m_x(p_x), m_y(p_y), m_fileName(p_fileName), m_name(p_name)
{
}
