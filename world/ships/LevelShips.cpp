/*
 * Gives a level its ships. ReadyPlayer resets the player's ship and returns it. PlaceEnemies makes
 * one EnemyShip per record, loads it through a cache that lasts for this one call, names it,
 * positions it and targets it at p_player, then adds it to the level's ship layer.
 */
#include "world/ships/LevelShips.h"

#include <string>

#include "world/ships/EnemyFileCache.h"
#include "world/ships/EnemyShip.h"
#include "world/ships/PlayerShip.h"
#include "world/space/Level.h"

LevelShips::LevelShips(PlayerShip* p_player) : m_pPlayer(p_player)
{
}

Entity* LevelShips::ReadyPlayer() const
{
    if (m_pPlayer != nullptr)
        m_pPlayer->Reset();
    return m_pPlayer;
}

uint32_t LevelShips::PlaceEnemies(Level& p_level, const std::vector<LevelFile::Enemy>& p_enemies, Entity* p_player,
                                  Entity::Registry& p_names) const
{
    uint32_t placed = 0;
    EnemyFileCache enemyFiles;
    for (const LevelFile::Enemy& record : p_enemies)
    {
        // The ship is made and placed whether or not its file opens; one whose file fails keeps
        // its constructor's figures.
        auto* enemy = new EnemyShip;
        // The three characters go in as they are (up to a NUL), never read as a format.
        const std::string digits = record.m_digits.substr(0, record.m_digits.find('\0'));
        // For example, digits "012" give the path "entity\air012.nme".
        enemyFiles.Load(*enemy, "entity\\air" + digits + ".nme");
        if (!record.m_name.empty())
            enemy->EnterName(record.m_name, p_names);
        enemy->SetPosition(Level::Coordinate(record.m_x), Level::Coordinate(record.m_y));
        enemy->SetBrainTarget(p_player);
        p_level.AddObject(enemy, Level::SHIPS);
        // Every record counts, so the result equals the number of records.
        ++placed;
    }
    return placed;
}
