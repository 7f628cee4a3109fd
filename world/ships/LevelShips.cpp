// The level's loading of ships. Level is the space's, and the space
// includes nothing above it; what loading asks of the ships (the player's
// ship readied, the enemy ships made from their files) is declared in
// Level.h and defined here, with the ships.
#include "world/space/Level.h"

#include <string>

#include "world/ships/EnemyFileCache.h"
#include "world/ships/EnemyShip.h"
#include "world/ships/PlayerShip.h"

Entity* Level::ReadyPlayer(PlayerShip* p_player)
{
    if (p_player != nullptr)
        p_player->Reset();
    return p_player;
}

uint32_t Level::PlaceEnemies(const std::vector<LevelFile::Enemy>& p_enemies, Entity* p_player)
{
    uint32_t placed = 0;
    // Many enemies share a few files: each is read once per load, and read
    // anew by the next, so an edit between missions counts.
    EnemyFileCache enemyFiles;
    for (const LevelFile::Enemy& record : p_enemies)
    {
        auto* enemy = new EnemyShip;
        // The three characters go in as they are (up to a NUL), never read as a format.
        const std::string digits = record.m_digits.substr(0, record.m_digits.find('\0'));
        enemyFiles.Load(*enemy, "entity\\air" + digits + ".nme");
        if (!record.m_name.empty())
        {
            enemy->SetName(record.m_name.c_str());
            Entity::GetRegistry()[record.m_name] = enemy;
        }
        enemy->SetPosition(Coordinate(record.m_x), Coordinate(record.m_y));
        enemy->SetBrainTarget(p_player);
        AddObject(enemy, SHIPS);
        ++placed;
    }
    return placed;
}
