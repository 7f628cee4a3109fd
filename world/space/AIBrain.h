#pragma once
#include <cstdint>

class Entity;
class Level;

// What drives one ship of the level: run once per ship update with the state
// it returned the frame before. The base does nothing (state -1); the combat
// and spawner brains derive from it. A brain never owns what it points at;
// its target knows the brains that aim at it, and a target that goes leaves
// them with none.
class AIBrain
{
public:
    // Construction: no owner, no target.
    AIBrain();
    // Entities delete their brains through the base; the target forgets it.
    virtual ~AIBrain();
    AIBrain(const AIBrain&) = delete;
    AIBrain& operator=(const AIBrain&) = delete;

    // One update: given the last state and the frame time, the next state.
    virtual int32_t Update(int32_t p_state, float p_dt);

    // The entity pursued; null until set, and again once it is deleted.
    void SetTarget(Entity* p_target);
    Entity* GetTarget() const { return m_pTarget; }
    // The ship that carries the brain; null for the level's plain holder.
    void SetOwner(Entity* p_owner) { m_pOwner = p_owner; }
    // How near the target must be for the combat brain to attack it.
    void SetRange(uint32_t p_range) { m_range = p_range; }
    uint32_t GetRange() const { return m_range; }

    // The level that receives the shots fired and the ships spawned; kept
    // when a level ends.
    static void SetLevel(Level* p_level);

protected:
    Entity* m_pTarget;
    Entity* m_pOwner;
    uint32_t m_range;

private:
    // The brains with the same target, linked from the target.
    AIBrain* m_pPrevAimer;
    AIBrain* m_pNextAimer;
};

// The level the brains act in.
extern Level* g_currentLevel;
