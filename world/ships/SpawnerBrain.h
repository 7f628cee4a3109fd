#pragma once
#include <cstdint>

#include "world/space/AIBrain.h"

class Ship;

// The brain of a spawner: holds its ship still and alive, and every 10 to 24
// seconds launches a new fighter ("entity\air000.nme") from its position
// into the brains' level, hunting the player's ship. The first launch comes
// at the first update.
class SpawnerBrain : public AIBrain
{
public:
    // The enemy file's brain index that makes a spawner.
    static constexpr uint8_t INDEX = 1;
    static constexpr const char* FIGHTER = "entity\\air000.nme";

    // Seeds the shared generator with the time; countdown 0.
    explicit SpawnerBrain(Ship* p_owner);

    // Always 0.
    int32_t Update(int32_t p_state, float p_dt) override;

    float GetCountdown() const { return m_countdown; }

private:
    Ship* m_pShip;
    float m_countdown;
};
