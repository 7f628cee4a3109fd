/*
 * Holds one level's tile grid and placed objects, and moves them between the editor and the
 * level-file codec. The canvas edits it through SetTile, FillBlank and the Add and Remove methods,
 * and each change sets m_modified. Load fills it from a LevelFile and SaveTo writes one back;
 * QuerySave and Save decide whether unsaved changes may be dropped. The image lists are borrowed
 * from the frame: the tile list supplies the tile size that pixel calculations use, and Draw
 * paints cells, border lines and object icons.
 */
#include "leveledit/LevelDocument.h"

#include "leveledit/EditorPath.h"
#include "leveledit/EnemyImageList.h"
#include "leveledit/EntityImageList.h"
#include "formats/LevelFile.h"
#include "leveledit/TileImageList.h"

#include <wx/filedlg.h>
#include <wx/filefn.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/pen.h>

#include <algorithm>
#include <string>

namespace
{
// Placed objects are drawn as 64 x 64 icons.
constexpr int ICON_SIZE = 64;
// The red lines mark where the game holds its ships: this many tiles inside each edge.
constexpr int BORDER_TILES = 15;

void Message(const wxString& p_text)
{
    wxMessageBox(p_text, "Message", wxOK | wxCENTRE);
}
} // namespace

// m_modified starts true, so closing a level that was never saved asks first.
LevelDocument::LevelDocument(const wxBitmap* p_blankTile)
    : m_tileImages(nullptr), m_enemyImages(nullptr), m_entityImages(nullptr), m_blankTile(p_blankTile), m_width(0),
      m_height(0), m_modified(true), m_cutShort(false)
{
}

LevelDocument::~LevelDocument() = default;

wxSize LevelDocument::GetSize() const
{
    return wxSize(m_width, m_height);
}

bool LevelDocument::SetSize(int p_width, int p_height)
{
    // A non-square size, or a side that LevelFile rejects, changes nothing.
    if (p_width != p_height || !LevelFile::IsValidSide(p_width))
        return false;
    // New cells start blank and the overlapping top-left corner is copied by row and column.
    // Growing keeps every cell in place; shrinking cuts the right and bottom.
    std::vector<int> tiles(static_cast<size_t>(p_width) * static_cast<size_t>(p_height), -1);
    for (int row = 0; row < std::min(m_height, p_height); ++row)
    {
        for (int column = 0; column < std::min(m_width, p_width); ++column)
            tiles[static_cast<size_t>(column + row * p_width)] = m_tiles[static_cast<size_t>(column + row * m_width)];
    }
    m_tiles.swap(tiles);
    m_width = p_width;
    m_height = p_height;
    m_modified = true;
    return true;
}

bool LevelDocument::SetTileImages(TileImageList* p_list)
{
    m_tileImages = p_list;
    return true;
}

bool LevelDocument::SetEnemyImages(EnemyImageList* p_list)
{
    m_enemyImages = p_list;
    return true;
}

bool LevelDocument::SetEntityImages(EntityImageList* p_list)
{
    m_entityImages = p_list;
    return true;
}

TileImageList* LevelDocument::GetTileImages() const
{
    return m_tileImages;
}

bool LevelDocument::GetTileSize(int& p_width, int& p_height) const
{
    p_width = 0;
    p_height = 0;
    // Both outputs are zeroed first, so a caller sees 0 x 0 on failure.
    if (m_tileImages == nullptr)
        return false;
    const wxSize size = m_tileImages->GetSize();
    p_width = size.x;
    p_height = size.y;
    return p_width > 0 && p_height > 0;
}

bool LevelDocument::Inside(int p_column, int p_row) const
{
    return p_column >= 0 && p_column < m_width && p_row >= 0 && p_row < m_height && !m_tiles.empty();
}

bool LevelDocument::SetTile(int p_value, int p_column, int p_row)
{
    // -1 is the blank value. Values above the tile list's count are stored, but Draw skips them.
    if (!Inside(p_column, p_row) || p_value < -1)
        return false;
    // Cells are stored row by row: in a 20-wide map, cell (3, 2) is element 43.
    m_tiles[static_cast<size_t>(p_column + p_row * m_width)] = p_value;
    m_modified = true;
    return true;
}

bool LevelDocument::FillBlank(int p_value, int p_column, int p_row)
{
    // GetTile also returns -1 outside the map, so the Inside test is what stops outside points
    // from counting as blank.
    return GetTile(p_column, p_row) == -1 && Inside(p_column, p_row) && SetTile(p_value, p_column, p_row);
}

