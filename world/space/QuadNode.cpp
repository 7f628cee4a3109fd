/*
 * A quadtree over the level's world: Build splits a rectangle into quadrants down to a fixed
 * depth, and the leaves hold tile numbers and linked lists of objects. One hidden set of tree-wide
 * values (tile set, camera, player, level, frame stamp, walk hints) serves every node. SetTileSet
 * must come before SetTiles on the root, which compiles each leaf's display list with the tile
 * set's pictures and size. Each frame Update walks the leaves, relocating objects that left their
 * leaf through the root and removing the dead. The root's Destroy clears the shared values, so the
 * next node built becomes a new root.
 */
#include "world/space/QuadNode.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/draw/Picture.h"
#include "engine/draw/TileSet.h"
#include "formats/LevelFile.h"
#include "platform/GL.h"
#include "platform/GLState.h"
#include "world/space/Camera.h"
#include "world/space/Entity.h"
#include "world/space/Level.h"
#include "world/space/PlayState.h"
#include "world/space/WalkHints.h"

namespace
{
// What the nodes of the one tree share.
struct TreeGlobals
{
    // Loaded by the first SetTileSet of a tree and kept until the tree is destroyed; paths given
    // to later calls are ignored.
    std::unique_ptr<TileSet> m_pTileSet;
    Camera* m_pCamera = nullptr;
    // Size of picture 0, used as every tile's step when display lists are compiled; 0 without a
    // picture.
    int32_t m_tileWidth = 0;
    int32_t m_tileHeight = 0;
    QuadNode* m_pRoot = nullptr;
    // Bumped by IncrementStamp; an object whose stamp equals it skips its update in UpdateMovers.
    int32_t m_frameStamp = 0;
    Entity* m_pPlayer = nullptr;
    // Told of each hostile ship that dies so it can lower its count; while null, no count changes.
    Level* m_pLevel = nullptr;
    // Where the frame's walk met its ships and its shots, leaf after leaf,
    // the last time: the next frame's walk fetches ahead along them.
    WalkHints m_shipWalk;
    WalkHints m_shotWalk;
};

// A single instance for the whole program, so the values of only one tree exist at a time.
TreeGlobals& Tree()
{
    static TreeGlobals s_tree;
    return s_tree;
}

constexpr int32_t CHILD_COUNT = 4;

Entity* NextOf(const Entity* p_object)
{
    return static_cast<Entity*>(p_object->GetNext());
}

// A position truncated toward zero, kept wide so that far-off objects (and
// non-finite positions) cannot wrap into the world.
int64_t WholeUnits(double p_value)
{
    // The limit keeps the cast to int64_t defined; NaN fails both tests and becomes -1e15, far
    // outside any node, while -0.5 truncates to 0 and so counts as inside a node that starts at 0.
    constexpr double LIMIT = 1e15;
    if (!(p_value > -LIMIT))
        return static_cast<int64_t>(-LIMIT);
    if (!(p_value < LIMIT))
        return static_cast<int64_t>(LIMIT);
    return static_cast<int64_t>(std::trunc(p_value));
}
} // namespace

QuadNode::QuadNode()
    : m_pParent(nullptr), m_pChildren{}, m_lists{}, m_left(0), m_top(0), m_right(0), m_bottom(0), m_tiles{}, m_id(0),
      m_level(0), m_displayList(0)
{
    TreeGlobals& tree = Tree();
    // The first node made while no root is registered becomes the root; the children Build creates
    // find a root and change nothing.
    if (!tree.m_pRoot)
    {
        // A new tree: nothing of an earlier one may remain.
        tree.m_pTileSet.reset();
        tree.m_pCamera = nullptr;
        tree.m_pRoot = this;
    }
}

QuadNode::~QuadNode()
{
    Destroy();
}

