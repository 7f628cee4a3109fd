#pragma once
#include <cstdint>

// Program-wide state of the running mission that the world shares with
// mission play.

// The running mission is lost: set when the player's ship dies (or the
// campaign reports a loss) and cleared when mission play shuts down. While it
// is set the level draws no world objects.
extern uint8_t g_defeated;
