#pragma once
#include <cstdint>

// Program-wide state of the running mission that the world shares with
// mission play. PlayState.cpp also defines g_mission and g_player (declared
// with their classes), in the order their destruction at exit needs.

// The running mission is lost: set when the player's ship dies (or the
// campaign reports a loss) and cleared when mission play shuts down. While it
// is set the level draws no world objects.
extern uint8_t g_defeated;

// A two-player game runs: kills are tallied and bounties are ten times larger.
extern uint8_t g_multiplayer;

// The pilot whose turn it is in a two-player game: 0 or 1.
extern uint8_t g_currentPlayer;
