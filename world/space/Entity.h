#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/draw/gameobject.h"

class AIBrain;

// An object of the game world: a game object that lives in the level's
// lists, may carry a brain, belongs to a faction (0 friendly, 1 enemy),
// counts its own updates so that the level updates it once a frame, and may
// have a name under which the campaign finds it. Ships, projectiles and
// animations derive from it; the static objects a level places are plain
// entities with an image.
class Entity : public GameObject
{
public:
    static constexpr uint8_t FRIENDLY = 0;
    static constexpr uint8_t ENEMY = 1;

    // Construction: no brain, state 0, radar scale 5, enemy faction, never
    // updated, no name, no image and no physical description.
    Entity();
    // Leaves every brain that aims at it with no target, and deletes its
    // own brain; a named entity entered in a registry sets its name's entry
    // there to no object (MarkGone).
    ~Entity() override;

    // Frame
    // Counts the update, runs the brain with its last state, then moves.
    bool Update(float p_dt) override;
    // The image at the position truncated toward zero, not turned, blended.
    bool Draw() override;
    // The image at (p_x, p_y) turned p_angle degrees, blended; true, also
    // without an image.
    bool DrawAt(double p_x, double p_y, double p_angle);

    // Shape and damage, for ships to override
    virtual double GetCenterX() const;
    virtual double GetCenterY() const;
    // Ignored here: only ships take damage.
    virtual void TakeDamage(uint32_t p_amount);
    // Destroyed outright, as a blast destroys: only ships are (with their
    // explosion and their kill); nothing here.
    virtual void Destroy();

    // Name
    // Keeps a copy of the name; the registry is not touched.
    void SetName(const char* p_name);
    const char* GetName() const { return m_pName.get(); }
    // The names of the level's objects, ordered by name, through which the
    // campaign's script finds them; a name may map to no object.
    using Registry = std::map<std::string, Entity*>;
    // Names it and enters it under the name in p_registry, the one it marks
    // itself gone in. The level does so with the campaign's registry that
    // whoever loads the level hands it.
    void EnterName(const std::string& p_name, Registry& p_registry);
    // Sets its name's entry in the registry it was entered in to no object
    // (entering the name if it is missing), even when the name has since
    // been given to another object; nothing for an entity never entered.
    void MarkGone();

    // The player's ship of the level that takes it, handed by the level to
    // everything it takes (beams follow it, the BFG's blast centres on it);
    // nothing here.
    virtual void SetPlayerShip(Entity* p_player);

    // Brain
    // Takes ownership; the previous brain is deleted.
    void SetBrain(std::unique_ptr<AIBrain> p_brain);
    AIBrain* GetBrain() const { return m_pBrain.get(); }
    // Without a brain, nothing happens.
    void SetBrainTarget(Entity* p_target);
    int32_t GetBrainState() const { return m_brainState; }
    void SetBrainState(int32_t p_state) { m_brainState = p_state; }

    // Once-a-frame bookkeeping of the level's tree
    int32_t GetStamp() const { return m_stamp; }
    void SetStamp(int32_t p_stamp) { m_stamp = p_stamp; }
    void ResetStamp() { m_stamp = 0; }

    // Faction
    uint8_t GetFaction() const { return m_faction; }
    bool IsFaction(uint8_t p_faction) const { return m_faction == p_faction; }
    void SetFaction(uint8_t p_faction) { m_faction = p_faction; }

    int32_t GetRadarScale() const { return m_radarScale; }

    // Plays sound p_number of the sound system, when there is one.
    static void PlaySound(int p_number);

    // Memory hints for the level's walks over thousands of objects, which
    // change nothing: fetching the next objects while this one is worked on
    // hides the wait for memory that a walk in list order (not in memory
    // order) would pay object by object. PrefetchOwn asks for the object's
    // first p_lines cache lines; PrefetchParts reads its pointers (best once its own lines
    // have arrived) and asks for its motion and its brain.
    void PrefetchOwn(int p_lines) const;
    void PrefetchParts() const;
    // Its motion alone (the collision pass reads no brain).
    void PrefetchMotion() const;

private:
    // A brain links itself in and out as it takes and drops this target.
    friend class AIBrain;

    std::unique_ptr<AIBrain> m_pBrain;
    int32_t m_brainState;
    int32_t m_radarScale;
    uint8_t m_faction;
    int32_t m_stamp;
    std::unique_ptr<char[]> m_pName;
    // The registry the name was entered in; null for none.
    Registry* m_pRegistry;
    // The first of the brains whose target this is; null when none.
    AIBrain* m_pAimers;
};

inline void Entity::PrefetchOwn(int p_lines) const
{
    const char* own = reinterpret_cast<const char*>(this);
    for (int line = 0; line < p_lines; ++line)
        __builtin_prefetch(own + 64 * line);
}

inline void Entity::PrefetchMotion() const
{
    if (const char* motion = reinterpret_cast<const char*>(m_pPhysicalDesc))
        for (int line = 0; line < 5; ++line)
            __builtin_prefetch(motion + 64 * line);
}

inline void Entity::PrefetchParts() const
{
    PrefetchMotion();
    if (const char* brain = reinterpret_cast<const char*>(m_pBrain.get()))
    {
        __builtin_prefetch(brain);
        __builtin_prefetch(brain + 64);
    }
}
