#pragma once
#include <cstdint>
#include <functional>
#include <memory>

class Entity;
class Projectile;
class QuadNode;

// The leaves of the level's tree as an n x n array of cells, so that code
// that wants every leaf (the collision pass, the radar, the BFG shot) walks
// them by index, and the collision pass: every frame each ship of a leaf is
// tested against each projectile of the other faction in the same leaf.
// Pairs never span two leaves, so the cost is the sum over leaves, not the
// square of all objects.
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
    std::unique_ptr<QuadNode*[]> m_cells;
    int32_t m_n;
    HitListener m_hitListener;
};

// Whether a corner of either object's triangles lies strictly inside a
// triangle of the other. Shapes not yet placed by an update touch nothing.
bool TrianglesOverlap(const Entity* p_a, const Entity* p_b);
