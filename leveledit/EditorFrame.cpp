/*
 * Builds and runs the editor's main window. The constructor makes the menus and a splitter holding
 * the canvas and three palette pages, then LoadPalettes fills the enemy and entity pages and the
 * blank tile. The tile page is filled only when LoadTileSet succeeds for a new, opened or edited
 * level. The frame owns the level and the image lists through unique pointers and gives raw
 * pointers to the canvas, the palettes and the level. When the level or the tile list is replaced,
 * those pointers are moved to the new object, or cleared, before the old one is destroyed. New and
 * Open go through CloseLevel first, and the user can keep the open level there.
 */
#include "leveledit/EditorFrame.h"

#include <algorithm>

#include "leveledit/EditorApp.h"
#include "leveledit/EditorPath.h"
#include "leveledit/EnemyImageList.h"
#include "leveledit/EntityImageList.h"
#include "leveledit/LevelCanvas.h"
#include "leveledit/LevelDocument.h"
#include "leveledit/LevelPropertiesDialog.h"
#include "leveledit/PalettePage.h"
#include "leveledit/TileImageList.h"

#include <wx/filedlg.h>
#include <wx/icon.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/splitter.h>
#include <wx/statusbr.h>

namespace
{
// GetActivePage tells the pages apart by these ids, not by their tab positions.
enum
{
    SPLITTER_ID = 0,
    NOTEBOOK_ID = 2,
    TILES_PAGE_ID = 3,
    ENEMIES_PAGE_ID = 4,
    ENTITIES_PAGE_ID = 5
};
// Entity pictures in the palette and on the map.
constexpr int ENTITY_SIZE = 64;
// Room a tab takes beside its text: the theme's padding, frame and spacing
// (the widest of the usual themes, with a little to spare).
constexpr int TAB_ALLOWANCE = 48;

// What a refused size lacks, for the log under the message box.
const char* const SIDES_TEXT = "A level is square: width and height equal, one of 5, 10, 20, 40, 80 or 160 tiles.";

const char* const TILE_KEYS_TEXT =
    "When placing a tile, hold down modifier keys for the following effects:\n"
    "Shift: Place the tile at regular intervals from your last click to this click all the way off the map.\n"
    "Ctrl: Instead of placing the tile on the clicked square, replace all blank squares with the tile\n"
    "Alt: Place the selected tile on every square on the map (overriding all existing tiles)";
const char* const ENEMY_KEYS_TEXT =
    "When the enemy tab is on top, you can perform the following actions on already placed enemies:\n"
    "Right-click on already placed enemies to edit their properties.\n"
    "Shift+right-click on an already placed enemy to remove it from the map.";
} // namespace

