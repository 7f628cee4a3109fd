#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/draw/PhysicalDesc.h"
#include "world/space/WalkHints.h"

class Entity;
class Projectile;
class QuadNode;

// The leaves of the level's tree as an n x n array of cells, so that code
// that wants every leaf (the collision pass, the radar, the BFG shot) walks
// them by index, and the collision pass: every frame each ship of a leaf is
// tested against each projectile of the other faction in the same leaf.
// Pairs never span two leaves, so the cost is the sum over leaves, not the
// square of all objects.
//
// The cells are not a map of the world. The leaves, collected in quadtree
// order, fill 2 x 2 blocks four at a time, the blocks taken row by row: the
// j-th group of four goes to cells (r, c), (r, c + 1), (r + 1, c),
// (r + 1, c + 1) of the j-th block. Cell (row, column) lies at that place of
// the world only up to 4 x 4 leaves; beyond, neighbouring cells may hold
// leaves far apart. Users visit every cell and rely on no order.
class SectorGrid
{
public:
    // Construction: no cells.
    SectorGrid();
    ~SectorGrid();
    SectorGrid(const SectorGrid&) = delete;
    SectorGrid& operator=(const SectorGrid&) = delete;

    // Fills p_n x p_n cells with the leaves of p_root, four at a time into
    // 2 x 2 blocks in quadtree order. An earlier array is freed first.
    void Build(QuadNode* p_root, int32_t p_n);
    int32_t GetCellCount() const { return m_n * m_n; }
    // The leaf of cell p_index; null outside 0 to n x n - 1.
    QuadNode* GetCell(int32_t p_index) const;

    // Collisions
    // Every cell against itself.
    void CheckCollisions();
    // The ships of p_ships against the projectiles of p_projectiles: a
    // projectile corner inside a ship triangle damages the ship and spends
    // the projectile unless it is a beam, a bomb or a BFG shot.
    void CollideCell(QuadNode* p_ships, QuadNode* p_projectiles);

    // Watching
    // p_listener hears of every hit as it lands (after the damage, before a
    // spent projectile goes); an empty one hears nothing.
    using HitListener = std::function<void(const Entity& p_ship, const Projectile& p_shot)>;
    void SetHitListener(HitListener p_listener);

private:
    // World triangles and the box around their corners: a corner strictly
    // inside a triangle lies inside both boxes, so boxes apart never hit.
    struct Outline
    {
        const PhysicalDesc::Triangle* m_pTriangles = nullptr;
        int m_count = 0;
        double m_left = 0.0;
        double m_top = 0.0;
        double m_right = 0.0;
        double m_bottom = 0.0;
    };
    // A projectile of the cell being tested; its outline is taken when a
    // ship of another faction first needs it.
    struct Shot
    {
        Projectile* m_pShot;
        Outline m_outline;
        uint8_t m_faction;
        bool m_outlined;
        bool m_spent;
    };
    // The shots of one faction: a run of m_shots.
    struct Side
    {
        uint8_t m_faction;
        uint32_t m_first;
        uint32_t m_end;
    };

    // The pass
    static Outline OutlineOf(const Entity* p_object);
    // Fills m_shots with the projectiles of p_node, grouped by faction and
    // in list order within each group, and m_listOrder with their list order;
    // the walk steps p_hints when there are any.
    void GatherShots(QuadNode* p_node, WalkHints* p_hints);
    void TryHit(Entity& p_ship, const Outline& p_shipOutline, Shot& p_shot, QuadNode* p_projectiles);

    std::unique_ptr<QuadNode*[]> m_cells;
    int32_t m_n;
    HitListener m_hitListener;
    // Working space of the pass, kept so that it allocates only while it grows.
    std::vector<Shot> m_gathered;
    std::vector<uint32_t> m_sideOf;
    std::vector<Shot> m_shots;
    std::vector<uint32_t> m_listOrder;
    std::vector<Side> m_sides;
    // Where the pass met its ships and its shots, cell after cell, the last
    // time; the next pass fetches ahead along them. Pairs tested outside
    // the pass leave them alone.
    WalkHints m_shipWalk;
    WalkHints m_shotWalk;
    bool m_inPass = false;
};

// Whether a corner of either object's triangles lies strictly inside a
// triangle of the other. Shapes not yet placed by an update touch nothing.
bool TrianglesOverlap(const Entity* p_a, const Entity* p_b);
