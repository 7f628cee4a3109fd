#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "formats/LevelFile.h"
#include "world/space/Entity.h"

class Camera;
class QuadNode;
class SectorGrid;
class ShipPlacer;
class StarField;

// The world of one mission: the quadtree of tiles and objects, the sector
// grid through which collisions are found, the star field of levels painted
// with the star tile, the playable bounds, the mission clock and the count
// of hostile ships. Everything that enters the world during play is handed
// to it with AddObject, and it owns every object in its lists.
//
// Objects handed to it outside the world are kept on a list of the level's
// own and deleted with it. An object added while the tree is being updated
// joins the tree after that pass, updated exactly once in its first frame.
class Level
{
public:
    // Object kinds: ships and explosions, projectiles, placed static objects.
    static constexpr int32_t SHIPS = 0;
    static constexpr int32_t PROJECTILES = 2;
    static constexpr int32_t STATICS = 3;
    // The one tile set that gets a star field instead of a tiled backdrop.
    static constexpr const char* STAR_TILE = "Art\\startile000.bmp";
    // Tiles a numbered series holds at most.
    static constexpr uint8_t SERIES_TILES = 200;
    // The playable area keeps this margin (15 tiles of 128) from the edge.
    static constexpr int32_t MARGIN = 1920;
    static constexpr int32_t BOUNDS_TILE = 128;
    // Turn codes that head the player back inside, and "inside".
    static constexpr int32_t TURN_ANTICLOCKWISE = 2;
    static constexpr int32_t TURN_CLOCKWISE = 3;
    static constexpr int32_t INSIDE = 4;
    // Why a level file cut inside its entity or enemy records is refused.
    static constexpr const char* CUT_SHORT_REASON = "the file ends inside its entity or enemy records";

    // Construction: no world yet; seeds the shared generator with the time.
    Level();
    // Unloads.
    ~Level();
    Level(const Level&) = delete;
    Level& operator=(const Level&) = delete;

    // Loading
    // The level file at p_path, read through the level codec: tile set,
    // side, tiles, static objects ("Entity\<bitmap>"), enemies
    // ("entity\air<nnn>.nme"), with the player's ship readied and placed and
    // the enemy ships made by p_ships, and the names entered in p_names
    // (emptied first: "player" and every named object). Whoever loads a
    // level hands both: mission play its ships and the campaign's registry.
    // False with nothing built for a null path, a file the codec refuses
    // (not opened, a bad side, a short tile stream), a file that ends inside
    // its object lists, a side below 10 or a tile set without pictures. Each
    // of these but the null path is told to DataErrors with its reason.
    bool Load(const char* p_path, Camera* p_camera, const ShipPlacer& p_ships, Entity::Registry& p_names);
    // Why the last Load refused its file; empty after a load that worked.
    const std::string& GetLoadError() const { return m_loadError; }

    // Building
    // The tree over a p_side x p_side tile world painted with the series of
    // p_tileSet (the star tile gets the star field), its p_side x p_side tile
    // numbers in quadtree order, the sector grid, the bounds, and the
    // player's ship placed 100 units inside the top-left corner of the
    // bounds (resetting its motion is the ship's own business). False, with
    // nothing built, for a side that is not 5 x 2^k with 1 <= k <= 5, without
    // tiles, or when the tile bitmaps have no size. p_display* is the
    // display's size in pixels, for the star field.
    bool BuildWorld(const char* p_tileSet, uint16_t p_side, const uint16_t* p_tiles, Camera* p_camera, Entity* p_player,
                    int32_t p_displayWidth, int32_t p_displayHeight);
    // The depth of the tree for a side: 10 gives 2, 20 gives 3, ... 160 gives 6.
    static int32_t DepthFor(uint16_t p_side);
    static bool IsSupportedSide(uint32_t p_side);

    // Objects
    // Takes ownership of p_object (null is ignored) as p_kind, and hands it
    // the player's ship.
    void AddObject(Entity* p_object, int32_t p_kind);
    // A coordinate of the level file as the game takes it.
    static float Coordinate(int32_t p_stored);

    // Frame
    // The clock, the stars, one frame of every object, then the collisions.
    bool Update(float p_dt);
    // Stars, visible tiles and objects, then the boundary.
    void Draw();
    // INSIDE, or the turn code that heads the player back in.
    int32_t CheckBounds(double p_x, double p_y) const;

    // Counts for the campaign
    void DecrementHostiles() { --m_hostilesLeft; }
    void SetEnemiesLoaded(uint32_t p_count);
    int32_t GetHostilesLeft() const { return m_hostilesLeft; }
    int32_t GetKills() const { return static_cast<int32_t>(m_enemiesLoaded) - m_hostilesLeft; }
    double GetClock() const { return m_clock; }

    // Parts
    QuadNode* GetRoot() const { return m_pRoot.get(); }
    SectorGrid* GetSectorGrid() const { return m_pGrid.get(); }
    StarField* GetStarField() const { return m_pStarField.get(); }
    Entity* GetPlayer() const { return m_pPlayer; }
    int32_t GetLeft() const { return m_left; }
    int32_t GetTop() const { return m_top; }
    int32_t GetRight() const { return m_right; }
    int32_t GetBottom() const { return m_bottom; }
    // The objects kept outside the world, newest first.
    Entity* GetOutsideList() const { return m_pOutside; }

    // Teardown: every object but the player's ship is deleted; true.
    bool Unload();

private:
    // Keeps p_reason as the load's error and tells DataErrors; false.
    bool Refuse(const char* p_path, const std::string& p_reason);
    void PlaceEntities(const std::vector<LevelFile::Entity>& p_entities, Entity::Registry& p_names);
    void Keep(Entity* p_object);
    void PlaceArrivals(float p_dt);
    void DrawBoundary();

    std::unique_ptr<QuadNode> m_pRoot;
    std::unique_ptr<SectorGrid> m_pGrid;
    int32_t m_left;
    int32_t m_top;
    int32_t m_right;
    int32_t m_bottom;
    std::unique_ptr<StarField> m_pStarField;
    Entity* m_pPlayer;
    uint32_t m_enemiesLoaded;
    int32_t m_hostilesLeft;
    double m_clock;
    // Objects placed nowhere (outside the world, or of no list's kind).
    Entity* m_pOutside;
    // Objects added during the tree's update, one chain per kind, waiting
    // for the end of the pass.
    Entity* m_arrivals[4];
    bool m_updating;
    std::string m_loadError;
};
