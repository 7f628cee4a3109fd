/*
 * Keeps the leaves of the level's quadtree in an n x n cell array and runs the collision pass over
 * it. Build copies the leaf pointers in quadtree order into 2 x 2 blocks. CheckCollisions then
 * pairs each cell with itself: each placed ship's triangles are tested against the corners of each
 * enemy projectile in that leaf. A hit damages the ship, tells the optional listener and, unless
 * the shot outlasts hits, marks the shot dead and unlinks it while the walk goes on. The tests
 * look only at triangle corners, so two shapes that cross with no corner inside the other do not
 * touch.
 */
#include "world/SectorGrid.h"

#include <utility>

#include "engine/PhysicalDesc.h"
#include "world/Entity.h"
#include "world/Projectile.h"
#include "world/QuadNode.h"

namespace
{
using Triangle = PhysicalDesc::Triangle;

// The z part of the 2D cross product. Its sign tells which side of b the vector a lies on.
double Cross(double p_ax, double p_ay, double p_bx, double p_by)
{
    return p_ax * p_by - p_ay * p_bx;
}

// Strictly inside: a point on an edge or a corner is out; either winding.
bool Inside(const Vector2& p_point, const Triangle& p_triangle)
{
    // Each vertex is crossed with its edge toward the next vertex. Example: for the triangle
    // (0,0), (4,0), (0,4) and the point (1,1), the values are -4, -8 and -4. All have one sign, so
    // the point is inside.
    const Vector2& v0 = p_triangle.m_vertex[0];
    const Vector2& v1 = p_triangle.m_vertex[1];
    const Vector2& v2 = p_triangle.m_vertex[2];
    const double c0 = Cross(v0.m_x - p_point.m_x, v0.m_y - p_point.m_y, v0.m_x - v1.m_x, v0.m_y - v1.m_y);
    const double c1 = Cross(v1.m_x - p_point.m_x, v1.m_y - p_point.m_y, v1.m_x - v2.m_x, v1.m_y - v2.m_y);
    const double c2 = Cross(v2.m_x - p_point.m_x, v2.m_y - p_point.m_y, v2.m_x - v0.m_x, v2.m_y - v0.m_y);
    return (c0 > 0 && c1 > 0 && c2 > 0) || (c0 < 0 && c1 < 0 && c2 < 0);
}

// The world shape of an object, or none while it is not placed.
struct Shape
{
    const Triangle* m_pTriangles = nullptr;
    int m_count = 0;
};

// A null object, one with no physics, or one not yet placed gives a shape with zero triangles, so
// it overlaps nothing.
Shape PlacedShape(const Entity* p_object)
{
    const PhysicalDesc* physics = p_object ? p_object->GetPhysicalDesc() : nullptr;
    if (!physics || !physics->IsPlaced())
    {
        return {};
    }
    return {physics->GetWorldTriangles(), physics->GetTriangleCount()};
}

// Whether a corner of p_inner lies inside a triangle of p_outer.
bool CornerInside(const Shape& p_outer, const Shape& p_inner)
{
    for (int t = 0; t < p_outer.m_count; ++t)
    {
        for (int u = 0; u < p_inner.m_count; ++u)
        {
            for (const Vector2& corner : p_inner.m_pTriangles[u].m_vertex)
            {
                if (Inside(corner, p_outer.m_pTriangles[t]))
                {
                    return true;
                }
            }
        }
    }
    return false;
}
} // namespace

SectorGrid::SectorGrid() : m_n(0)
{
}

SectorGrid::~SectorGrid() = default;

void SectorGrid::Build(QuadNode* p_root, int32_t p_n)
{
    // The old cells are dropped before the argument checks, so a bad call leaves an empty grid.
    m_cells.reset();
    m_n = 0;
    if (!p_root || p_n <= 0)
    {
        return;
    }
    const int32_t count = p_n * p_n;
    auto leaves = std::make_unique<QuadNode*[]>(count);
    // CollectLeaves fills the array so that each run of four leaves forms one 2 x 2 block.
    p_root->CollectLeaves(leaves.get(), count, p_n);
    m_cells = std::make_unique<QuadNode*[]>(count);
    if (p_n == 1)
    {
        m_cells[0] = leaves[0];
        m_n = 1;
        return;
    }
    // Example for p_n = 4: group 0 fills cells 0, 1, 4 and 5, group 1 fills 2, 3, 6 and 7, and
    // group 2 fills 8, 9, 12 and 13. With an odd p_n above 1, the last row and column keep the
    // null that make_unique gives them.
    int32_t group = 0;
    for (int32_t row = 0; row + 1 < p_n; row += 2)
    {
        for (int32_t column = 0; column + 1 < p_n; column += 2)
        {
            QuadNode** four = &leaves[group * 4];
            m_cells[row * p_n + column] = four[0];
            m_cells[row * p_n + column + 1] = four[1];
            m_cells[(row + 1) * p_n + column] = four[2];
            m_cells[(row + 1) * p_n + column + 1] = four[3];
            ++group;
        }
    }
    m_n = p_n;
}

QuadNode* SectorGrid::GetCell(int32_t p_index) const
{
    // Out-of-range indexes, including every index of an empty grid, give null instead of reading
    // the array.
    return (p_index >= 0 && p_index < GetCellCount()) ? m_cells[p_index] : nullptr;
}

void SectorGrid::SetHitListener(HitListener p_listener)
{
    m_hitListener = std::move(p_listener);
}

void SectorGrid::CheckCollisions()
{
    const int32_t count = GetCellCount();
    for (int32_t i = 0; i < count; ++i)
    {
        CollideCell(m_cells[i], m_cells[i]);
    }
}

void SectorGrid::CollideCell(QuadNode* p_ships, QuadNode* p_projectiles)
{
    if (!p_ships || !p_projectiles)
    {
        return;
    }
    // Each ship's shape is taken once and used for every shot in the cell.
    for (Entity* ship = p_ships->GetList(QuadNode::SHIPS); ship; ship = static_cast<Entity*>(ship->GetNext()))
    {
        const Shape shipShape = PlacedShape(ship);
        auto* shot = static_cast<Projectile*>(p_projectiles->GetList(QuadNode::PROJECTILES));
        while (shot)
        {
            // Shots of the ship's own faction never hit it.
            if (shot->GetFaction() != ship->GetFaction() && CornerInside(shipShape, PlacedShape(shot)))
            {
                ship->TakeDamage(shot->GetDamage());
                if (m_hitListener)
                    m_hitListener(*ship, *shot);
                if (!shot->OutlastsHits())
                {
                    // The shot before the removed one is kept, so the step below moves to whatever
                    // follows it in the list. When the removed shot was the head, before is null
                    // and the walk starts again from the list head.
                    auto* before = static_cast<Projectile*>(shot->GetPrev());
                    shot->SetDead(true);
                    p_projectiles->Remove(shot, QuadNode::PROJECTILES);
                    shot = before;
                }
            }
            shot = shot ? static_cast<Projectile*>(shot->GetNext())
                        : static_cast<Projectile*>(p_projectiles->GetList(QuadNode::PROJECTILES));
        }
    }
}

bool TrianglesOverlap(const Entity* p_a, const Entity* p_b)
{
    const Shape a = PlacedShape(p_a);
    const Shape b = PlacedShape(p_b);
    // Corners are tested both ways, so a small shape inside a large one is caught in either
    // argument order.
    return CornerInside(a, b) || CornerInside(b, a);
}
