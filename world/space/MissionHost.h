#pragma once

class Level;

// What mission play is to the world: the mode that runs a level. Explosions,
// missiles, bombs, the BFG and bounties reach the running level through the
// application's current mode, and only while its mode id is 2 (mission
// play). The mission mode (and the test mode) implement this.
class MissionHost
{
public:
    virtual ~MissionHost();

    // The level being played; null before one is loaded.
    virtual Level* GetLevel() = 0;

    // Whether the application's current mode is mission play (mode id 2).
    static bool InMissionPlay();
    // The running mission's level; null outside mission play or without a
    // level. Objects for it are deleted by whoever made them when it is null.
    static Level* CurrentLevel();
    // Hands p_object to the running mission's level as p_kind, or deletes
    // it when there is none.
    static void AddToLevel(class Entity* p_object, int p_kind);
};
