#pragma once
#include <cstdint>

#include "world/space/AIBrain.h"

class EnemyShip;
class Ship;

// The brain of a spawner: holds its ship still and alive, and every 10 to 24
// seconds launches a new fighter ("entity\air000.nme") from its position
// into the brains' level, hunting the player's ship (its own target: the
// level aims every ship it places at the player's). The first launch comes
// at the first update. A carrier's wing is sent to find the pilot: it leaves
// headed at the player's ship and attacks it at any distance, where a
// placed fighter waits until the pilot comes within its reach.
class SpawnerBrain : public AIBrain
{
public:
    // The enemy file's brain index that makes a spawner.
    static constexpr uint8_t INDEX = 1;
    static constexpr const char* FIGHTER = "entity\\air000.nme";
    // The reach of a launched fighter's brain: the whole of any level.
    static constexpr uint32_t WING_RANGE = UINT32_MAX;

    // Seeds the shared generator with the time; countdown 0.
    explicit SpawnerBrain(Ship* p_owner);

    // Always 0.
    int32_t Update(int32_t p_state, float p_dt) override;

    float GetCountdown() const { return m_countdown; }

private:
    // Sends a new fighter after the player's ship (the brain's target).
    void Launch(EnemyShip& p_fighter) const;

    Ship* m_pShip;
    float m_countdown;
};