int LevelDocument::GetTile(int p_column, int p_row) const
{
    return Inside(p_column, p_row) ? m_tiles[static_cast<size_t>(p_column + p_row * m_width)] : -1;
}

bool LevelDocument::AddEnemy(int p_number, int p_x, int p_y)
{
    // The 64 x 64 icon is centred on the click: a click at (100, 50) stores (68, 18) as its
    // top-left corner.
    m_enemies.push_back(
        std::make_unique<PlacedObject>(p_number, p_x - ICON_SIZE / 2, p_y - ICON_SIZE / 2, wxString(), wxString()));
    m_modified = true;
    return true;
}

bool LevelDocument::AddEntity(int p_index, int p_x, int p_y)
{
    wxString fileName;
    // The stored file name comes from the entity list when the index is in range; otherwise it
    // stays empty.
    if (m_entityImages != nullptr && p_index >= 0 && static_cast<size_t>(p_index) < m_entityImages->GetNames().size())
        fileName = m_entityImages->GetNames()[p_index];
    m_entities.push_back(
        std::make_unique<PlacedObject>(p_index, p_x - ICON_SIZE / 2, p_y - ICON_SIZE / 2, fileName, wxString()));
    m_modified = true;
    return true;
}

bool LevelDocument::Remove(ObjectList& p_list, PlacedObject* p_object)
{
    auto found =
        std::find_if(p_list.begin(), p_list.end(), [&](const auto& p_item) { return p_item.get() == p_object; });
    if (found == p_list.end())
        return false;
    // Erasing destroys the object, so the caller's pointer must not be used afterwards.
    p_list.erase(found);
    return true;
}

bool LevelDocument::RemoveEnemy(PlacedObject* p_object)
{
    const bool removed = Remove(m_enemies, p_object);
    // A failed removal leaves the flag as it was; no removal ever clears it.
    m_modified = m_modified || removed;
    return removed;
}

bool LevelDocument::RemoveEntity(PlacedObject* p_object)
{
    const bool removed = Remove(m_entities, p_object);
    m_modified = m_modified || removed;
    return removed;
}

PlacedObject* LevelDocument::FindAt(const ObjectList& p_list, int p_x, int p_y)
{
    for (const auto& object : p_list)
    {
        // The box is half-open: a point exactly 64 pixels right of or below the corner lies
        // outside. List order is insertion order, so the oldest match wins.
        if (object->m_x <= p_x && p_x < object->m_x + ICON_SIZE && object->m_y <= p_y && p_y < object->m_y + ICON_SIZE)
            return object.get();
    }
    return nullptr;
}

PlacedObject* LevelDocument::FindEnemyAt(int p_x, int p_y) const
{
    return FindAt(m_enemies, p_x, p_y);
}

PlacedObject* LevelDocument::FindEntityAt(int p_x, int p_y) const
{
    return FindAt(m_entities, p_x, p_y);
}

const LevelDocument::ObjectList& LevelDocument::GetEnemies() const
{
    return m_enemies;
}

const LevelDocument::ObjectList& LevelDocument::GetEntities() const
{
    return m_entities;
}

