/*
 * Builds an array of the tree's leaves and runs the per-leaf collision pass between ships and
 * projectiles of different factions. CheckCollisions brackets the pass with the two walk hints and
 * calls CollideCell once per cell, using the same leaf for ships and projectiles. CollideCell
 * first groups the leaf's projectiles by faction through GatherShots, reusing member vectors. It
 * then tests each ship against the foreign shots through TryHit, which damages the ship, tells the
 * hit listener and removes shots that do not outlast hits. The file-local helpers test triangle
 * corners lying strictly inside triangles, and TrianglesOverlap applies that test in both
 * directions.
 */
#include "world/space/SectorGrid.h"

#include <limits>
#include <utility>

#include "engine/draw/PhysicalDesc.h"
#include "world/space/Entity.h"
#include "world/space/Projectile.h"
#include "world/space/QuadNode.h"

namespace
{
using Triangle = PhysicalDesc::Triangle;

// The z component of the 2D cross product a x b; its sign says on which side of b the vector a
// lies.
double Cross(double p_ax, double p_ay, double p_bx, double p_by)
{
    return p_ax * p_by - p_ay * p_bx;
}

// Strictly inside: a point on an edge or a corner is out; either winding.
bool Inside(const Vector2& p_point, const Triangle& p_triangle)
{
    const Vector2& v0 = p_triangle.m_vertex[0];
    const Vector2& v1 = p_triangle.m_vertex[1];
    const Vector2& v2 = p_triangle.m_vertex[2];
    // Each c crosses the vector from the point to a vertex with the edge leaving that vertex, and
    // all three share one sign only when the point is on the inner side of every edge; a zero
    // (point on an edge's line) or a NaN fails both tests.
    const double c0 = Cross(v0.m_x - p_point.m_x, v0.m_y - p_point.m_y, v0.m_x - v1.m_x, v0.m_y - v1.m_y);
    const double c1 = Cross(v1.m_x - p_point.m_x, v1.m_y - p_point.m_y, v1.m_x - v2.m_x, v1.m_y - v2.m_y);
    const double c2 = Cross(v2.m_x - p_point.m_x, v2.m_y - p_point.m_y, v2.m_x - v0.m_x, v2.m_y - v0.m_y);
    return (c0 > 0 && c1 > 0 && c2 > 0) || (c0 < 0 && c1 < 0 && c2 < 0);
}

// The lines of an object that hold its links and its faction.
constexpr int FACTION_LINES = 2;

// The world shape of an object, or none while it is not placed.
struct Shape
{
    const Triangle* m_pTriangles = nullptr;
    int m_count = 0;
};

Shape PlacedShape(const Entity* p_object)
{
    // A null object, one with no physical description, or one not yet placed gives count 0, which
    // every caller reads as no shape.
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
    // Every corner of every inner triangle is tested against every outer triangle, stopping at the
    // first hit, so the cost is outer count x inner count x 3; an empty shape on either side gives
    // false.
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
    // Cleared before the argument checks, so a bad call leaves zero cells rather than the old
    // array.
    m_cells.reset();
    m_n = 0;
    if (!p_root || p_n <= 0)
    {
        return;
    }
    const int32_t count = p_n * p_n;
    auto leaves = std::make_unique<QuadNode*[]>(count);
    // In quadtree order each consecutive four leaves are the children of one parent.
    p_root->CollectLeaves(leaves.get(), count, p_n);
    m_cells = std::make_unique<QuadNode*[]>(count);
    // A single leaf is the root itself and forms no group of four.
    if (p_n == 1)
    {
        m_cells[0] = leaves[0];
        m_n = 1;
        return;
    }
    // Group j fills the j-th 2 x 2 block, blocks taken row by row; for p_n = 4, group 1 (leaves 4
    // to 7) lands in cells 2, 3, 6 and 7. With an odd p_n above 1 the last row and column are not
    // filled and stay null from make_unique, which GetCell returns and CollideCell skips.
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
    return (p_index >= 0 && p_index < GetCellCount()) ? m_cells[p_index] : nullptr;
}

void SectorGrid::SetHitListener(HitListener p_listener)
{
    m_hitListener = std::move(p_listener);
}

void SectorGrid::CheckCollisions()
{
    const int32_t count = GetCellCount();
    // Hints are stepped only between Begin and End, which m_inPass signals to CollideCell; a call
    // from outside the pass runs without hints.
    m_shipWalk.Begin();
    m_shotWalk.Begin();
    m_inPass = true;
    for (int32_t i = 0; i < count; ++i)
    {
        CollideCell(m_cells[i], m_cells[i]);
    }
    m_inPass = false;
    m_shipWalk.End();
    m_shotWalk.End();
}

SectorGrid::Outline SectorGrid::OutlineOf(const Entity* p_object)
{
    Outline outline;
    const Shape shape = PlacedShape(p_object);
    outline.m_pTriangles = shape.m_pTriangles;
    outline.m_count = shape.m_count;
    // An unplaced object keeps count 0 and an all-zero box; CollideCell skips such a ship, and
    // such a shot may pass the box test, but CornerInside then finds no corner.
    if (shape.m_count == 0)
    {
        return outline;
    }
    // Corners that are not numbers lie inside nothing and widen no box.
    outline.m_left = outline.m_top = std::numeric_limits<double>::infinity();
    outline.m_right = outline.m_bottom = -std::numeric_limits<double>::infinity();
    for (int t = 0; t < shape.m_count; ++t)
    {
        for (const Vector2& corner : shape.m_pTriangles[t].m_vertex)
        {
            outline.m_left = corner.m_x < outline.m_left ? corner.m_x : outline.m_left;
            outline.m_right = corner.m_x > outline.m_right ? corner.m_x : outline.m_right;
            outline.m_top = corner.m_y < outline.m_top ? corner.m_y : outline.m_top;
            outline.m_bottom = corner.m_y > outline.m_bottom ? corner.m_y : outline.m_bottom;
        }
    }
    return outline;
}

void SectorGrid::GatherShots(QuadNode* p_node, WalkHints* p_hints)
{
    // Cleared, not freed, so capacity carries over from cell to cell.
    m_gathered.clear();
    m_sideOf.clear();
    m_sides.clear();
    for (Entity* e = p_node->GetList(QuadNode::PROJECTILES); e; e = static_cast<Entity*>(e->GetNext()))
    {
        if (p_hints)
            p_hints->Step(e, FACTION_LINES);
        // Every entry of the projectile list is taken to be a Projectile.
        auto* shot = static_cast<Projectile*>(e);
        const uint8_t faction = shot->GetFaction();
        uint32_t side = 0;
        // Linear search over the factions seen so far; an unseen faction opens a new side, and in
        // this loop m_end counts its shots.
        while (side < m_sides.size() && m_sides[side].m_faction != faction)
        {
            ++side;
        }
        if (side == m_sides.size())
        {
            m_sides.push_back({faction, 0, 0});
        }
        ++m_sides[side].m_end;
        m_sideOf.push_back(side);
        m_gathered.push_back({shot, {}, faction, false, false});
    }
    // Runs in the order the factions first appear; m_end counts until here.
    uint32_t first = 0;
    // Turns the counts into start offsets and resets m_end to the start, where it serves as the
    // fill cursor below; list factions A, B, A, C give counts 2, 1, 1 and starts 0, 2, 3.
    for (Side& side : m_sides)
    {
        const uint32_t count = side.m_end;
        side.m_first = side.m_end = first;
        first += count;
    }
    m_shots.resize(m_gathered.size());
    m_listOrder.resize(m_gathered.size());
    for (size_t i = 0; i < m_gathered.size(); ++i)
    {
        // A stable counting sort: for A, B, A, C the places are 0, 2, 1, 3, so m_shots reads A, A,
        // B, C and m_listOrder is 0, 2, 1, 3; afterwards each m_end is one past its run.
        const uint32_t place = m_sides[m_sideOf[i]].m_end++;
        m_shots[place] = m_gathered[i];
        m_listOrder[i] = place;
    }
}

void SectorGrid::TryHit(Entity& p_ship, const Outline& p_shipOutline, Shot& p_shot, QuadNode* p_projectiles)
{
    // A shot removed for an earlier ship of this cell stays in m_shots as a pointer to a deleted
    // object, and only this flag keeps it from being read.
    if (p_shot.m_spent)
    {
        return;
    }
    // Computed once per gathered shot and reused by every later ship of the cell.
    if (!p_shot.m_outlined)
    {
        p_shot.m_outline = OutlineOf(p_shot.m_pShot);
        p_shot.m_outlined = true;
    }
    const Outline& outline = p_shot.m_outline;
    if (outline.m_right < p_shipOutline.m_left || outline.m_left > p_shipOutline.m_right ||
        outline.m_bottom < p_shipOutline.m_top || outline.m_top > p_shipOutline.m_bottom)
    {
        return;
    }
    // Only a shot corner inside a ship triangle counts; a ship corner inside the shot does not,
    // unlike TrianglesOverlap.
    if (!CornerInside({p_shipOutline.m_pTriangles, p_shipOutline.m_count}, {outline.m_pTriangles, outline.m_count}))
    {
        return;
    }
    Projectile* shot = p_shot.m_pShot;
    // Damage, then listener, then removal, so the listener still sees a live projectile.
    p_ship.TakeDamage(shot->GetDamage());
    if (m_hitListener)
    {
        m_hitListener(p_ship, *shot);
    }
    if (!shot->OutlastsHits())
    {
        // Remove also deletes the shot; ships live in a different list, so CollideCell's ship walk
        // carries on.
        p_shot.m_spent = true;
        shot->SetDead(true);
        p_projectiles->Remove(shot, QuadNode::PROJECTILES);
    }
}

// Each ship meets the other factions' shots in list order, as a walk of the
// whole list that skips its own side would; it never touches a shot of its
// own side, which in a crowd is nearly all of them.
void SectorGrid::CollideCell(QuadNode* p_ships, QuadNode* p_projectiles)
{
    if (!p_ships || !p_projectiles || !p_ships->GetList(QuadNode::SHIPS) ||
        !p_projectiles->GetList(QuadNode::PROJECTILES))
    {
        return;
    }
    // Gathered after the empty check, so a cell lacking ships or shots steps no hints.
    GatherShots(p_projectiles, m_inPass ? &m_shotWalk : nullptr);
    WalkHints* shipWalk = m_inPass ? &m_shipWalk : nullptr;
    // Whether a ship of p_faction has any foreign shot in this cell.
    auto crosses = [this](uint8_t p_faction) {
        for (const Side& side : m_sides)
            if (side.m_faction != p_faction)
                return true;
        return false;
    };
    bool shotsFetched = false;
    for (Entity* ship = p_ships->GetList(QuadNode::SHIPS); ship; ship = static_cast<Entity*>(ship->GetNext()))
    {
        if (shipWalk)
            shipWalk->Step(ship, FACTION_LINES);
        // The next ship's shape is read only if it meets shots of another
        // side; its own lines are on their way already.
        const Entity* next = static_cast<const Entity*>(ship->GetNext());
        if (next && crosses(next->GetFaction()))
            next->PrefetchMotion();
        const uint8_t faction = ship->GetFaction();
        // other ends as the last foreign side and is used only when others is 1.
        const Side* other = nullptr;
        int others = 0;
        for (const Side& side : m_sides)
        {
            if (side.m_faction != faction)
            {
                other = &side;
                ++others;
            }
        }
        // Done once per cell, for the first ship with foreign shots; that ship's own faction's
        // shots are not fetched.
        if (others > 0 && !shotsFetched)
        {
            // This ship meets every unspent shot of the other sides, whose
            // shapes are asked for together rather than one by one.
            shotsFetched = true;
            for (const Shot& shot : m_shots)
                if (shot.m_faction != faction)
                    shot.m_pShot->PrefetchMotion();
        }
        // A ship without a foreign side or without a placed shape gets count 0 and is skipped.
        const Outline shipOutline = others > 0 ? OutlineOf(ship) : Outline();
        if (shipOutline.m_count == 0)
        {
            continue;
        }
        if (others == 1)
        {
            // With one foreign side its run of m_shots is already in list order.
            for (uint32_t i = other->m_first; i < other->m_end; ++i)
            {
                TryHit(*ship, shipOutline, m_shots[i], p_projectiles);
            }
        }
        else if (others > 1)
        {
            // With several foreign sides m_listOrder restores list order across them, so hits land
            // and are heard in list order.
            for (uint32_t i : m_listOrder)
            {
                if (m_shots[i].m_faction != faction)
                {
                    TryHit(*ship, shipOutline, m_shots[i], p_projectiles);
                }
            }
        }
    }
}

bool TrianglesOverlap(const Entity* p_a, const Entity* p_b)
{
    // Unplaced objects give empty shapes, so either one being unplaced yields false.
    const Shape a = PlacedShape(p_a);
    const Shape b = PlacedShape(p_b);
    return CornerInside(a, b) || CornerInside(b, a);
}
