/*
 * Gives the abstract ship placer its out-of-line, empty virtual destructor.
 */
#include "world/space/ShipPlacer.h"

ShipPlacer::~ShipPlacer() = default;
