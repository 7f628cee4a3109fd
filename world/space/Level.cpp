/*
 * Owns one mission's world: a quad tree of tiles and objects, a sector grid for collisions, an
 * optional star field, a list of objects kept outside the tree and per-kind lists of objects added
 * mid-update. Load checks the level file, reorders its tiles into stream order, builds the world,
 * names the player and places statics and enemies. Each Update advances the frame stamp, updates
 * the tree with the arrival lists open, places the arrivals, then checks collisions. Draw paints
 * stars, tiles, objects and the boundary; Unload frees the lists but spares the player.
 */
#include "world/space/Level.h"

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/shell/Application.h"
#include "engine/draw/PhysicalDesc.h"
#include "formats/LevelFile.h"
#include "formats/DataErrors.h"
#include "formats/GameRandom.h"
#include "platform/GL.h"
#include "platform/GLState.h"
#include "formats/PathResolver.h"
#include "world/space/AIBrain.h"
#include "world/space/Camera.h"
#include "world/space/Entity.h"
#include "world/space/QuadNode.h"
#include "world/space/ShipPlacer.h"
#include "world/space/SectorGrid.h"
#include "world/space/StarField.h"

namespace
{
constexpr int32_t KIND_COUNT = 4;
constexpr uint16_t LARGEST_SIDE = 160;
constexpr double PLAYER_INSET = 100.0;
constexpr int32_t STARS = 5000;
constexpr int32_t ACTIVE_STARS = 2000;
constexpr int32_t STAR_CENTRE_X = 512;
constexpr int32_t STAR_CENTRE_Y = 610;
constexpr float BOUNDARY_WIDTH = 5.0f;

// The boundary's colour wanders a little every frame, kept from level to
// level, within bands that keep it a warm magenta.
struct BoundaryColour
{
    int m_channel[3] = {255, 75, 189};
};
BoundaryColour g_boundary;
constexpr int BAND_LOW[3] = {0, 50, 10};
constexpr int BAND_HIGH[3] = {255, 126, 199};

Entity* NextOf(const Entity* p_object)
{
    return static_cast<Entity*>(p_object->GetNext());
}

void PushFront(Entity*& p_head, Entity* p_object)
{
    // Unlinking first keeps an object from sitting in two lists at once.
    p_object->Unlink();
    p_object->SetNext(p_head);
    if (p_head)
    {
        p_head->SetPrev(p_object);
    }
    p_head = p_object;
}

void DeleteChain(Entity*& p_head, const Entity* p_keep)
{
    while (Entity* object = p_head)
    {
        p_head = NextOf(object);
        object->Unlink();
        // The player is unlinked but not deleted: the level does not own it.
        if (object != p_keep)
        {
            delete object;
        }
    }
}
} // namespace

Level::Level()
    : m_left(0), m_top(0), m_right(0), m_bottom(0), m_pPlayer(nullptr), m_enemiesLoaded(0), m_hostilesLeft(0),
      m_clock(0.0), m_pOutside(nullptr), m_arrivals{}, m_updating(false)
{
    GameRandom::SeedFromClock();
}

Level::~Level()
{
    Unload();
    // Brains outlive no level: a spawner or gunner asked to add a shot after
    // this would reach freed memory.
    if (g_currentLevel == this)
        AIBrain::SetLevel(nullptr);
}

bool Level::IsSupportedSide(uint32_t p_side)
{
    // Accepts 10, 20, 40, 80 and 160, as the side doubles from 10 up to LARGEST_SIDE.
    for (uint32_t side = 10; side <= LARGEST_SIDE; side *= 2)
    {
        if (p_side == side)
        {
            return true;
        }
    }
    return false;
}

int32_t Level::DepthFor(uint16_t p_side)
{
    // Depth is 2 plus the number of halvings of side/10: side 10 gives 2 (n = 1), side 20 gives 3,
    // and side 160 gives 6 (n = 16, 8, 4, 2, 1).
    int32_t depth = 1;
    for (int32_t n = p_side / 10; n > 0; n /= 2)
    {
        ++depth;
    }
    return depth;
}

