/*
 * Opens the shared properties dialog titled for enemies and shows the enemy file for the object's
 * number: type 7 gives "air007.nme", and no object gives "air000.nme".
 */
#include "leveledit/EnemyPropertiesDialog.h"

#include "leveledit/PlacedObject.h"

EnemyPropertiesDialog::EnemyPropertiesDialog(wxWindow* p_parent, PlacedObject* p_object, LevelDocument* p_level)
    : ObjectPropertiesDialog(p_parent, "Enemy Properties", p_object, p_level,
                             wxString::Format("air%03i.nme", p_object != nullptr ? p_object->m_type : 0))
{
}
