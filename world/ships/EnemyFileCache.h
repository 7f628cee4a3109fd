#pragma once
#include <map>
#include <string>

#include "formats/EnemyRecord.h"
#include "world/ships/HullAnimation.h"

class EnemyShip;

// The enemy files of one level load: each file the level names is read, and
// its hull's frame files probed, once, however many enemies name it. It
// lives for one load only, so a file edited between missions is read anew.
class EnemyFileCache
{
public:
    // Loads p_ship from p_path as EnemyShip::Load does; false, leaving the
    // ship as it was, when the file does not open.
    bool Load(EnemyShip& p_ship, const std::string& p_path);

private:
    struct Entry
    {
        bool opened = false;
        EnemyRecord record;
        HullAnimation::Frames hull;
    };

    std::map<std::string, Entry> m_entries;
};
