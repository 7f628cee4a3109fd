#pragma once
#include <cstdint>

// Program-wide state of the running mission that the world shares with
// mission play. It stands with the space, the lowest of the world's folders,
// because the world's objects read it too (the level's tree, a ship's kill).

// The running mission is lost: set when the player's ship dies (or the
// campaign reports a loss) and cleared when mission play shuts down. While it
// is set the level draws no world objects.
extern uint8_t g_defeated;

// A two-player game runs: kills are tallied and bounties are ten times larger.
extern uint8_t g_multiplayer;

// The pilot whose turn it is in a two-player game: 0 or 1.
extern uint8_t g_currentPlayer;
