/*
 * Defines the defeat flag, starting at zero, so the mission is not lost.
 */
#include "world/PlayState.h"

uint8_t g_defeated = 0;
