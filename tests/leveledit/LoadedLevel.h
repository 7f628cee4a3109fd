#pragma once
#include <compare>
#include <string>
#include <vector>

// A level file as the game's own loader builds it, read back from the built
// world as plain values: the tile of every cell from the tree's leaves, and
// every ship and static object from the leaves' lists with its name, position
// and what it was made from. It lets the editor's tests hold a level made in
// the editor against what the game plays, in one process; the game's shared
// state (texture cache, name registry, current level) is as before when
// Load returns.
class LoadedLevel
{
public:
    // One placed object of the built world.
    struct Object
    {
        // The name's bytes as the game keeps them; empty when unnamed.
        std::string m_name;
        int m_x = 0;
        int m_y = 0;
        // An enemy: what its enemy file gave the ship (EnemyKind); a static
        // object: its bitmap's path.
        std::string m_kind;

        auto operator<=>(const Object&) const = default;
    };

    // Loading
    // Builds the world of the level file p_path (a data path, read from the
    // working folder as the game reads it) and reads it back; false when the
    // game refuses the file.
    bool Load(const char* p_path);
    // The values an enemy file gives a ship, as a text; empty when it does not load.
    static std::string EnemyKind(const char* p_enemyFile);

    // What the world held
    int m_side = 0;
    // The game's tile set: its first bitmap, how many tiles loaded, their width.
    std::string m_tileSetFile;
    int m_tileSetCount = 0;
    int m_tileWidth = 0;
    // Tile numbers, row after row.
    std::vector<int> m_tiles;
    // Sorted.
    std::vector<Object> m_enemies;
    std::vector<Object> m_entities;
    // Objects the world kept outside its tree.
    int m_unplaced = 0;
    // The names the campaign's registry held for objects of the world, sorted.
    std::vector<std::string> m_registeredNames;
};