// EVT_CLOSE sends window closes to OnClose, which can veto one while the user keeps the level;
// EVT_SIZE lets OnSize keep the palettes at their width on every resize.
wxBEGIN_EVENT_TABLE(EditorFrame, wxFrame) EVT_CLOSE(EditorFrame::OnClose) EVT_SIZE(EditorFrame::OnSize)
    EVT_MENU(ID_NEW, EditorFrame::OnNew) EVT_MENU(ID_OPEN, EditorFrame::OnOpen)
        EVT_MENU(ID_CLOSE, EditorFrame::OnCloseLevel) EVT_MENU(ID_SAVE, EditorFrame::OnSave)
            EVT_MENU(ID_SAVE_AS, EditorFrame::OnSaveAs) EVT_MENU(ID_EXIT, EditorFrame::OnExit)
                EVT_MENU(ID_CLEAR, EditorFrame::OnClear) EVT_MENU(ID_PROPERTIES, EditorFrame::OnLevelProperties)
                    EVT_MENU(ID_TILE_KEYS, EditorFrame::OnTileKeysHelp)
                        EVT_MENU(ID_ENEMY_KEYS, EditorFrame::OnEnemyKeysHelp) EVT_MENU(ID_ABOUT, EditorFrame::OnAbout)
                            wxEND_EVENT_TABLE()

                                EditorFrame::EditorFrame(const wxString& p_title)
    : wxFrame(nullptr, wxID_ANY, p_title, wxDefaultPosition, wxSize(1024, 768)), m_splitter(nullptr), m_canvas(nullptr),
      m_notebook(nullptr), m_paletteWidth(PALETTE_WIDTH), m_pages{}
{
    CreateStatusBar(1, wxSTB_SIZEGRIP);
    SetStatusText("Ready");

    // The icon may be missing; one that is there but does not load is named.
    const wxString iconPath = EditorPath::Join(wxGetApp().GetDirectory(0), "ZepEdit.ico");
    wxImage iconImage;
    wxString whyNot;
    if (EditorPath::LoadImage(iconPath, wxBITMAP_TYPE_ICO, iconImage, whyNot))
    {
        wxIcon icon;
        icon.CopyFromBitmap(wxBitmap(iconImage));
        SetIcon(icon);
    }
    else if (EditorPath::FileExists(iconPath))
    {
        wxLogMessage("%s", iconPath + ": " + whyNot);
    }

    BuildMenus();

    m_splitter = new wxSplitterWindow(this, SPLITTER_ID, wxDefaultPosition, wxDefaultSize, wxSP_3D | wxSP_BORDER);
    m_canvas = new LevelCanvas(m_splitter, this);
    m_notebook = new wxNotebook(m_splitter, NOTEBOOK_ID);
    // Each page gets its enum id so GetActivePage can map the selected page back to 0, 1 or 2.
    m_pages[0] = new PalettePage(m_notebook, TILES_PAGE_ID);
    m_pages[1] = new PalettePage(m_notebook, ENEMIES_PAGE_ID);
    m_pages[2] = new PalettePage(m_notebook, ENTITIES_PAGE_ID);
    m_notebook->AddPage(m_pages[0], "Tiles", true);
    m_notebook->AddPage(m_pages[1], "Enemies");
    m_notebook->AddPage(m_pages[2], "Entities");
    // Tabs that do not fit hide behind scroll arrows: the palettes widen
    // instead.
    int tabs = 0;
    // Example: if the three tab texts measure 30, 50 and 48 pixels, tabs is 78 + 98 + 96 = 272, so
    // the palettes are 272 wide instead of 240.
    for (size_t i = 0; i < m_notebook->GetPageCount(); ++i)
        tabs += m_notebook->GetTextExtent(m_notebook->GetPageText(i)).x + TAB_ALLOWANCE;
    m_paletteWidth = std::max(PALETTE_WIDTH, tabs);
    // The canvas gets the client width less the palette width: a client area 1008 pixels wide with
    // 240 for the palettes puts the sash at 768.
    m_splitter->SplitVertically(m_canvas, m_notebook, GetClientSize().x - m_paletteWidth);
    // Gravity 1.0 gives each change in the splitter's width to the canvas on the left; OnSize also
    // sets the sash again on each resize.
    m_splitter->SetSashGravity(1.0);

    // Must run after the pages exist, because it gives image lists to m_pages[1] and m_pages[2].
    LoadPalettes();
}

EditorFrame::~EditorFrame()
{
    // The canvas and the palettes still point at the level and the lists
    // until the window system destroys them after this body.
    if (m_canvas != nullptr)
        m_canvas->SetLevel(nullptr);
    for (PalettePage* page : m_pages)
    {
        if (page != nullptr)
            page->SetImages(nullptr, nullptr);
    }
}

// Each item's id reaches its handler through the event table above; the third text is the item's
// help line.
void EditorFrame::BuildMenus()
{
    wxMenu* file = new wxMenu;
    file->Append(ID_NEW, "&New", "Create a new object");
    file->Append(ID_OPEN, "&Open", "Open an object for editing");
    file->Append(ID_CLOSE, "&Close", "Close the active object");
    file->AppendSeparator();
    file->Append(ID_SAVE, "&Save", "Save the active object");
    file->Append(ID_SAVE_AS, "Save &As", "Save the active object to a different file");
    file->AppendSeparator();
    file->Append(ID_EXIT, "E&xit", "Exit ZepEdit");
    wxMenu* edit = new wxMenu;
    edit->Append(ID_CLEAR, "&Clear", "Clear all tiles and enemies from the map");
    wxMenu* level = new wxMenu;
    level->Append(ID_PROPERTIES, "&Properties",
                  "View and modify the level's width, height, tileset, and other properties");
    wxMenu* help = new wxMenu;
    help->Append(ID_TILE_KEYS, "Tile Modifier Keys...", "View help about using modifier keys while placing tiles.");
    help->Append(ID_ENEMY_KEYS, "Enemy Modifier Keys...", "View help about using modifier keys while placing enemies.");
    help->Append(ID_ABOUT, "About &ZepEdit...", "View information about ZepEdit");

    wxMenuBar* bar = new wxMenuBar;
    bar->Append(file, "&File");
    bar->Append(edit, "&Edit");
    bar->Append(level, "&Level");
    bar->Append(help, "&Help");
    SetMenuBar(bar);
}

