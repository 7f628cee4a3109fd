// Seeds: *.lvl
// Level files come from the level editor and from modders: whatever the
// bytes, the game's loader builds a world or refuses the file, and the world
// it leaves runs a frame without a crash. The runs take place in a scratch
// folder that the content generator fills with what the generated levels
// name (every tile series, the placed objects' bitmaps, the enemy files with
// their hulls, the ship parts they carry), so the seeds reach the object
// lists, the enemies' brains and their weapons.
//
// The game reads levels through the level codec: whatever the game builds
// must be what the codec reads (side, tiles, every object's name, position
// and kind), and what the codec reads must write, read and write again to
// the same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include <unistd.h>

#include "content/EditorArt.h"
#include "content/EnemyFleet.h"
#include "content/ShipParts.h"
#include "content/TileArt.h"
#include "engine/draw/TextureList.h"
#include "engine/draw/TileSet.h"
#include "formats/LevelFile.h"
#include "support/FuzzFile.h"
#include "world/ships/EnemyShip.h"
#include "world/space/Level.h"
#include "world/ships/LevelShips.h"
#include "world/ships/PartCatalog.h"
#include "world/campaign/Mission.h"
#include "world/ships/PlayerShip.h"
#include "world/space/QuadNode.h"

namespace
{
// The scene is a few megabytes: it goes with the process.
class SceneFolder
{
public:
    explicit SceneFolder(std::filesystem::path p_path) : m_path(std::move(p_path)) {}
    ~SceneFolder()
    {
        std::error_code error;
        std::filesystem::remove_all(m_path, error);
    }
    SceneFolder(const SceneFolder&) = delete;
    SceneFolder& operator=(const SceneFolder&) = delete;

private:
    std::filesystem::path m_path;
};

void MakeScene()
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zep_level_fuzz_" + std::to_string(::getpid()));
    for (const char* sub : {"Art", "Entity", "GOB/Parts"})
        std::filesystem::create_directories(folder / sub);
    std::filesystem::current_path(folder);
    static const SceneFolder s_scene(folder);
    std::vector<std::string> errors;
    const bool made = TileArt::WriteAll("Art") && EditorArt::WriteAll(".", errors) &&
                      ShipParts::WriteAll(".", errors) && EnemyFleet::WriteAll(".", errors);
    if (!made)
    {
        std::fprintf(stderr, "LevelLoadFuzz: cannot make the scene in %s\n", folder.c_str());
        std::abort();
    }
    static TextureList textures;
    g_textureList = &textures;
    g_partCatalog = std::make_unique<PartCatalog>();
    g_player = std::make_unique<PlayerShip>(&g_mission);
}