void QuadNode::Build(QuadNode* p_parent, int32_t p_id, int32_t p_top, int32_t p_left, int32_t p_bottom, int32_t p_right,
                     int32_t p_depth)
{
    m_pParent = p_parent;
    m_id = p_id;
    m_top = p_top;
    m_left = p_left;
    m_bottom = p_bottom;
    m_right = p_right;
    // The root is level 1, and a node reaching p_depth is a leaf, so p_depth counts every level
    // including the leaves.
    m_level = p_parent ? p_parent->m_level + 1 : 1;
    if (m_level >= p_depth)
    {
        return;
    }
    // Bounds are inclusive: top 0 and bottom 9 give midY 5 (rows 0 to 4 above, 5 to 9 below); an
    // odd span, 0 to 8, gives midY 4 and the extra row to the lower half.
    const int32_t midY = p_top + (p_bottom - p_top + 1) / 2;
    const int32_t midX = p_left + (p_right - p_left + 1) / 2;
    // Child ids are 4 * id + 0..3, ordered top-left, top-right, bottom-left, bottom-right, the
    // same index SetTile computes as right + 2 * lower.
    const int32_t first = 4 * p_id;
    for (QuadNode*& child : m_pChildren)
    {
        child = new QuadNode;
    }
    m_pChildren[0]->Build(this, first, p_top, p_left, midY - 1, midX - 1, p_depth);
    m_pChildren[1]->Build(this, first + 1, p_top, midX, midY - 1, p_right, p_depth);
    m_pChildren[2]->Build(this, first + 2, midY, p_left, p_bottom, midX - 1, p_depth);
    m_pChildren[3]->Build(this, first + 3, midY, midX, p_bottom, p_right, p_depth);
}

void QuadNode::SetCamera(Camera* p_camera)
{
    Tree().m_pCamera = p_camera;
}

bool QuadNode::SetTileSet(const char* p_path, uint8_t p_count)
{
    TreeGlobals& tree = Tree();
    if (!tree.m_pTileSet)
    {
        // Only the first call of a tree loads; the sizes below are read again on every call.
        tree.m_pTileSet = std::make_unique<TileSet>();
        tree.m_pTileSet->Load(p_path, p_count);
    }
    const Picture* first = tree.m_pTileSet->GetPicture(0);
    tree.m_tileWidth = first ? static_cast<int32_t>(first->GetWidth()) : 0;
    tree.m_tileHeight = first ? static_cast<int32_t>(first->GetHeight()) : 0;
    return true;
}

void QuadNode::SetTiles(const uint16_t* p_values, uint16_t p_count)
{
    if (!p_values)
    {
        return;
    }
    // The subtree's square of tiles: a leaf's side, doubled at every level below this node.
    int32_t side = LEAF_SIZE;
    // A node two levels above its leaves gets a side of LEAF_SIZE * 4.
    for (const QuadNode* node = this; !node->IsLeaf(); node = node->m_pChildren[0])
    {
        side *= 2;
    }
    // Each stream value k fills cell order[k], taken as row * side + column; values beyond p_count
    // or the cells are not used.
    const std::vector<int> order = LevelFile::StreamOrder(side);
    const size_t count = std::min<size_t>(p_count, order.size());
    for (size_t k = 0; k < count; ++k)
    {
        SetTile(order[k] % side, order[k] / side, side, p_values[k]);
    }
    // Only the root compiles display lists, after every tile is set; on a lower node SetTiles just
    // stores numbers.
    if (m_level == 1)
    {
        BuildTileLists();
    }
}

void QuadNode::SetTile(int32_t p_column, int32_t p_row, int32_t p_side, uint16_t p_value)
{
    // With side 20, column 13, row 4: half 10 picks child 1 (right, upper) and leaves column 3,
    // row 4 for the next level down.
    QuadNode* node = this;
    while (!node->IsLeaf())
    {
        p_side /= 2;
        const int32_t right = p_column >= p_side ? 1 : 0;
        const int32_t lower = p_row >= p_side ? 1 : 0;
        p_column -= right * p_side;
        p_row -= lower * p_side;
        node = node->m_pChildren[right + 2 * lower];
    }
    // Tiles are stored column first, which is how the display list below reads them.
    node->m_tiles[p_column][p_row] = p_value;
}

