/*
 * Opens the shared properties dialog titled for entities, with no file name to show.
 */
#include "leveledit/EntityPropertiesDialog.h"

EntityPropertiesDialog::EntityPropertiesDialog(wxWindow* p_parent, PlacedObject* p_object, LevelDocument* p_level)
    : ObjectPropertiesDialog(p_parent, "Entity Properties", p_object, p_level, wxString())
{
}
