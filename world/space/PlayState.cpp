/*
 * Storage for the shared mission flags, each starting at zero.
 */
#include "world/space/PlayState.h"

uint8_t g_defeated = 0;
uint8_t g_multiplayer = 0;
uint8_t g_currentPlayer = 0;