void QuadNode::BuildTileLists()
{
    if (!IsLeaf())
    {
        for (QuadNode* child : m_pChildren)
        {
            child->BuildTileLists();
        }
        return;
    }
    TreeGlobals& tree = Tree();
    const unsigned count = tree.m_pTileSet ? tree.m_pTileSet->GetCount() : 0;
    for (auto& column : m_tiles)
    {
        for (uint16_t& tile : column)
        {
            // Numbers the tile set lacks become tile 0; without a tile set every tile becomes 0.
            if (tile >= count)
            {
                tile = 0;
            }
        }
    }
    // Without a live GL context or a tile set the leaf gets no list, and DrawTiles draws nothing
    // for it.
    if (!GLState::IsAlive() || !tree.m_pTileSet)
    {
        m_displayList = 0;
        return;
    }
    m_displayList = glGenLists(1);
    // glGenLists answers 0 when it cannot allocate; the leaf then stays without a list.
    if (m_displayList == 0)
    {
        return;
    }
    glNewList(m_displayList, GL_COMPILE);
    for (int32_t x = 0; x < LEAF_SIZE; ++x)
    {
        for (int32_t y = 0; y < LEAF_SIZE; ++y)
        {
            Picture* picture = tree.m_pTileSet->GetPicture(m_tiles[x][y]);
            if (picture)
            {
                // Every picture is laid on the grid of tile 0's size, starting at the leaf's
                // top-left corner.
                picture->DrawAt(m_left + tree.m_tileWidth * x, m_top + tree.m_tileHeight * y);
            }
        }
    }
    glEndList();
}

void QuadNode::SetPlayer(Entity* p_player)
{
    Tree().m_pPlayer = p_player;
}

Entity* QuadNode::GetPlayer()
{
    return Tree().m_pPlayer;
}

void QuadNode::SetLevel(Level* p_level)
{
    Tree().m_pLevel = p_level;
}

bool QuadNode::ContainsPoint(int64_t p_x, int64_t p_y) const
{
    return m_left <= p_x && p_x <= m_right && m_top <= p_y && p_y <= m_bottom;
}

bool QuadNode::Contains(const Entity* p_object) const
{
    return ContainsPoint(WholeUnits(p_object->GetX()), WholeUnits(p_object->GetY()));
}

void QuadNode::TakeOut(Entity* p_object)
{
    p_object->Unlink();
}

void QuadNode::PushFront(Entity* p_object, int32_t p_kind)
{
    Entity* head = m_lists[p_kind];
    p_object->SetNext(head);
    p_object->SetPrev(nullptr);
    if (head)
    {
        head->SetPrev(p_object);
    }
    m_lists[p_kind] = p_object;
    p_object->SetOutside(false);
}

bool QuadNode::Insert(Entity* p_object, int32_t p_kind)
{
    if (!p_object)
    {
        return false;
    }
    if (IsLeaf())
    {
        // The object is unlinked from its old place first, then linked at the head of this leaf's
        // list of its kind; any other kind is unlinked and joins nothing.
        TakeOut(p_object);
        if (p_kind == SHIPS || p_kind == PROJECTILES || p_kind == STATICS)
        {
            PushFront(p_object, p_kind);
            return true;
        }
        return false;
    }
    // Descent follows only a child that holds the point, and the children tile their parent
    // without gaps, so only the node Insert starts from can fail them all.
    for (QuadNode* child : m_pChildren)
    {
        if (child->Contains(p_object))
        {
            return child->Insert(p_object, p_kind);
        }
    }
    if (p_object == Tree().m_pPlayer && m_level == 1)
    {
        PlaceNearest(p_object, p_kind);
        return p_kind == SHIPS || p_kind == PROJECTILES || p_kind == STATICS;
    }
    // Anything else outside leaves every list and is flagged outside; the caller then holds it,
    // and UpdateMovers deletes it.
    TakeOut(p_object);
    p_object->SetOutside(true);
    return false;
}

