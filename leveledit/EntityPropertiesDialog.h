#pragma once
#include "leveledit/ObjectPropertiesDialog.h"

// Names a placed static object.
class EntityPropertiesDialog : public ObjectPropertiesDialog
{
public:
    EntityPropertiesDialog(wxWindow* p_parent, PlacedObject* p_object, LevelDocument* p_level);
};