wxString LevelDocument::Load(const wxString& p_path)
{
    LevelFile file;
    const LevelFile::ReadResult result = file.Read(EditorPath::ToBytes(p_path).c_str());
    // The status bar says only that the level did not load; the log says why.
    if (result != LevelFile::ReadResult::LOADED)
        wxLogMessage("%s", p_path + ": " + wxString::FromUTF8(LevelFile::Describe(result)));
    // A file cut short still loads. Any other failure returns before anything in this level
    // changes.
    if (result != LevelFile::ReadResult::LOADED && result != LevelFile::ReadResult::CUT_SHORT)
        return wxString();
    m_fileName = p_path;

    m_width = file.m_side;
    m_height = file.m_side;
    m_tiles.clear();
    for (uint16_t value : file.m_tiles)
        m_tiles.push_back(value == LevelFile::BLANK_TILE ? -1 : value);

    m_entities.clear();
    for (const LevelFile::Entity& entity : file.m_entities)
    {
        const wxString bitmap = EditorPath::FromBytes(entity.m_bitmap);
        int index = -1;
        if (m_entityImages != nullptr)
        {
            const wxArrayString& names = m_entityImages->GetNames();
            for (size_t i = 0; i < names.size(); ++i)
            {
                // There is no break, so with repeated names the last match is used. A bitmap
                // missing from the list keeps -1, and Draw skips such objects.
                if (names[i] == bitmap)
                    index = static_cast<int>(i);
            }
        }
        m_entities.push_back(std::make_unique<PlacedObject>(index, entity.m_x, entity.m_y, bitmap,
                                                            EditorPath::FromBytes(entity.m_name)));
    }

    // This check runs after the size, tiles, file name and entities are already replaced, so those
    // stay in the document when it returns empty.
    if (file.m_soundFlag != 0)
    {
        Message("This level contains a sound file, which isn't yet supported.  The level could not be loaded.");
        return wxString();
    }

    m_enemies.clear();
    for (const LevelFile::Enemy& enemy : file.m_enemies)
        m_enemies.push_back(std::make_unique<PlacedObject>(LevelFile::EnemyNumber(enemy.m_digits), enemy.m_x, enemy.m_y,
                                                           wxString(), EditorPath::FromBytes(enemy.m_name)));

    // A file cut short inside its object lists is shown with what it holds,
    // but differs from its file: closing it asks before the rest is lost,
    // and so does saving over it.
    m_modified = result != LevelFile::ReadResult::LOADED;
    m_cutShort = result == LevelFile::ReadResult::CUT_SHORT;
    // The tile-set path is returned for the caller to load; the document keeps no copy of it.
    return EditorPath::FromBytes(file.m_tileSet);
}

bool LevelDocument::SaveTo(const wxString& p_path)
{
    // Blank cells cannot be written, so any -1 stops the save before any prompt or file access.
    if (std::find(m_tiles.begin(), m_tiles.end(), -1) != m_tiles.end())
    {
        Message("Unable to save a level with blank tiles!");
        return false;
    }
    // Paths are resolved before comparing, so another spelling of the same file still counts.
    // Saving elsewhere neither asks nor clears m_cutShort.
    const bool overCut = m_cutShort && EditorPath::Resolve(p_path) == EditorPath::Resolve(m_fileName);
    if (overCut && wxMessageBox("The file " + p_path +
                                    " ended inside its object lists when it was opened: the objects after the cut "
                                    "are not in this level and would be lost from the file.  Save over it anyway?",
                                "Overwrite Level?", wxYES_NO | wxICON_QUESTION) != wxYES)
        return false;
    LevelFile file;
    const wxString baseName = m_tileImages != nullptr ? m_tileImages->GetBaseName() : wxString();
    // With a tile list whose base name is "grass", the file records Art\grass000.bmp.
    file.m_tileSet = EditorPath::ToBytes("Art\\" + baseName + "000.bmp");
    file.m_side = m_width;
    for (int value : m_tiles)
        file.m_tiles.push_back(static_cast<uint16_t>(value & 0xFFFF));
    for (const auto& entity : m_entities)
        file.m_entities.push_back(
            {EditorPath::ToBytes(entity->m_name), EditorPath::ToBytes(entity->m_fileName), entity->m_x, entity->m_y});
    for (const auto& enemy : m_enemies)
        file.m_enemies.push_back(
            {LevelFile::EnemyDigits(enemy->m_type), EditorPath::ToBytes(enemy->m_name), enemy->m_x, enemy->m_y});
    std::string whyNot;
    if (!file.Write(EditorPath::ToBytes(p_path).c_str(), &whyNot))
    {
        // The status bar only says that the save failed; the log says why.
        wxLogMessage("%s", "Unable to save level to " + p_path + ": " + EditorPath::FromBytes(whyNot));
        return false;
    }
    m_modified = false;
    // Only a save over the cut file itself ends the need to ask, because that file now matches the
    // level.
    if (overCut)
        m_cutShort = false;
    return true;
}

bool LevelDocument::Save()
{
    if (!m_fileName.empty())
        return SaveTo(m_fileName);
    // wxFD_CHANGE_DIR makes the chosen folder the working directory, so the next file dialog opens
    // there.
    wxFileDialog dialog(nullptr, "Save As", wxGetCwd(), wxString(), "*.lvl",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR);
    if (dialog.ShowModal() != wxID_OK)
        return false;
    const wxString path = EditorPath::SavePath(dialog, "lvl");
    if (path.empty())
        return false;
    // The chosen name becomes the level's own before writing, so later saves go there without
    // asking.
    m_fileName = path;
    return SaveTo(m_fileName);
}