void QuadNode::PlaceNearest(Entity* p_object, int32_t p_kind)
{
    // The player's ship is never lost from the tree: outside the world it
    // joins the leaf at the nearest edge.
    const int64_t x = std::clamp<int64_t>(WholeUnits(p_object->GetX()), m_left, m_right);
    const int64_t y = std::clamp<int64_t>(WholeUnits(p_object->GetY()), m_top, m_bottom);
    QuadNode* node = this;
    while (!node->IsLeaf())
    {
        // Child 0 stands in should no child hold the clamped point.
        QuadNode* next = node->m_pChildren[0];
        for (QuadNode* child : node->m_pChildren)
        {
            if (child->ContainsPoint(x, y))
            {
                next = child;
                break;
            }
        }
        node = next;
    }
    // The leaf's Insert links without a containment test, so the ship can sit in a leaf whose
    // rectangle does not hold it.
    node->Insert(p_object, p_kind);
}

void QuadNode::Remove(Entity* p_object, int32_t p_kind)
{
    if (!p_object)
    {
        return;
    }
    // The list head belongs to the node, so it is advanced here before the object is unlinked and
    // deleted.
    if (!p_object->GetPrev() && p_kind >= 0 && p_kind < LIST_COUNT && m_lists[p_kind] == p_object)
    {
        m_lists[p_kind] = NextOf(p_object);
    }
    p_object->Unlink();
    delete p_object;
}

Entity* QuadNode::GetList(int32_t p_kind) const
{
    if (p_kind == SHIPS || p_kind == PROJECTILES || p_kind == STATICS)
    {
        return m_lists[p_kind];
    }
    return nullptr;
}

void QuadNode::IncrementStamp()
{
    ++Tree().m_frameStamp;
}

int32_t QuadNode::GetStamp()
{
    return Tree().m_frameStamp;
}

void QuadNode::UpdateMovers(int32_t p_kind, float p_dt)
{
    TreeGlobals& tree = Tree();
    // A ship's fields that a frame reads span its first seven cache lines, a
    // shot's its first two.
    const int lines = p_kind == SHIPS ? 7 : 2;
    Entity* object = m_lists[p_kind];
    if (object)
    {
        // The first two objects are fetched at once, since the loop fetches two places ahead.
        object->PrefetchParts();
        if (const Entity* next = NextOf(object))
            next->PrefetchParts();
    }
    WalkHints& hints = p_kind == SHIPS ? tree.m_shipWalk : tree.m_shotWalk;
    while (object)
    {
        hints.Step(object, lines);
        Entity* next = NextOf(object);
        // The parts of the object two places on (its own lines and the next
        // one's were asked for several objects ago): a shot's update is too
        // short to wait out memory for the very next one. Both are linked
        // now; what the update below removes was only hinted at, never read.
        if (next)
        {
            if (const Entity* after = NextOf(next))
                after->PrefetchParts();
        }
        // An object whose stamp already equals the frame's skips its update but is still checked
        // for its place and its death.
        if (object->GetStamp() != tree.m_frameStamp)
        {
            object->Update(p_dt);
            // The update may have added objects in front of this one or
            // removed its successor; the successor is read afterwards.
            next = NextOf(object);
        }
        if (!Contains(object))
        {
            const bool isPlayer = object == tree.m_pPlayer;
            // The ship stays only while outside the whole world; having merely crossed into
            // another leaf, it is moved like any object.
            if (isPlayer && !tree.m_pRoot->Contains(object))
            {
                // The player's ship stays in its last leaf.
                object = next;
                continue;
            }
            // The head must move on before Insert relinks the object elsewhere, or this list would
            // start inside another leaf's list.
            if (m_lists[p_kind] == object)
            {
                m_lists[p_kind] = next;
            }
            // Reinserted from the root; if it lands in a leaf walked later this frame, the stamp
            // test there decides whether it is updated again.
            tree.m_pRoot->Insert(object, p_kind);
            if (object->IsOutside())
            {
                // Insert left it unlinked and in no list, so it is deleted here.
                delete object;
            }
            object = next;
            continue;
        }
        if (object->IsDead())
        {
            // The player's dead ship is neither unlinked nor deleted, so the tree's pointer to it
            // stays valid.
            if (p_kind == SHIPS && object == tree.m_pPlayer)
            {
                // Defeat, and the player's name (entered by the level) gone.
                g_defeated = 1;
                object->MarkGone();
            }
            else if (p_kind == SHIPS)
            {
                // Read before Remove, which deletes the object.
                const bool hostile = object->IsHostile();
                Remove(object, p_kind);
                if (hostile && tree.m_pLevel)
                {
                    tree.m_pLevel->DecrementHostiles();
                }
            }
            else
            {
                Remove(object, p_kind);
            }
        }
        object = next;
    }
}

