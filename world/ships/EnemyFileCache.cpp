/*
 * Memoizes enemy files by path: the first Load of a path reads the record and probes its hull, and
 * every later Load of that path reuses the stored entry.
 */
#include "world/ships/EnemyFileCache.h"

#include "world/ships/EnemyShip.h"

bool EnemyFileCache::Load(EnemyShip& p_ship, const std::string& p_path)
{
    auto found = m_entries.find(p_path);
    if (found == m_entries.end())
    {
        Entry entry;
        entry.opened = entry.record.Read(p_path.c_str());
        if (entry.opened)
            entry.hull = HullAnimation::Probe(entry.record.image.c_str());
        // A file that fails to open is stored as well, so later ships naming it fail at once
        // without trying the file again.
        found = m_entries.emplace(p_path, std::move(entry)).first;
    }
    const Entry& entry = found->second;
    if (!entry.opened)
        return false;
    p_ship.LoadRecord(entry.record, entry.hull);
    return true;
}
