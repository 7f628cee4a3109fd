#pragma once
// The rig lives with the shared test support; widget tests include it here.
#include "support/WidgetRig.h"