bool QuadNode::Update(float p_dt)
{
    TreeGlobals& tree = Tree();
    if (this == tree.m_pRoot)
    {
        // Only the root begins and ends the hints, so one frame records one walk over every leaf.
        tree.m_shipWalk.Begin();
        tree.m_shotWalk.Begin();
    }
    if (!IsLeaf())
    {
        for (QuadNode* child : m_pChildren)
        {
            child->Update(p_dt);
        }
    }
    else
    {
        UpdateLeaf(p_dt);
    }
    if (this == tree.m_pRoot)
    {
        tree.m_shipWalk.End();
        tree.m_shotWalk.End();
    }
    return true;
}

void QuadNode::UpdateLeaf(float p_dt)
{
    UpdateMovers(SHIPS, p_dt);
    UpdateMovers(PROJECTILES, p_dt);
    // Statics get no stamp test, relocation or removal here; next is read before the update.
    for (Entity* object = m_lists[STATICS]; object;)
    {
        Entity* next = NextOf(object);
        object->Update(p_dt);
        object = next;
    }
}

bool QuadNode::OverlapsCamera() const
{
    const Camera* camera = Tree().m_pCamera;
    // Without a camera no node is visible, so nothing below the root is drawn.
    if (!camera)
    {
        return false;
    }
    const Camera::Rect& view = camera->GetVisible();
    auto inView = [&view](int32_t p_x, int32_t p_y) {
        return view.m_left <= p_x && p_x <= view.m_right && view.m_top <= p_y && p_y <= view.m_bottom;
    };
    // A node also counts as visible when it holds a corner of the view (the test below), as for a
    // view 100 wide inside a node 1000 wide.
    return inView(m_left, m_top) || inView(m_right, m_top) || inView(m_left, m_bottom) || inView(m_right, m_bottom);
}

bool QuadNode::ContainsCameraCorner() const
{
    const Camera* camera = Tree().m_pCamera;
    if (!camera)
    {
        return false;
    }
    const Camera::Rect& view = camera->GetVisible();
    return ContainsPoint(view.m_left, view.m_top) || ContainsPoint(view.m_right, view.m_top) ||
           ContainsPoint(view.m_left, view.m_bottom) || ContainsPoint(view.m_right, view.m_bottom);
}

bool QuadNode::IsVisible() const
{
    return OverlapsCamera() || ContainsCameraCorner();
}

void QuadNode::DrawTiles()
{
    if (IsLeaf())
    {
        // A leaf without a list (no GL, no tile set, or a failed glGenLists) draws no tiles.
        if (m_displayList != 0 && GLState::IsAlive())
        {
            glCallList(m_displayList);
        }
        return;
    }
    for (QuadNode* child : m_pChildren)
    {
        if (child->IsVisible())
        {
            child->DrawTiles();
        }
    }
}

