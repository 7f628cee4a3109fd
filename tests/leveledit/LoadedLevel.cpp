/*
 * Loads a level file with the game's own Level loader and turns the built world into plain values
 * in a LoadedLevel, so a test can compare it with the editor's document. Load resets the object
 * and holds a GameState for the whole load. It then walks every cell of the sector grid: each leaf
 * gives a LEAF_SIZE square of tiles and its ship and static lists, and each object's name is
 * checked against the mission registry. EnemyKind loads one enemy file into a fresh ship and
 * describes it with the same KindOf text that Load gives enemies, so the two can be compared.
 */
#include "LoadedLevel.h"

#include <algorithm>
#include <sstream>

#include "engine/draw/Image.h"
#include "engine/draw/Picture.h"
#include "engine/draw/TextureList.h"
#include "engine/draw/TileSet.h"
#include "world/space/AIBrain.h"
#include "world/space/Camera.h"
#include "world/ships/EnemyShip.h"
#include "world/space/Level.h"
#include "world/ships/LevelShips.h"
#include "world/campaign/Mission.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"

namespace
{
// The game's shared state a load touches, taken over for one load and given
// back: a texture cache of its own (sizes are read, nothing is uploaded
// without a window) and the registry of names emptied afterwards.
class GameState
{
public:
    // m_savedTextures is initialised from g_textureList before the body points the global at
    // m_textures, so the destructor can put back whatever cache was current before.
    GameState() : m_savedTextures(g_textureList) { g_textureList = &m_textures; }
    ~GameState()
    {
        // Runs on every way out of Load, including the early false return, because the GameState
        // is a local there.
        g_mission.ClearNames();
        AIBrain::SetLevel(nullptr);
        g_textureList = m_savedTextures;
    }
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

private:
    // Declared as a member, so it is destroyed only after the destructor body has pointed
    // g_textureList back at the saved list.
    TextureList m_textures;
    TextureList* m_savedTextures;
};

// Two enemy files that give a ship the same values produce the same text. The test therefore
// checks that the placed kinds differ before using this text to tell enemies apart. The faction is
// cast to int so it prints as a number.
std::string KindOf(const EnemyShip& p_ship)
{
    std::ostringstream kind;
    kind << "hull " << p_ship.GetWidth() << "x" << p_ship.GetHeight() << " speed " << p_ship.GetMinSpeed() << "-"
         << p_ship.GetMaxSpeed() << " acceleration " << p_ship.GetMaxAcceleration() << " rotation "
         << p_ship.GetMaxRotation() << " armour " << p_ship.GetMaxArmour() << " shield " << p_ship.GetMaxShield()
         << " faction " << static_cast<int>(p_ship.GetFaction());
    return kind.str();
}

LoadedLevel::Object ObjectOf(const Entity& p_entity, const std::string& p_kind)
{
    LoadedLevel::Object object;
    // A null name becomes the empty string, and static_cast truncates the coordinates toward zero.
    object.m_name = p_entity.GetName() != nullptr ? p_entity.GetName() : "";
    object.m_x = static_cast<int>(p_entity.GetX());
    object.m_y = static_cast<int>(p_entity.GetY());
    object.m_kind = p_kind;
    return object;
}
} // namespace

std::string LoadedLevel::EnemyKind(const char* p_enemyFile)
{
    GameState state;
    EnemyShip ship;
    // An empty string marks a file the ship could not load.
    return ship.Load(p_enemyFile) ? KindOf(ship) : std::string();
}