bool Level::BuildWorld(const char* p_tileSet, uint16_t p_side, const uint16_t* p_tiles, Camera* p_camera,
                       Entity* p_player, int32_t p_displayWidth, int32_t p_displayHeight)
{
    m_clock = 0.0;
    // Bad arguments return before Unload, so the world already built stays as it was; only the
    // clock is reset.
    if (!p_tileSet || !p_tiles || !IsSupportedSide(p_side))
    {
        return false;
    }
    Unload();
    // From here on, shots and spawned ships of any brain are added to this level.
    AIBrain::SetLevel(this);
    m_pPlayer = p_player;
    m_pRoot = std::make_unique<QuadNode>();

    const bool stars = std::string_view(p_tileSet) == STAR_TILE;
    QuadNode::SetTileSet(p_tileSet, stars ? 1 : SERIES_TILES);
    const int32_t worldWidth = QuadNode::GetTileWidth() * p_side;
    const int32_t worldHeight = QuadNode::GetTileHeight() * p_side;
    // A tile set that gives no tile size leaves no world to build, and the tree just made is
    // freed.
    if (worldWidth <= 0 || worldHeight <= 0)
    {
        Unload();
        return false;
    }
    m_pRoot->Build(nullptr, 1, 0, 0, worldHeight, worldWidth, DepthFor(p_side));
    QuadNode::SetCamera(p_camera);
    QuadNode::SetPlayer(p_player);
    QuadNode::SetLevel(this);
    if (stars)
    {
        m_pStarField = std::make_unique<StarField>(STARS);
        m_pStarField->Init(p_displayWidth, p_displayHeight, ACTIVE_STARS, 0, 0, 0);
        m_pStarField->SetView(p_displayWidth, p_displayHeight, STAR_CENTRE_X, STAR_CENTRE_Y);
    }
    m_pRoot->SetTiles(p_tiles, static_cast<uint16_t>(p_side * p_side));

    const int32_t cells = p_side / QuadNode::GetLeafSize();
    m_pGrid = std::make_unique<SectorGrid>();
    m_pGrid->Build(m_pRoot.get(), cells);

    // The bounds form a square set in by MARGIN from each edge, with BOUNDS_TILE units per tile.
    m_left = m_top = MARGIN;
    m_bottom = p_side * BOUNDS_TILE - MARGIN;
    m_right = m_bottom;
    if (p_player)
    {
        if (!p_player->GetPhysicalDesc())
        {
            p_player->InitPhysics();
        }
        p_player->SetPosition(static_cast<float>(m_left + PLAYER_INSET), static_cast<float>(m_top + PLAYER_INSET));
        p_player->SetStamp(QuadNode::GetStamp());
        m_pRoot->Insert(p_player, SHIPS);
    }
    return true;
}

bool Level::Load(const char* p_path, Camera* p_camera, const ShipPlacer& p_ships, Entity::Registry& p_names)
{
    m_clock = 0.0;
    m_loadError.clear();
    if (p_path == nullptr)
    {
        m_loadError = "no level file";
        return false;
    }
    LevelFile file;
    const LevelFile::ReadResult result = file.Read(p_path);
    // The editor keeps what it can of a file cut inside its object lists;
    // the game does not play it: an objective on an object lost in the cut
    // would count as done, and the mission could be won and paid for nothing.
    if (result == LevelFile::ReadResult::CUT_SHORT)
        return Refuse(p_path, CUT_SHORT_REASON);
    if (result != LevelFile::ReadResult::LOADED)
        return Refuse(p_path, LevelFile::Describe(result));
    if (!IsSupportedSide(static_cast<uint32_t>(file.m_side)))
        return Refuse(p_path, "the game plays levels of side 10, 20, 40, 80 or 160 tiles only");
    // The tree takes its tiles in the order of the file's tile stream.
    std::vector<uint16_t> stream;
    stream.reserve(file.m_tiles.size());
    // Entry i of the stream is the file's tile at the i-th cell of StreamOrder.
    for (int cell : LevelFile::StreamOrder(file.m_side))
        stream.push_back(file.m_tiles[static_cast<size_t>(cell)]);

    Entity* player = p_ships.ReadyPlayer();
    const int32_t width = g_app != nullptr ? g_app->GetWidth() : Application::SCREEN_WIDTH;
    const int32_t height = g_app != nullptr ? g_app->GetHeight() : Application::SCREEN_HEIGHT;
    // The level file names its tiles; a name that leaves the data folder
    // loads nothing, like a missing bitmap.
    if (!BuildWorld(PathResolver::InsideOnly(file.m_tileSet).c_str(), static_cast<uint16_t>(file.m_side), stream.data(),
                    p_camera, player, width, height))
        return Refuse(p_path, "the tile set " + file.m_tileSet + " has no pictures");

    // Cleared only after a successful build: a refusal before this point leaves the registry as it
    // was.
    p_names.clear();
    if (player != nullptr)
        player->EnterName("player", p_names);
    PlaceEntities(file.m_entities, p_names);
    // The placer's count sets both the loaded total and the hostiles still to destroy.
    SetEnemiesLoaded(p_ships.PlaceEnemies(*this, file.m_enemies, player, p_names));
    return true;
}

