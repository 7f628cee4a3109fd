#pragma once
#include <map>
#include <string>

class Entity;

// The campaign: the one global object through which the script finds the
// named objects of the running level. A name may map to no object: a lookup
// of a missing name enters it that way, and a destroyed named object leaves
// its name behind with no object, so the script sees it as gone.
class Mission
{
public:
    // Names of the level's objects, ordered by name.
    using Registry = std::map<std::string, Entity*>;

    Mission();
    ~Mission();
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;

    // Name registry
    Registry& GetRegistry() { return m_registry; }
    void ClearNames();

private:
    Registry m_registry;
};

// The one campaign object of the run.
extern Mission g_mission;
