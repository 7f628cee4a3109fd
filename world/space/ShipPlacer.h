#pragma once
#include <cstdint>
#include <vector>

#include "formats/LevelFile.h"
#include "world/space/Entity.h"

class Level;

// How a level gets its ships. The level knows no ship: whoever loads one
// hands it a placer (mission play the ships' own, world/ships/LevelShips,
// with the player's ship; a test or tool that loads a level as the game
// does, the same), which readies the player's ship and makes the enemy ships
// of the file's records.
class ShipPlacer
{
public:
    virtual ~ShipPlacer();

    // The player's ship at rest, as the object the level places; null for
    // none.
    virtual Entity* ReadyPlayer() const = 0;
    // An enemy ship for each record, added to p_level as a ship and aimed at
    // p_player, its name (when it has one) entered in p_names; the number
    // placed.
    virtual uint32_t PlaceEnemies(Level& p_level, const std::vector<LevelFile::Enemy>& p_enemies, Entity* p_player,
                                  Entity::Registry& p_names) const = 0;
};