bool Level::Refuse(const char* p_path, const std::string& p_reason)
{
    m_loadError = p_reason;
    DataErrors::Report(p_path, m_loadError.c_str());
    return false;
}

// Coordinates are stored signed; the game has always taken them as unsigned,
// so a negative one puts its object far outside the world.
float Level::Coordinate(int32_t p_stored)
{
    // Example: a stored -1 becomes 4294967295, about 4.29e9 as a float.
    return static_cast<float>(static_cast<uint32_t>(p_stored));
}

void Level::PlaceEntities(const std::vector<LevelFile::Entity>& p_entities, Entity::Registry& p_names)
{
    for (const LevelFile::Entity& record : p_entities)
    {
        auto* entity = new Entity;
        if (!record.m_name.empty())
            entity->EnterName(record.m_name, p_names);
        entity->LoadImage(PathResolver::InsideOnly("Entity\\" + record.m_bitmap).c_str());
        entity->InitPhysics();
        entity->SetPosition(Coordinate(record.m_x), Coordinate(record.m_y));
        AddObject(entity, STATICS);
    }
}

void Level::SetEnemiesLoaded(uint32_t p_count)
{
    m_enemiesLoaded = p_count;
    m_hostilesLeft = static_cast<int32_t>(p_count);
}

void Level::Keep(Entity* p_object)
{
    // The player is not added to the outside list, which holds only objects the level frees in
    // Unload.
    if (p_object != m_pPlayer)
    {
        PushFront(m_pOutside, p_object);
        p_object->SetOutside(true);
    }
}

void Level::AddObject(Entity* p_object, int32_t p_kind)
{
    if (!p_object)
    {
        return;
    }
    // Every object receives the player ship before any branch, including objects kept outside or
    // queued.
    p_object->SetPlayerShip(m_pPlayer);
    if (!m_pRoot)
    {
        // No world to live in: the level still owns it.
        Keep(p_object);
        return;
    }
    // While the tree is being updated, new objects of kinds 0 to 3 wait in their kind's list for
    // PlaceArrivals; other kinds go straight to the tree.
    if (m_updating && p_kind >= 0 && p_kind < KIND_COUNT)
    {
        PushFront(m_arrivals[p_kind], p_object);
        return;
    }
    // Not updated before the next frame, then once in it.
    p_object->SetStamp(QuadNode::GetStamp());
    // An object the tree refuses is kept in the outside list, so the level still frees it.
    if (!m_pRoot->Insert(p_object, p_kind))
    {
        Keep(p_object);
    }
}

void Level::PlaceArrivals(float p_dt)
{
    // Each arrival is updated once now (its first frame) and joins the tree
    // already counted for this frame; whatever it adds in turn follows.
    const int32_t frame = QuadNode::GetStamp();
    // Passes repeat until one finds every list empty, because m_updating is still set and an
    // arrival's update may queue more.
    bool any = true;
    while (any)
    {
        any = false;
        for (int32_t kind = 0; kind < KIND_COUNT; ++kind)
        {
            while (Entity* object = m_arrivals[kind])
            {
                any = true;
                m_arrivals[kind] = NextOf(object);
                object->Unlink();
                // Entity::Update adds one to the stamp. At frame 7 the stamp goes from 6 to 7,
                // then is set to 7 outright, so the object counts as updated this frame whatever
                // its update did.
                object->SetStamp(frame - 1);
                object->Update(p_dt);
                object->SetStamp(frame);
                if (!m_pRoot->Insert(object, kind))
                {
                    Keep(object);
                }
            }
        }
    }
}

bool Level::Update(float p_dt)
{
    m_clock += p_dt;
    if (m_pStarField && m_pPlayer && m_pPlayer->GetPhysicalDesc())
    {
        const PhysicalDesc* physics = m_pPlayer->GetPhysicalDesc();
        const Vector2& velocity = physics->GetVelocity();
        const Vector2& side = physics->GetSideVelocity();
        // The star field moves with the sum of forward and side velocity, y negated, and turns
        // with the heading in radians.
        m_pStarField->Update(static_cast<float>(velocity.m_x + side.m_x), -static_cast<float>(velocity.m_y + side.m_y),
                             physics->GetHeading() * PhysicalDesc::DEG_TO_RAD);
    }
    if (!m_pRoot)
    {
        return true;
    }
    // The new frame number is set before the walk, so arrivals placed below are stamped with it.
    QuadNode::IncrementStamp();
    m_updating = true;
    m_pRoot->Update(p_dt);
    PlaceArrivals(p_dt);
    m_updating = false;
    if (m_pGrid)
    {
        // Collisions are checked once everything, arrivals included, has moved.
        m_pGrid->CheckCollisions();
    }
    return true;
}