bool LoadedLevel::Load(const char* p_path)
{
    *this = LoadedLevel();
    // Declared before camera and level, so those two are destroyed first. Only then are the
    // registry emptied and the texture list restored.
    GameState state;
    Camera camera;
    Level level;
    if (!level.Load(p_path, &camera, LevelShips(nullptr), g_mission.GetRegistry()))
        return false;

    const int tileWidth = QuadNode::GetTileWidth();
    const int tileHeight = QuadNode::GetTileHeight();
    // The side count comes from the root's right edge alone. For example, a right edge of 2560 at
    // a tile width of 64 gives 40.
    m_side = level.GetRoot()->GetRight() / tileWidth;
    m_tileWidth = tileWidth;
    // The set has a slot for every number a series may have; the tiles are
    // the pictures that loaded, up to the first that did not.
    const TileSet* tileSet = QuadNode::GetTileSet();
    // A null tile set leaves m_tileSetCount at zero. Otherwise counting stops at the first slot
    // whose picture has no image or zero width.
    for (unsigned i = 0; tileSet != nullptr && i < tileSet->GetCount(); ++i)
    {
        const Image* image = tileSet->GetPicture(i)->GetImage();
        if (image == nullptr || image->GetWidth() == 0)
            break;
        // Slot 0's file names the series even when the editor picked a later bitmap, for example
        // asteroid000 when asteroid003 was chosen.
        if (i == 0)
            m_tileSetFile = image->GetFileName();
        ++m_tileSetCount;
    }
    // A cell that no leaf covers keeps -1, so a gap in the grid shows up as a mismatch with the
    // editor's tiles.
    m_tiles.assign(static_cast<size_t>(m_side) * m_side, -1);

    const Mission::Registry& registry = g_mission.GetRegistry();
    // A name counts only when the registry entry for it points at this very object. A name held
    // for some other object is left out.
    auto registered = [&](const Entity* p_object) {
        if (p_object->GetName() == nullptr)
            return;
        const auto entry = registry.find(p_object->GetName());
        if (entry != registry.end() && entry->second == p_object)
            m_registeredNames.push_back(entry->first);
    };

    const SectorGrid* grid = level.GetSectorGrid();
    for (int i = 0; i < grid->GetCellCount(); ++i)
    {
        const QuadNode* leaf = grid->GetCell(i);
        // A leaf whose left edge is 512 pixels, with a tile width of 64, starts at column 8. Its
        // LEAF_SIZE square is written row by row at index row * m_side + column.
        const int firstColumn = leaf->GetLeft() / tileWidth;
        const int firstRow = leaf->GetTop() / tileHeight;
        for (int column = 0; column < QuadNode::LEAF_SIZE; ++column)
        {
            for (int row = 0; row < QuadNode::LEAF_SIZE; ++row)
                m_tiles[static_cast<size_t>((firstRow + row) * m_side + firstColumn + column)] =
                    leaf->GetTile(column, row);
        }
        for (const ListNode* node = leaf->GetList(Level::SHIPS); node != nullptr; node = node->GetNext())
        {
            const auto* ship = static_cast<const Entity*>(node);
            // A ship that is not an EnemyShip gets the kind "not an enemy", which no enemy file's
            // KindOf text equals.
            const auto* enemy = dynamic_cast<const EnemyShip*>(ship);
            m_enemies.push_back(ObjectOf(*ship, enemy != nullptr ? KindOf(*enemy) : "not an enemy"));
            registered(ship);
        }
        for (const ListNode* node = leaf->GetList(Level::STATICS); node != nullptr; node = node->GetNext())
        {
            const auto* entity = static_cast<const Entity*>(node);
            // The kind of a static object is its image's file name, or empty when it has no image
            // or the image has no name.
            const Image* image = entity->GetImage();
            m_entities.push_back(
                ObjectOf(*entity, image != nullptr && image->GetFileName() != nullptr ? image->GetFileName() : ""));
            registered(entity);
        }
    }
    // Objects the world kept outside its tree are only counted.
    for (const ListNode* node = level.GetOutsideList(); node != nullptr; node = node->GetNext())
        ++m_unplaced;
    // The cell walk gives the objects in grid order. Sorting with Object's defaulted comparison
    // (name, then x, y and kind) makes the result independent of that order.
    std::sort(m_enemies.begin(), m_enemies.end());
    std::sort(m_entities.begin(), m_entities.end());
    std::sort(m_registeredNames.begin(), m_registeredNames.end());
    return true;
}