bool LevelDocument::QuerySave()
{
    if (!m_modified)
        return true;
    wxMessageDialog dialog(
        nullptr, "The level has been modified since it was last saved.  Do you want to save it before closing?",
        "Save?", wxYES_NO | wxCANCEL | wxICON_QUESTION);
    // Yes stops the close when the save fails or is cancelled; No discards the changes; Cancel or
    // closing the dialog stops the close.
    switch (dialog.ShowModal())
    {
    case wxID_YES:
        return Save();
    case wxID_NO:
        return true;
    default:
        return false;
    }
}

const wxString& LevelDocument::GetFileName() const
{
    return m_fileName;
}

bool LevelDocument::IsModified() const
{
    return m_modified;
}

void LevelDocument::MarkModified()
{
    m_modified = true;
}

bool LevelDocument::Draw(wxDC& p_dc, int p_firstColumn, int p_firstRow, int p_clientWidth, int p_clientHeight)
{
    int tileWidth = 0;
    int tileHeight = 0;
    if (m_tiles.empty() || !GetTileSize(tileWidth, tileHeight))
        return false;
    if (p_firstColumn >= m_width || p_firstRow >= m_height)
        return false;
    // One extra column and row cover a partly shown tile: a 300-pixel-wide client with 32-pixel
    // tiles draws 300 / 32 + 1 = 10 columns, clipped to the map.
    const int columnBound = std::min(p_firstColumn + p_clientWidth / tileWidth + 1, m_width);
    const int rowBound = std::min(p_firstRow + p_clientHeight / tileHeight + 1, m_height);

    for (int row = std::max(p_firstRow, 0); row < rowBound; ++row)
    {
        for (int column = std::max(p_firstColumn, 0); column < columnBound; ++column)
        {
            // Positions are relative to the first visible cell, which sits at the client's
            // top-left corner.
            const int x = (column - p_firstColumn) * tileWidth;
            const int y = (row - p_firstRow) * tileHeight;
            const int value = m_tiles[static_cast<size_t>(column + row * m_width)];
            if (value == -1)
            {
                if (m_blankTile != nullptr && m_blankTile->IsOk())
                    p_dc.DrawBitmap(*m_blankTile, x, y, false);
            }
            else if (value < m_tileImages->GetImageCount())
            {
                m_tileImages->Draw(value, p_dc, x, y, wxIMAGELIST_DRAW_NORMAL);
            }
        }
    }

    p_dc.SetPen(*wxRED_PEN);
    // Red lines run at column 15 and at width minus 15, so an 80-wide map gets columns 15 and 65.
    // Each is drawn only when it falls within the visible range.
    for (int k : {BORDER_TILES, m_width - BORDER_TILES})
    {
        if (p_firstColumn <= k && k <= columnBound)
        {
            const int x = (k - p_firstColumn) * tileWidth;
            p_dc.DrawLine(x, 0, x, (rowBound - p_firstRow) * tileHeight);
        }
    }
    for (int k : {BORDER_TILES, m_height - BORDER_TILES})
    {
        if (p_firstRow <= k && k <= rowBound)
        {
            const int y = (k - p_firstRow) * tileHeight;
            p_dc.DrawLine(0, y, (columnBound - p_firstColumn) * tileWidth, y);
        }
    }

    const int left = p_firstColumn * tileWidth;
    const int top = p_firstRow * tileHeight;
    // Object positions are map pixels; subtracting the scrolled-off left and top turns them into
    // client positions. Only an object's top-left corner is tested against the view.
    auto drawObjects = [&](const ObjectList& p_list, wxImageList* p_images) {
        if (p_images == nullptr)
            return;
        for (const auto& object : p_list)
        {
            const bool visible = left < object->m_x && object->m_x < columnBound * tileWidth && top < object->m_y &&
                                 object->m_y < rowBound * tileHeight;
            if (visible && object->m_type >= 0 && object->m_type < p_images->GetImageCount())
                p_images->Draw(object->m_type, p_dc, object->m_x - left, object->m_y - top,
                               wxIMAGELIST_DRAW_TRANSPARENT);
        }
    };
    // Entities are drawn first so enemies appear over them.
    drawObjects(m_entities, m_entityImages);
    drawObjects(m_enemies, m_enemyImages);
    return true;
}