void Level::Draw()
{
    if (m_pStarField)
    {
        m_pStarField->Draw();
    }
    if (m_pRoot)
    {
        m_pRoot->DrawTiles();
        m_pRoot->DrawObjects();
    }
    DrawBoundary();
}

void Level::DrawBoundary()
{
    // A step of -24 to 24 on one random channel is kept only if that channel stays in its band:
    // green at 120 stepped by 10 gives 130, past BAND_HIGH of 126, and the colour holds.
    int step = GameRandom::Next() % 25;
    if (GameRandom::Next() % 2 == 1)
    {
        step = -step;
    }
    const int channel = GameRandom::Next() % 3;
    const int stepped = g_boundary.m_channel[channel] + step;
    if (stepped >= BAND_LOW[channel] && stepped <= BAND_HIGH[channel])
    {
        g_boundary.m_channel[channel] = stepped;
    }
    // The colour wanders even without a live context; only the drawing is skipped.
    if (!GLState::IsAlive())
    {
        return;
    }
    glDisable(GL_TEXTURE_2D);
    glColor3ub(static_cast<GLubyte>(g_boundary.m_channel[0]), static_cast<GLubyte>(g_boundary.m_channel[1]),
               static_cast<GLubyte>(g_boundary.m_channel[2]));
    glLineWidth(BOUNDARY_WIDTH);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glBegin(GL_LINES);
    glVertex2i(m_left, m_top);
    glVertex2i(m_right, m_top);
    glVertex2i(m_right, m_top);
    glVertex2i(m_right, m_bottom);
    glVertex2i(m_right, m_bottom);
    glVertex2i(m_left, m_bottom);
    glVertex2i(m_left, m_bottom);
    glVertex2i(m_left, m_top);
    glEnd();
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_BLEND);
    glLineWidth(1.0f);
    glEnable(GL_TEXTURE_2D);
}

int32_t Level::CheckBounds(double p_x, double p_y) const
{
    auto inside = [this](double p_px, double p_py) {
        return m_left < p_px && p_px < m_right && m_top < p_py && p_py < m_bottom;
    };
    // Inside when the point, or the point 32 units right and down, lies strictly within the
    // bounds; a point on an edge is not inside.
    if (inside(p_x, p_y) || inside(p_x + 32, p_y + 32))
    {
        return INSIDE;
    }
    double px = p_x;
    double py = p_y;
    double vx = 0.0;
    double vy = 0.0;
    // When the player has physics, the turn is chosen from the player's position and velocity, not
    // from p_x and p_y.
    if (m_pPlayer && m_pPlayer->GetPhysicalDesc())
    {
        px = m_pPlayer->GetX();
        py = m_pPlayer->GetY();
        vx = m_pPlayer->GetPhysicalDesc()->GetVelocity().m_x;
        vy = m_pPlayer->GetPhysicalDesc()->GetVelocity().m_y;
    }
    // The edges are walked clockwise: the ship keeps turning the way it
    // already runs along the edge, which brings it back in.
    double value = 0.0;
    // Above the top edge (and right of the left edge), the sign of vx decides: running right gives
    // value > 0 and a clockwise turn. The next three tests go round the edges the same way.
    if (py < m_top && px > m_left)
    {
        value = (m_right - m_left) * vx;
    }
    else if (px > m_right && py > m_top)
    {
        value = (m_bottom - m_top) * vy;
    }
    else if (py > m_bottom && px < m_right)
    {
        value = (m_left - m_right) * vx;
    }
    else
    {
        value = (m_top - m_bottom) * vy;
    }
    // A value of exactly 0, as with no velocity, turns anticlockwise.
    return value > 0 ? TURN_CLOCKWISE : TURN_ANTICLOCKWISE;
}

bool Level::Unload()
{
    if (m_pRoot)
    {
        // The tree is destroyed first, then the arrival and outside lists, each freed except for
        // the player.
        m_pRoot->Destroy();
    }
    for (Entity*& arrivals : m_arrivals)
    {
        DeleteChain(arrivals, m_pPlayer);
    }
    DeleteChain(m_pOutside, m_pPlayer);
    m_pRoot.reset();
    m_pStarField.reset();
    m_pGrid.reset();
    return true;
}