std::string Slurp(const std::string& p_path)
{
    std::ifstream in(p_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// One placed object: its name, position, kind (the list it went to, and
// whether it is an enemy) and whether it lies outside the world (kept aside
// by the level, in no list).
using Placed = std::tuple<std::string, float, float, int, bool>;
constexpr int ENEMY = 100;

void Collect(Entity* p_first, int p_kind, bool p_outside, std::multiset<Placed>& p_objects)
{
    for (Entity* object = p_first; object != nullptr; object = static_cast<Entity*>(object->GetNext()))
    {
        if (object == g_player.get())
            continue;
        const bool enemy = dynamic_cast<EnemyShip*>(object) != nullptr;
        const int kind = p_outside ? (enemy ? ENEMY : 0) : (enemy ? p_kind + ENEMY : p_kind);
        p_objects.insert({object->GetName() ? object->GetName() : "", static_cast<float>(object->GetX()),
                          static_cast<float>(object->GetY()), kind, p_outside});
    }
}

// The leaves' tiles laid out cell by cell, and the objects of the whole tree.
void Walk(const QuadNode* p_node, int p_side, std::vector<uint16_t>& p_tiles, std::multiset<Placed>& p_objects)
{
    if (!p_node->IsLeaf())
    {
        for (int k = 0; k < 4; ++k)
            Walk(p_node->GetChild(k), p_side, p_tiles, p_objects);
        return;
    }
    const int column0 = p_node->GetLeft() / QuadNode::GetTileWidth();
    const int row0 = p_node->GetTop() / QuadNode::GetTileHeight();
    for (int column = 0; column < QuadNode::LEAF_SIZE; ++column)
        for (int row = 0; row < QuadNode::LEAF_SIZE; ++row)
            p_tiles[static_cast<size_t>(column0 + column + (row0 + row) * p_side)] = p_node->GetTile(column, row);
    for (int kind : {Level::SHIPS, Level::PROJECTILES, Level::STATICS})
        Collect(p_node->GetList(kind), kind, false, p_objects);
}

void Check(bool p_holds, const char* p_what)
{
    if (!p_holds)
    {
        std::fprintf(stderr, "LevelLoadFuzz: %s\n", p_what);
        std::abort();
    }
}

// The world the game built against the codec's reading of the same file.
void CompareWithCodec(const Level& p_level, const LevelFile& p_file)
{
    const QuadNode& root = *p_level.GetRoot();
    const int side = p_file.m_side;
    Check(root.GetRight() == side * QuadNode::GetTileWidth() && root.GetBottom() == side * QuadNode::GetTileHeight(),
          "the side differs");
    std::vector<uint16_t> tiles(p_file.m_tiles.size(), 0);
    std::multiset<Placed> built;
    Walk(&root, side, tiles, built);
    Collect(p_level.GetOutsideList(), 0, true, built);
    // The game draws numbers past its tile set as tile 0.
    const unsigned count = QuadNode::GetTileSet() ? QuadNode::GetTileSet()->GetCount() : 0;
    for (size_t cell = 0; cell < tiles.size(); ++cell)
        Check(tiles[cell] == (p_file.m_tiles[cell] < count ? p_file.m_tiles[cell] : 0), "a tile differs");

    // Coordinates are stored signed and placed as unsigned.
    std::multiset<Placed> read;
    auto add = [&](const std::string& p_name, int32_t p_x, int32_t p_y, int p_kind) {
        const float x = static_cast<float>(static_cast<uint32_t>(p_x));
        const float y = static_cast<float>(static_cast<uint32_t>(p_y));
        const bool outside = x > static_cast<float>(root.GetRight()) || y > static_cast<float>(root.GetBottom());
        read.insert({p_name, x, y, outside ? p_kind - p_kind % ENEMY : p_kind, outside});
    };
    for (const LevelFile::Entity& entity : p_file.m_entities)
        add(entity.m_name, entity.m_x, entity.m_y, Level::STATICS);
    for (const LevelFile::Enemy& enemy : p_file.m_enemies)
        add(enemy.m_name, enemy.m_x, enemy.m_y, Level::SHIPS + ENEMY);
    Check(built == read, "the objects differ");
}

// What the codec reads writes, reads and writes again to the same bytes.
void CheckWriteBack(const LevelFile& p_file)
{
    static const std::string first = "/tmp/zep-level-load-fuzz-" + std::to_string(::getpid()) + "-a.lvl";
    static const std::string second = "/tmp/zep-level-load-fuzz-" + std::to_string(::getpid()) + "-b.lvl";
    if (!p_file.Write(first.c_str()))
        return;
    LevelFile again;
    Check(again.Read(first.c_str()) == LevelFile::ReadResult::LOADED, "a written level does not read");
    Check(again.Write(second.c_str()), "a level read back does not write");
    Check(Slurp(first) == Slurp(second), "write, read, write changed the bytes");
    std::remove(first.c_str());
    std::remove(second.c_str());
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    if (!g_player)
        MakeScene();
    const std::string file = WriteFuzzFile(p_data, p_size, ".lvl");
    const char* path = file.c_str();
    LevelFile codec;
    const LevelFile::ReadResult result = codec.Read(path);
    Level level;
    if (level.Load(path, nullptr, LevelShips(g_player.get()), g_mission.GetRegistry()))
    {
        Check(result == LevelFile::ReadResult::LOADED || result == LevelFile::ReadResult::CUT_SHORT,
              "the game loaded a level the codec refuses");
        CompareWithCodec(level, codec);
    }
    if (result == LevelFile::ReadResult::LOADED || result == LevelFile::ReadResult::CUT_SHORT)
        CheckWriteBack(codec);
    level.Update(0.016f);
    return 0;
}