// Enemy and entity pictures both come from the Entity folder. If the enemy list fails to load, the
// failure is only logged and the Enemies page gets no images. The entity list is given to its page
// whatever LoadDirectory returns. The blank tile is a member because every LevelDocument is given
// its address.
void EditorFrame::LoadPalettes()
{
    const wxString entityDir = wxGetApp().GetDirectory(3);
    m_enemyImages = std::make_unique<EnemyImageList>();
    if (m_enemyImages->LoadDirectory(entityDir))
        m_pages[1]->SetImages(m_enemyImages.get(), &m_enemyImages->GetNames());
    else
        wxLogMessage("%s", "Unable to load enemy files from path: " + entityDir);

    m_entityImages = std::make_unique<EntityImageList>(ENTITY_SIZE, ENTITY_SIZE);
    m_entityImages->LoadDirectory(entityDir);
    m_pages[2]->SetImages(m_entityImages.get(), &m_entityImages->GetNames());

    const wxString blankPath = EditorPath::Join(wxGetApp().GetDirectory(1), "blanktile.bmp");
    wxString whyNot;
    if (!EditorPath::LoadBitmap(blankPath, m_blankTile, whyNot))
    {
        // LoadBitmap can leave a bitmap that is not Ok; it is reset to an empty one before the
        // failure is logged and shown.
        m_blankTile = wxBitmap();
        wxLogMessage("%s", blankPath + ": " + whyNot);
        Message("Unable to load blank tile bitmap, make sure it's located in the Art directory.");
    }
}

void EditorFrame::Message(const wxString& p_text)
{
    wxMessageBox(p_text, "Message", wxOK | wxCENTRE);
}

bool EditorFrame::HasLevel() const
{
    return m_level != nullptr;
}

LevelDocument* EditorFrame::GetLevel() const
{
    return m_level.get();
}

// The canvas drops the old level before the move assignment destroys it. A non-null level then
// gets the frame's three lists and is put on the canvas; null leaves the canvas empty.
void EditorFrame::ShowLevel(std::unique_ptr<LevelDocument> p_level)
{
    m_canvas->SetLevel(nullptr);
    m_level = std::move(p_level);
    if (m_level != nullptr)
    {
        m_level->SetTileImages(m_tileImages.get());
        m_level->SetEnemyImages(m_enemyImages.get());
        m_level->SetEntityImages(m_entityImages.get());
        m_canvas->SetLevel(m_level.get());
    }
    m_canvas->Refresh();
}

// True when nothing is open or the level was dropped; when QuerySave returns false (the user keeps
// the level), nothing changes.
bool EditorFrame::CloseLevel()
{
    if (m_level == nullptr)
        return true;
    if (!m_level->QuerySave())
        return false;
    ShowLevel(nullptr);
    return true;
}

LevelDocument* EditorFrame::OpenLevel(const wxString& p_path)
{
    // Stops before reading the file if the user keeps the current level.
    if (!CloseLevel())
        return nullptr;
    auto level = std::make_unique<LevelDocument>(&m_blankTile);
    level->SetEnemyImages(m_enemyImages.get());
    level->SetEntityImages(m_entityImages.get());
    // Load returns the level's tile-set name, and an empty name counts as a failure; the name is
    // taken as relative to the data folder. If the name or its tile set fails, the new level is
    // thrown away, and no level stays open because the old one is already closed.
    const wxString tileSet = level->Load(p_path);
    if (tileSet.empty() || LoadTileSet(EditorPath::Join(wxGetApp().GetDirectory(0), tileSet)) == nullptr)
        return nullptr;
    ShowLevel(std::move(level));
    return m_level.get();
}

TileImageList* EditorFrame::LoadTileSet(const wxString& p_path)
{
    auto tiles = std::make_unique<TileImageList>();
    // Load returns how many tiles it read; zero counts as a failure, and the current list, palette
    // and level are left untouched.
    if (tiles->Load(p_path) == 0)
    {
        wxLogMessage("%s", "Unable to load tile set: " + p_path);
        return nullptr;
    }
    // The palette and the level let go of the old list before it is deleted.
    m_pages[0]->SetImages(tiles.get(), nullptr);
    if (m_level != nullptr)
        m_level->SetTileImages(tiles.get());
    m_tileImages = std::move(tiles);
    // An open level gets the enemy and entity lists again, and the canvas is redrawn so the new
    // tiles show at once.
    if (m_level != nullptr)
    {
        m_level->SetEnemyImages(m_enemyImages.get());
        m_level->SetEntityImages(m_entityImages.get());
        m_canvas->Refresh();
    }
    return m_tileImages.get();
}

