#pragma once
#include "leveledit/ObjectPropertiesDialog.h"

// Names a placed enemy; shows the enemy file it stands for ("air007.nme").
class EnemyPropertiesDialog : public ObjectPropertiesDialog
{
public:
    EnemyPropertiesDialog(wxWindow* p_parent, PlacedObject* p_object, LevelDocument* p_level);
};
