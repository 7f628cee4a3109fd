#pragma once
#include <cstdint>
#include <memory>

class Camera;
class Entity;
class Level;
class TileSet;

// The level's tiles and objects in one quadtree. The root covers the whole
// world; inner nodes have four children (top left, top right, bottom left,
// bottom right); all leaves lie at one depth and each covers 5 x 5 tiles,
// drawn from one display list, and holds the objects whose positions lie in
// it, one list per object kind: 0 ships (and explosions), 2 projectiles,
// 3 static objects; list 1 is never filled. Each frame the tree updates every
// object once, moves objects that left their leaf, and deletes those that
// died or left the world; drawing and the collision pass only look at leaves.
//
// Rectangles are inclusive on all four sides. One tree exists at a time: the
// tile set, camera, tile size, root, frame stamp, player and level are shared
// by its nodes.
class QuadNode
{
public:
    // Object kinds, the index of a node's lists.
    static constexpr int32_t SHIPS = 0;
    static constexpr int32_t PROJECTILES = 2;
    static constexpr int32_t STATICS = 3;
    static constexpr int32_t LIST_COUNT = 4;
    // Tiles a leaf side.
    static constexpr int32_t LEAF_SIZE = 5;

    // The first node made while no root is registered becomes the root and
    // starts a fresh tree (no tile set, no camera).
    QuadNode();
    // Destroys the subtree and its objects.
    ~QuadNode();
    QuadNode(const QuadNode&) = delete;
    QuadNode& operator=(const QuadNode&) = delete;

    // Building, in this order: SetTileSet (its tile size sizes the world),
    // Build, SetCamera, SetTiles
    // This node and its subtree down to p_depth (the root is level 1).
    void Build(QuadNode* p_parent, int32_t p_id, int32_t p_top, int32_t p_left, int32_t p_bottom, int32_t p_right,
               int32_t p_depth);
    static void SetCamera(Camera* p_camera);
    // Loads p_count pictures from p_path unless the tree has a tile set; the
    // tile size is that of picture 0. True.
    static bool SetTileSet(const char* p_path, uint8_t p_count);
    // Hands p_count tile numbers, in the order of a level file's tile stream
    // over this subtree's square, to the leaves; at the root the display
    // lists are built after.
    void SetTiles(const uint16_t* p_values, uint16_t p_count);
    // Numbers past the tile set's end become 0; each leaf compiles its list.
    void BuildTileLists();
    static int32_t GetLeafSize() { return LEAF_SIZE; }

    // The game's side of the tree: the player's ship is never deleted by it,
    // and the level hears of every hostile ship that dies.
    static void SetPlayer(Entity* p_player);
    static Entity* GetPlayer();
    static void SetLevel(Level* p_level);

    // Objects
    // Puts p_object at the front of list p_kind of the leaf that contains
    // its position; true when it was placed. An object outside the node (for
    // the root, outside the world) or of kind 1 is taken out of its list and
    // placed nowhere (outside the world it is flagged outside); the player's
    // ship is placed in the leaf nearest to it instead.
    bool Insert(Entity* p_object, int32_t p_kind);
    // Takes p_object out of list p_kind and deletes it.
    void Remove(Entity* p_object, int32_t p_kind);
    // Whether the position, truncated toward zero, lies in the rectangle.
    bool Contains(const Entity* p_object) const;
    // The first object of list 0, 2 or 3; null for any other kind.
    Entity* GetList(int32_t p_kind) const;

    // Frame
    // One frame of every object of the subtree; true.
    bool Update(float p_dt);
    static void IncrementStamp();
    static int32_t GetStamp();
    void DrawTiles();
    void DrawObjects();
    // Visibility against the camera's rectangle (both inclusive).
    bool OverlapsCamera() const;
    bool ContainsCameraCorner() const;

    // Leaves
    // Writes the p_count leaves of the subtree into p_array in quadtree order.
    void CollectLeaves(QuadNode** p_array, int32_t p_count, int32_t p_n);
    bool IsLeaf() const { return m_pChildren[0] == nullptr; }

    // Inspection
    int32_t GetLeft() const { return m_left; }
    int32_t GetTop() const { return m_top; }
    int32_t GetRight() const { return m_right; }
    int32_t GetBottom() const { return m_bottom; }
    int32_t GetId() const { return m_id; }
    int32_t GetLevel() const { return m_level; }
    QuadNode* GetParent() const { return m_pParent; }
    QuadNode* GetChild(int p_index) const { return m_pChildren[p_index]; }
    uint16_t GetTile(int p_column, int p_row) const { return m_tiles[p_column][p_row]; }
    uint32_t GetDisplayList() const { return m_displayList; }
    static QuadNode* GetRoot();
    static TileSet* GetTileSet();
    static int32_t GetTileWidth();
    static int32_t GetTileHeight();

    // Teardown
    // Deletes the subtree, the tile set (first node destroyed), the display
    // list and every object but the player's ship, which is only taken out
    // (its stamp back to 0). The root also resets every shared value.
    bool Destroy();
    static void ResetGlobals();

private:
    bool ContainsPoint(int64_t p_x, int64_t p_y) const;
    // Tile (p_column, p_row) of this subtree's p_side x p_side square.
    void SetTile(int32_t p_column, int32_t p_row, int32_t p_side, uint16_t p_value);
    void UpdateLeaf(float p_dt);
    void UpdateMovers(int32_t p_kind, float p_dt);
    void PlaceNearest(Entity* p_object, int32_t p_kind);
    void PushFront(Entity* p_object, int32_t p_kind);
    void TakeOut(Entity* p_object);
    void EmptyList(int32_t p_kind);
    bool IsVisible() const;

    QuadNode* m_pParent;
    QuadNode* m_pChildren[4];
    Entity* m_lists[LIST_COUNT];
    int32_t m_left;
    int32_t m_top;
    int32_t m_right;
    int32_t m_bottom;
    uint16_t m_tiles[LEAF_SIZE][LEAF_SIZE];
    int32_t m_id;
    int32_t m_level;
    uint32_t m_displayList;
};