// Example: a typed "Art\tiles.bmp" becomes "<data folder>/Art/tiles.bmp" through Join, which also
// turns the backslash. An empty text, or a path starting with '/', is returned unchanged.
wxString EditorFrame::TileSetPath(const wxString& p_typed)
{
    // Browse moves the working folder, so a typed path is taken from the
    // data folder, where the level file's own tile-set path starts too.
    if (p_typed.empty() || p_typed[0] == '/')
        return p_typed;
    return EditorPath::Join(wxGetApp().GetDirectory(0), p_typed);
}

int EditorFrame::GetActivePage() const
{
    // wxNOT_FOUND means the notebook has no page selected.
    const int selection = m_notebook->GetSelection();
    if (selection == wxNOT_FOUND)
        return -1;
    // The page's id decides the result, so the order of the tabs does not matter.
    switch (m_notebook->GetPage(selection)->GetId())
    {
    case TILES_PAGE_ID:
        return 0;
    case ENEMIES_PAGE_ID:
        return 1;
    case ENTITIES_PAGE_ID:
        return 2;
    default:
        return -1;
    }
}

int EditorFrame::GetSelectedTile() const
{
    return m_pages[0]->GetSelection();
}

int EditorFrame::GetSelectedEnemy() const
{
    return m_pages[1]->GetSelection();
}

int EditorFrame::GetSelectedEntity() const
{
    return m_pages[2]->GetSelection();
}

PalettePage* EditorFrame::GetPalette(int p_page) const
{
    // Any number outside 0 to 2, -1 included, gives null.
    return p_page >= 0 && p_page < 3 ? m_pages[p_page] : nullptr;
}

int EditorFrame::GetPaletteWidth() const
{
    return m_paletteWidth;
}

wxNotebook* EditorFrame::GetNotebook() const
{
    return m_notebook;
}

LevelCanvas* EditorFrame::GetCanvas() const
{
    return m_canvas;
}

TileImageList* EditorFrame::GetTileImages() const
{
    return m_tileImages.get();
}

EnemyImageList* EditorFrame::GetEnemyImages() const
{
    return m_enemyImages.get();
}

EntityImageList* EditorFrame::GetEntityImages() const
{
    return m_entityImages.get();
}

void EditorFrame::OnClose(wxCloseEvent& p_event)
{
    // When the close can be vetoed, a level the user keeps cancels it; otherwise the frame closes
    // without asking. Skip lets the default handling go on and destroy the window.
    if (p_event.CanVeto() && !CloseLevel())
    {
        p_event.Veto();
        return;
    }
    p_event.Skip();
}

void EditorFrame::OnSize(wxSizeEvent& p_event)
{
    // The splitter is null until the constructor creates it, so a size event before that, or while
    // the window is unsplit, is only passed on. Example: a client area 1200 wide with 240 for the
    // palettes puts the sash at 960.
    if (m_splitter != nullptr && m_splitter->IsSplit())
        m_splitter->SetSashPosition(GetClientSize().x - m_paletteWidth);
    p_event.Skip();
}

void EditorFrame::OnNew(wxCommandEvent&)
{
    if (m_level != nullptr && !CloseLevel())
        return;
    LevelPropertiesDialog dialog(this, nullptr);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // The size is checked before any tile set loads, so a refused size leaves the tile palette as
    // it was, and SIDES_TEXT in the log explains the rule.
    auto level = std::make_unique<LevelDocument>(&m_blankTile);
    const wxSize size = dialog.GetLevelSize();
    if (!level->SetSize(size.x, size.y))
    {
        Message("Unable to create new level.");
        wxLogMessage("%s", SIDES_TEXT);
        return;
    }
    // No level is open at this point, so only the palette takes the new list until ShowLevel gives
    // it to the new level.
    if (LoadTileSet(TileSetPath(dialog.GetTileSetPath())) == nullptr)
    {
        Message("Unable to load specified tileset.");
        return;
    }
    ShowLevel(std::move(level));
}