void QuadNode::DrawObjects()
{
    // After a defeat no object is drawn; DrawTiles still draws the tiles.
    if (g_defeated != 0)
    {
        return;
    }
    if (IsLeaf())
    {
        // Shots are drawn after ships, and ships after statics.
        for (int32_t kind : {STATICS, SHIPS, PROJECTILES})
        {
            for (Entity* object = m_lists[kind]; object; object = NextOf(object))
            {
                object->Draw();
            }
        }
        return;
    }
    for (QuadNode* child : m_pChildren)
    {
        if (child->IsVisible())
        {
            child->DrawObjects();
        }
    }
}

void QuadNode::CollectLeaves(QuadNode** p_array, int32_t p_count, int32_t p_n)
{
    if (!p_array || p_count <= 0)
    {
        return;
    }
    if (IsLeaf())
    {
        p_array[0] = this;
        return;
    }
    // Each child fills a quarter of the span: with p_count 16, a root two levels above its leaves
    // gives each child 4 slots and each leaf 1; a quarter of 0 leaves deeper slots unset.
    const int32_t quarter = p_count / CHILD_COUNT;
    for (int32_t k = 0; k < CHILD_COUNT; ++k)
    {
        m_pChildren[k]->CollectLeaves(p_array + k * quarter, quarter, p_n);
    }
}

void QuadNode::EmptyList(int32_t p_kind)
{
    Entity* player = Tree().m_pPlayer;
    // The head is advanced before each object is unlinked; the player's ship is spared with its
    // stamp reset, every other object deleted.
    while (Entity* object = m_lists[p_kind])
    {
        m_lists[p_kind] = NextOf(object);
        object->Unlink();
        if (object == player)
        {
            object->ResetStamp();
        }
        else
        {
            delete object;
        }
    }
}

bool QuadNode::Destroy()
{
    for (QuadNode*& child : m_pChildren)
    {
        // Deleting a child runs its destructor, which calls Destroy, so the whole subtree is freed
        // depth first.
        delete child;
        child = nullptr;
    }
    m_pParent = nullptr;
    TreeGlobals& tree = Tree();
    // A node destroyed once (level 0 again) no longer belongs to the tree
    // that holds the shared values, which may be a newer one by now.
    if (m_level != 0)
    {
        tree.m_pTileSet.reset();
    }
    if (m_displayList != 0 && GLState::IsAlive())
    {
        glDeleteLists(m_displayList, 1);
    }
    m_displayList = 0;
    // Emptied before ResetGlobals, while the tree still knows which ship to spare.
    for (int32_t kind = 0; kind < LIST_COUNT; ++kind)
    {
        EmptyList(kind);
    }
    if (tree.m_pRoot == this)
    {
        ResetGlobals();
    }
    // Level 0 marks the node destroyed, so the destructor's later Destroy leaves the shared tile
    // set alone.
    m_level = 0;
    return true;
}

void QuadNode::ResetGlobals()
{
    // Everything but the walk hints is cleared, so the next QuadNode constructed registers as a
    // new root.
    TreeGlobals& tree = Tree();
    tree.m_pTileSet.reset();
    tree.m_pCamera = nullptr;
    tree.m_tileWidth = 0;
    tree.m_tileHeight = 0;
    tree.m_pRoot = nullptr;
    tree.m_frameStamp = 0;
    tree.m_pPlayer = nullptr;
    tree.m_pLevel = nullptr;
}

QuadNode* QuadNode::GetRoot()
{
    return Tree().m_pRoot;
}

TileSet* QuadNode::GetTileSet()
{
    return Tree().m_pTileSet.get();
}

int32_t QuadNode::GetTileWidth()
{
    return Tree().m_tileWidth;
}

int32_t QuadNode::GetTileHeight()
{
    return Tree().m_tileHeight;
}
