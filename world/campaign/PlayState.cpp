#include "world/campaign/PlayState.h"

#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"

uint8_t g_defeated = 0;
uint8_t g_multiplayer = 0;
uint8_t g_currentPlayer = 0;

// Both defined here, in this order: objects of one file are destroyed in the
// reverse order of their definitions, so a player ship still alive at exit
// goes before the campaign whose name registry its destructor writes,
// whatever order the linker puts the files in.
Mission g_mission;
std::unique_ptr<PlayerShip> g_player;