void EditorFrame::OnOpen(wxCommandEvent&)
{
    // The open level is closed before the dialog opens, so cancelling the dialog still leaves no
    // level open; the CloseLevel inside OpenLevel then finds nothing to close.
    if (!CloseLevel())
        return;
    // The dialog starts in the Campaign folder.
    wxFileDialog dialog(this, "Load File", wxGetApp().GetDirectory(2), wxString(), "Levels (*.lvl)|*.lvl", wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK)
        return;
    SetStatusText(OpenLevel(EditorPath::ChosenPath(dialog)) != nullptr ? "Level loaded successfully"
                                                                       : "Error loading level");
}

void EditorFrame::OnCloseLevel(wxCommandEvent&)
{
    CloseLevel();
}

void EditorFrame::OnSave(wxCommandEvent&)
{
    if (m_level == nullptr)
        return;
    // Save writes to the file name the level holds, and the status line reports that name.
    const bool saved = m_level->Save();
    ShowSaveResult(saved, m_level->GetFileName());
}

void EditorFrame::OnSaveAs(wxCommandEvent&)
{
    if (m_level == nullptr)
        return;
    // wxFD_CHANGE_DIR moves the working folder to the chosen file's folder; this is why the data
    // folders and TileSetPath are fixed from the folders found at start-up, not from the working
    // folder.
    wxFileDialog dialog(this, "Save As", wxGetApp().GetDirectory(2), wxString(), "Levels (*.lvl)|*.lvl",
                        wxFD_SAVE | wxFD_OVERWRITE_PROMPT | wxFD_CHANGE_DIR);
    if (dialog.ShowModal() != wxID_OK)
        return;
    // An empty path is a No to replacing a file: nothing is written, and an
    // earlier save's success must not stay on show.
    const wxString path = EditorPath::SavePath(dialog, "lvl");
    // Because of the &&, SaveTo runs only for a non-empty path, so a refused replace writes
    // nothing and is shown as a failure.
    ShowSaveResult(!path.empty() && m_level->SaveTo(path), path);
}

void EditorFrame::ShowSaveResult(bool p_saved, const wxString& p_path)
{
    // Save As leaves the level's own file as it was, so a later Save may
    // write another file than the last one: the text names it.
    SetStatusText(p_saved ? "Level saved successfully to disk: " + p_path : wxString("Error saving level to disk"));
}

void EditorFrame::OnExit(wxCommandEvent&)
{
    Close();
}

void EditorFrame::OnClear(wxCommandEvent&)
{
    if (m_level == nullptr)
        return;
    if (wxMessageBox("Are you sure you want to clear this level of all tiles and enemies?", "Clear Level?",
                     wxYES_NO | wxICON_QUESTION, this) != wxYES)
        return;
    // The size is read before ShowLevel(nullptr) destroys the old level. There is no save prompt
    // here: the Yes above is the only question. The replacement takes only the old level's size.
    const wxSize size = m_level->GetSize();
    ShowLevel(nullptr);
    auto level = std::make_unique<LevelDocument>(&m_blankTile);
    level->SetSize(size.x, size.y);
    ShowLevel(std::move(level));
    SetStatusText("Level cleared of all objects and tiles");
}

void EditorFrame::OnLevelProperties(wxCommandEvent&)
{
    if (m_level == nullptr)
        return;
    // The dialog is given the open level; the size and the tile-set path are read back after OK.
    LevelPropertiesDialog dialog(this, m_level.get());
    if (dialog.ShowModal() != wxID_OK)
        return;
    const wxSize size = dialog.GetLevelSize();
    // A refused size returns before the tile set is touched.
    if (!m_level->SetSize(size.x, size.y))
    {
        Message("Unable to modify level properties.");
        wxLogMessage("%s", SIDES_TEXT);
        return;
    }
    // A failed tile-set load is logged and keeps the old list. The canvas is given the level again
    // after its size has changed.
    LoadTileSet(TileSetPath(dialog.GetTileSetPath()));
    m_canvas->SetLevel(m_level.get());
}

void EditorFrame::OnTileKeysHelp(wxCommandEvent&)
{
    wxMessageBox(TILE_KEYS_TEXT, "Tile Modifier Keys", wxOK | wxICON_INFORMATION, this);
}

void EditorFrame::OnEnemyKeysHelp(wxCommandEvent&)
{
    wxMessageBox(ENEMY_KEYS_TEXT, "Enemy Modifier Keys", wxOK | wxICON_INFORMATION, this);
}

void EditorFrame::OnAbout(wxCommandEvent&)
{
    wxMessageBox("ZepEdit\nThe level editor of Zephrane.", "About ZepEdit", wxOK | wxICON_INFORMATION, this);
}
