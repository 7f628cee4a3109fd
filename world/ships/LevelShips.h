#pragma once
#include <cstdint>
#include <vector>

#include "world/space/ShipPlacer.h"

class PlayerShip;

// The ships a level is loaded with in the game: the player's ship, reset to
// rest before the level places it, and an enemy ship for each record, read
// from its enemy file ("entity\air<nnn>.nme"). Mission play hands one to the
// level it loads, and so does everything that loads a level as the game does.
class LevelShips : public ShipPlacer
{
public:
    // p_player may be null: a level without the player's ship.
    explicit LevelShips(PlayerShip* p_player);

    Entity* ReadyPlayer() const override;
    // Many enemies share a few files: each is read once per call, and read
    // anew by the next, so an edit between missions counts.
    uint32_t PlaceEnemies(Level& p_level, const std::vector<LevelFile::Enemy>& p_enemies, Entity* p_player,
                          Entity::Registry& p_names) const override;

private:
    PlayerShip* m_pPlayer;
};
