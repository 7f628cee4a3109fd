/*
 * Reports no current mission play, so such checks get null.
 */
#include "world/MissionPlay.h"

const MissionPlay* MissionPlay::Current()
{
    return nullptr;
}
