#pragma once
#include <wx/frame.h>
#include <wx/string.h>

#include <cstdint>
#include <optional>
#include <string>

class CNmeFile;
class wxBitmap;
class wxButton;
class wxChoice;
class wxCloseEvent;
class wxCommandEvent;
class wxMenuBar;
class wxMenuItem;
class wxNotebook;
class wxPanel;
class wxSpinCtrl;
class wxStaticBitmap;
class wxStatusBar;
class wxTextCtrl;
class wxToolBar;

// The game file editor's one window: a fixed-size form with a menu, a tool
// bar, a status bar and six pages named after the game's file kinds. Only the
// enemy page ("NME") has fields; it creates, opens, edits and saves enemy
// files, with a preview of the enemy's picture. The status bar's second panel
// shows the file's name, with a leading "*" while there are unsaved edits.
class TForm1 : public wxFrame
{
public:
    // Commands shared by the menu and the tool bar.
    enum
    {
        ID_NEW = wxID_HIGHEST + 1,
        ID_OPEN,
        ID_SAVE,
        ID_SAVEAS,
        ID_TOOLBAR,
        ID_STATUSBAR
    };

    // Pages in tab order.
    enum
    {
        PAGE_NME,
        PAGE_SHP,
        PAGE_HUL,
        PAGE_ENG,
        PAGE_PWP,
        PAGE_SGR,
        PAGE_COUNT
    };

    // Path choices of the image, in the combo's order.
    enum
    {
        PATH_ENTITIES,
        PATH_ART,
        PATH_LITERAL
    };

    TForm1();
    ~TForm1() override;

    // Event handlers
    void NewExecute(wxCommandEvent& p_event);
    void OpenExecute(wxCommandEvent& p_event);
    void SaveExecute(wxCommandEvent& p_event);
    void SaveAsExecute(wxCommandEvent& p_event);
    void nme_onChange(wxCommandEvent& p_event);
    void nme_imagePathChange(wxCommandEvent& p_event);
    void nme_getImageClick(wxCommandEvent& p_event);
    void Toolbar2Click(wxCommandEvent& p_event);
    void StatusBar2Click(wxCommandEvent& p_event);
    void FormCloseQuery(wxCloseEvent& p_event);

    // Components
    wxMenuBar* MainMenu1;
    wxMenuItem* New1;
    wxMenuItem* Save1;
    wxMenuItem* SaveAs1;
    wxMenuItem* Open1;
    wxMenuItem* Toolbar2;
    wxMenuItem* StatusBar2;
    wxToolBar* ToolBar1;
    wxStatusBar* StatusBar1;
    wxNotebook* pageControl;
    wxPanel* nmeTab;
    wxPanel* SHP;
    wxPanel* hulTab;
    wxPanel* engTab;
    wxPanel* pwpTab;
    wxPanel* sgrTab;

    // The enemy page
    wxPanel* nme_whiteBox;
    wxStaticBitmap* nme_imageDisplay;
    wxChoice* nme_imagePath;
    wxTextCtrl* nme_image;
    wxButton* nme_getImage;
    wxTextCtrl* nme_weapon;
    wxTextCtrl* nme_minSpeed;
    wxTextCtrl* nme_maxSpeed;
    wxTextCtrl* nme_maxAccel;
    wxTextCtrl* nme_rotinc;
    wxTextCtrl* nme_health;
    wxTextCtrl* nme_shields;
    wxSpinCtrl* nme_ai;
    wxChoice* nme_faction;

private:
    // Building the form
    void BuildMenu();
    void BuildToolBar();
    void BuildPages();
    void BuildNmePage();

    // The enemy page's operations
    void nme_new();
    void nme_load(const wxString& p_path);
    void nme_save(const wxString& p_path);
    void nme_updateImage();
    // The number fields' values into p_record; false, with a line naming
    // each field that holds no number it can take, when any does not.
    bool ReadNumberFields(CNmeFile& p_record, wxString& p_faults) const;
    // Shows p_bitmap stretched to the preview's size and hides the white box.
    void nme_showPicture(const wxBitmap& p_bitmap);
    void nme_showWhiteBox();

    // The other pages have nothing to make
    void shp_new();
    void hul_new();
    void eng_new();
    void pwp_new();
    void sgr_new();

    // The active page's file dialog: p_save picks the save dialog. Answers
    // the chosen path, with the page's extension when it names none, or an
    // empty text when the dialog was cancelled.
    wxString RunFileDialog(bool p_save);

    wxString currentFile;
    bool saved;
};

// The one form, made by the application at start-up.
extern TForm1* Form1;

// The part of p_text after its last "/" or "\"; all of it without either.
wxString stripPath(const wxString& p_text);

// Texts of the enemy file are bytes, one character each way (Latin-1); a
// character beyond Latin-1 becomes "?".
std::string ToFileText(const wxString& p_text);
wxString FromFileText(const std::string& p_bytes);

// A number field's value: 0 for an empty text, otherwise the whole text as a
// 64-bit whole number (an optional sign, then digits only); none for anything
// else or out of range.
std::optional<int64_t> ParseWholeNumber(const wxString& p_text);
