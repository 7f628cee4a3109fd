#pragma once
#include <wx/bitmap.h>
#include <wx/frame.h>

#include <memory>

class EnemyImageList;
class EntityImageList;
class LevelCanvas;
class LevelDocument;
class PalettePage;
class TileImageList;
class wxNotebook;
class wxSplitterWindow;

// The editor's one window: the menus, a status bar, and a splitter with the
// map canvas on the left and the palettes (tiles, enemies, entities) on the
// right, 240 pixels wide (or as wide as their three tabs need with the
// system's font and theme) whatever the window's size. It owns the open level,
// the three image lists and the blank-tile bitmap, and carries out the menu
// commands.
class EditorFrame : public wxFrame
{
public:
    // Menu command ids.
    enum
    {
        ID_NEW = 0,
        ID_OPEN,
        ID_CLOSE,
        ID_SAVE,
        ID_SAVE_AS,
        ID_EXIT,
        ID_CLEAR,
        ID_PROPERTIES,
        ID_TILE_KEYS,
        ID_ENEMY_KEYS,
        ID_ABOUT
    };
    // Width kept for the palettes, at least.
    static constexpr int PALETTE_WIDTH = 240;

    explicit EditorFrame(const wxString& p_title);
    ~EditorFrame() override;

    // The width the palettes keep: PALETTE_WIDTH, or more where the tab texts
    // would not fit beside each other in it.
    int GetPaletteWidth() const;

    // The level
    bool HasLevel() const;
    LevelDocument* GetLevel() const;
    // Closes the open level, asking to save it first; then opens p_path with
    // its tile set. None (no level open) on any failure.
    LevelDocument* OpenLevel(const wxString& p_path);
    // False when the user keeps the level.
    bool CloseLevel();
    // Loads a tile series into a new list that replaces the old one only on
    // success; none (logged, the old list kept) on failure.
    TileImageList* LoadTileSet(const wxString& p_path);

    // The palettes: page 0 Tiles, 1 Enemies, 2 Entities, -1 another or none;
    // the selected items, -1 when none.
    int GetActivePage() const;
    int GetSelectedTile() const;
    int GetSelectedEnemy() const;
    int GetSelectedEntity() const;
    PalettePage* GetPalette(int p_page) const;
    wxNotebook* GetNotebook() const;
    LevelCanvas* GetCanvas() const;
    TileImageList* GetTileImages() const;
    EnemyImageList* GetEnemyImages() const;
    EntityImageList* GetEntityImages() const;

private:
    // Building
    void BuildMenus();
    void LoadPalettes();
    // Shows the level (or none) on the canvas with the frame's lists.
    void ShowLevel(std::unique_ptr<LevelDocument> p_level);
    void Message(const wxString& p_text);
    // The status text after a save: the file written, or the failure (a
    // refused replace included, which writes nothing).
    void ShowSaveResult(bool p_saved, const wxString& p_path);
    // A tile-set path from the level dialog: a relative one lies in the
    // data folder, whatever the working folder is now.
    static wxString TileSetPath(const wxString& p_typed);

    // Events
    void OnClose(wxCloseEvent& p_event);
    void OnSize(wxSizeEvent& p_event);
    void OnNew(wxCommandEvent& p_event);
    void OnOpen(wxCommandEvent& p_event);
    void OnCloseLevel(wxCommandEvent& p_event);
    void OnSave(wxCommandEvent& p_event);
    void OnSaveAs(wxCommandEvent& p_event);
    void OnExit(wxCommandEvent& p_event);
    void OnClear(wxCommandEvent& p_event);
    void OnLevelProperties(wxCommandEvent& p_event);
    void OnTileKeysHelp(wxCommandEvent& p_event);
    void OnEnemyKeysHelp(wxCommandEvent& p_event);
    void OnAbout(wxCommandEvent& p_event);

    std::unique_ptr<LevelDocument> m_level;
    std::unique_ptr<TileImageList> m_tileImages;
    std::unique_ptr<EnemyImageList> m_enemyImages;
    std::unique_ptr<EntityImageList> m_entityImages;
    wxBitmap m_blankTile;
    wxSplitterWindow* m_splitter;
    LevelCanvas* m_canvas;
    wxNotebook* m_notebook;
    int m_paletteWidth;
    PalettePage* m_pages[3];

    wxDECLARE_EVENT_TABLE();
};
