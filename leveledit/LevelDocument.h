#pragma once
#include "leveledit/PlacedObject.h"

#include <wx/bitmap.h>
#include <wx/dc.h>
#include <wx/string.h>

#include <memory>
#include <vector>

class EnemyImageList;
class EntityImageList;
class TileImageList;

// The level being edited: a square grid of tile cells (-1 for a blank cell),
// the enemies and static objects ("entities") placed on it, the file it came
// from and whether it changed since. It reads and writes its file through the
// level-file codec and draws onto any device context with the frame's image
// lists, so it knows nothing of windows.
class LevelDocument
{
public:
    using ObjectList = std::vector<std::unique_ptr<PlacedObject>>;

    // Lifetime: a new level counts as modified.
    explicit LevelDocument(const wxBitmap* p_blankTile);
    ~LevelDocument();
    LevelDocument(const LevelDocument&) = delete;
    LevelDocument& operator=(const LevelDocument&) = delete;

    // Size: both sides equal, 5 x 2^k, at most 160; false changes nothing.
    wxSize GetSize() const;
    bool SetSize(int p_width, int p_height);

    // The frame's image lists (not owned; none allowed)
    bool SetTileImages(TileImageList* p_list);
    bool SetEnemyImages(EnemyImageList* p_list);
    bool SetEntityImages(EntityImageList* p_list);
    TileImageList* GetTileImages() const;
    // The size of a tile in pixels; false without tiles.
    bool GetTileSize(int& p_width, int& p_height) const;

    // Cells: false (nothing changed) outside the map or for a value below -1.
    bool SetTile(int p_value, int p_column, int p_row);
    // Sets the cell only when it is blank.
    bool FillBlank(int p_value, int p_column, int p_row);
    // -1 also outside the map.
    int GetTile(int p_column, int p_row) const;

    // Placed objects: new ones are centred on (p_x, p_y); the Find methods
    // answer the oldest object whose 64 x 64 box holds the point.
    bool AddEnemy(int p_number, int p_x, int p_y);
    bool AddEntity(int p_index, int p_x, int p_y);
    bool RemoveEnemy(PlacedObject* p_object);
    bool RemoveEntity(PlacedObject* p_object);
    PlacedObject* FindEnemyAt(int p_x, int p_y) const;
    PlacedObject* FindEntityAt(int p_x, int p_y) const;
    const ObjectList& GetEnemies() const;
    const ObjectList& GetEntities() const;

    // Files
    // Reads p_path into this freshly made level: the stored tile-set path,
    // or empty when the file cannot be read, the codec refuses it (a bad
    // side, a short tile stream) or it has a sound file. A file cut inside
    // its object lists loads what it holds and counts as modified, and
    // SaveTo asks before it writes over that file.
    wxString Load(const wxString& p_path);
    // Writes the level to p_path without changing its own file name; false
    // (the old file whole, the level still modified) on any failure, which
    // is logged with the file and its reason.
    bool SaveTo(const wxString& p_path);
    // Writes to the level's own file, asking for one first when it has none
    // (a name typed without an extension gets ".lvl").
    bool Save();
    // Asks whether to save a modified level: false when the close must not go on.
    bool QuerySave();
    const wxString& GetFileName() const;
    bool IsModified() const;
    // Called when a properties dialog renames an object.
    void MarkModified();

    // Drawing from the first visible column and row over a client area of the given size.
    bool Draw(wxDC& p_dc, int p_firstColumn, int p_firstRow, int p_clientWidth, int p_clientHeight);

private:
    bool Inside(int p_column, int p_row) const;
    static PlacedObject* FindAt(const ObjectList& p_list, int p_x, int p_y);
    static bool Remove(ObjectList& p_list, PlacedObject* p_object);

    wxString m_fileName;
    TileImageList* m_tileImages;
    EnemyImageList* m_enemyImages;
    EntityImageList* m_entityImages;
    const wxBitmap* m_blankTile;
    int m_width;
    int m_height;
    std::vector<int> m_tiles;
    ObjectList m_enemies;
    ObjectList m_entities;
    bool m_modified;
    // Loaded from a file that ends inside its object lists.
    bool m_cutShort;
};
