/*
 * Builds a fixed-size editor window with a File and a View menu, a toolbar, a two-panel status bar
 * and six notebook pages, of which only the NME page has fields. Loading fills the fields from a
 * CNmeFile record and marks the form saved. The first change after that marks it unsaved and stars
 * the name in the status bar. Saving checks every number field before anything is written. Closing
 * asks before unsaved work is lost. Free helpers map between wx text and the files' one-byte text
 * and parse whole numbers with overflow checks.
 */
#include "fileedit/MainForm.h"

#include "formats/BitmapHeader.h"
#include "formats/DataErrors.h"
#include "formats/Fileio.h"
#include "fileedit/ZepFilesApp.h"
#include "formats/PathResolver.h"

#include <wx/artprov.h>
#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/filedlg.h>
#include <wx/filename.h>
#include <wx/gbsizer.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/msgdlg.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>
#include <wx/statusbr.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>
#include <wx/mstream.h>

#include <cstdio>
#include <iterator>
#include <limits>
#include <stdexcept>
#include <vector>

// The destructor clears this only while it still points at that form.
TForm1* Form1 = nullptr;

namespace
{
const int PREVIEW_SIZE = 64;
const int STATUS_NAME_PANEL = 1;
const int STATUS_FIRST_PANEL_WIDTH = 300;
// The form's design width; GTK's taller controls only make it grow.
const int FORM_CLIENT_WIDTH = 430;
// Widths of the name and number fields as designed; heights are GTK's own.
const int NAME_WIDTH = 193;
const int NUMBER_WIDTH = 85;

// The file dialogs of each page, in page order.
struct PageFiles
{
    const char* saveTitle;
    const char* openTitle;
    const char* filter;
    const char* extension;
};

// RunFileDialog indexes this by the notebook's selected page, so its rows follow the order in
// which BuildPages adds the pages.
const PageFiles PAGE_FILES[TForm1::PAGE_COUNT] = {
    {"Save enemy file", "Open enemy file", "Enemy files (*.nme)|*.nme", "nme"},
    {"Save shop file", "Open shop file", "Shop files (*.shp)|*.shp", "shp"},
    {"Save hull file", "Open hull file", "Hull files (*.hul)|*.hul", "hul"},
    {"Save engine file", "Open engine file", "Engine files (*.eng)|*.eng", "eng"},
    {"Save powerplant file", "Open powerplant file", "Powerplant files (*.pwp)|*.pwp", "pwp"},
    {"Save shield generator file", "Open shield generator file", "Shield generator files (*.sgr)|*.sgr", "sgr"},
};

const char* const BMP_TITLE = "Select bitmap file";
const char* const BMP_FILTER = "Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*";
const char* const BMP_EXTENSION = "bmp";

// Indexed by PATH_ENTITIES, PATH_ART and PATH_LITERAL. Saving and the preview put the first two
// before the name, while the last one means the name is used as typed.
const char* const PATH_ITEMS[] = {"Entities\\", "Art\\", "(use literal path)"};

// The number fields in the form's order: four in the left column, then two
// in the right one above the AI index.
struct NumberField
{
    const char* label;
    wxTextCtrl* TForm1::*edit;
};
// ReadNumberFields stores values by row position, and BuildNmePage puts the first LEFT_FIELDS rows
// in the left column, so reordering rows changes both.
const NumberField NUMBER_FIELDS[] = {
    {"Min Speed:", &TForm1::nme_minSpeed},  {"Max Speed:", &TForm1::nme_maxSpeed},
    {"Max  Accel:", &TForm1::nme_maxAccel}, {"Rot Inc:", &TForm1::nme_rotinc},
    {"Health:", &TForm1::nme_health},       {"Shields:", &TForm1::nme_shields},
};
const int LEFT_FIELDS = 4;
const char* const AI_LABEL = "AI Index:";
const int AI_LAST = 255;

// The line of a save's refusal that names a field (by its label, without
// the colon), its text and what is wrong with it.
wxString FieldFault(const char* p_label, const wxString& p_text, const char* p_fault)
{
    wxString name(p_label);
    name.RemoveLast();
    return "\n" + name + ": \"" + p_text + "\" " + p_fault;
}

// What is wrong with a text that is no whole number: too many digits, or
// something else than a sign and digits.
const char* NotANumber(const wxString& p_text)
{
    const wxString digits = p_text.StartsWith("+") || p_text.StartsWith("-") ? p_text.Mid(1) : p_text;
    const bool allDigits = !digits.empty() && digits.find_first_not_of("0123456789") == wxString::npos;
    return allDigits ? "is too large." : "is not a whole number.";
}

const char* const UNTITLED = "*Untitled.nme";

// A name without an extension gets p_extension, as a dialog's default extension does.
wxString WithDefaultExtension(const wxString& p_path, const char* p_extension)
{
    wxFileName name(p_path);
    if (!name.HasExt())
        return p_path + "." + p_extension;
    return p_path;
}

// Paths from the dialogs are the system's file names.
std::string ToSystemPath(const wxString& p_path)
{
    wxCharBuffer bytes = p_path.fn_str();
    return bytes.data() == nullptr ? std::string() : std::string(bytes.data());
}

// Loads a picture the way the preview shows one; wx's own error messages
// stay quiet, the caller decides what a failure means. A Windows bitmap's
// headers are checked as the game checks them before anything is decoded,
// so one that declares more than it holds costs nothing.
bool LoadPicture(const std::string& p_path, wxBitmap& p_bitmap)
{
    std::vector<uint8_t> bytes;
    std::string reason;
    if (!BitmapHeader::ReadFile(p_path.c_str(), bytes, reason))
        return false;
    BitmapHeader header;
    // Only data starting with BM gets the header check; other formats go straight to wx's decoder.
    const bool bitmap = bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M';
    if (bitmap && !header.Read(bytes.data(), bytes.size(), reason))
        return false;
    // Silences wx's error messages until this function returns.
    wxLogNull quiet;
    wxMemoryInputStream stream(bytes.data(), bytes.size());
    wxImage image;
    if (!image.LoadFile(stream, wxBITMAP_TYPE_ANY) || !image.IsOk())
        return false;
    // Scaled to the 64 by 64 preview whatever its shape.
    p_bitmap = wxBitmap(image.Scale(PREVIEW_SIZE, PREVIEW_SIZE));
    return p_bitmap.IsOk();
}

wxString UnsignedText(uint32_t p_value)
{
    // Cast so the value matches %lu on every platform.
    return wxString::Format("%lu", static_cast<unsigned long>(p_value));
}
}

// Either separator counts: Art\ship.bmp and art/ship.bmp both give ship.bmp, and text without one
// is returned whole.
wxString stripPath(const wxString& p_text)
{
    size_t separator = p_text.find_last_of("/\\");
    if (separator == wxString::npos)
        return p_text;
    return p_text.Mid(separator + 1);
}

// Code points below 256 become the byte of the same value and any other character becomes a
// question mark. FromFileText maps every byte back to the same code point, so a file's text
// survives a load and save unchanged.
std::string ToFileText(const wxString& p_text)
{
    std::string bytes;
    bytes.reserve(p_text.length());
    for (wxUniChar c : p_text)
    {
        wxUniChar::value_type code = c.GetValue();
        bytes.push_back(code < 256 ? static_cast<char>(code) : '?');
    }
    return bytes;
}

wxString FromFileText(const std::string& p_bytes)
{
    wxString text;
    text.reserve(p_bytes.size());
    for (char c : p_bytes)
        text.append(1, wxUniChar(static_cast<unsigned int>(static_cast<unsigned char>(c))));
    return text;
}

// An empty field reads as 0, while a lone sign or any other character, spaces included, fails.
std::optional<int64_t> ParseWholeNumber(const wxString& p_text)
{
    std::string text = ToFileText(p_text);
    if (text.empty())
        return 0;
    size_t at = 0;
    bool negative = false;
    if (text[at] == '+' || text[at] == '-')
    {
        negative = text[at] == '-';
        ++at;
    }
    if (at == text.size())
        return std::nullopt;
    // Accumulated as a negative number so the most negative value fits.
    const int64_t lowest = std::numeric_limits<int64_t>::min();
    int64_t value = 0;
    for (; at < text.size(); ++at)
    {
        char c = text[at];
        if (c < '0' || c > '9')
            return std::nullopt;
        int digit = c - '0';
        // Checks that value * 10 - digit stays at or above the minimum before computing it. For
        // digit 8 the bound is (min + 8) / 10 = -922337203685477580, and that value yields exactly
        // the minimum.
        if (value < (lowest + digit) / 10)
            return std::nullopt;
        value = value * 10 - digit;
    }
    if (!negative)
    {
        // A positive text of 9223372036854775808 would need one past the int64 maximum, so it is
        // refused.
        if (value == lowest)
            return std::nullopt;
        value = -value;
    }
    return value;
}

// The style leaves out a resize border and a maximize box. saved starts false, so closing a fresh
// form asks first.
TForm1::TForm1()
    : wxFrame(nullptr, wxID_ANY, "Zephrane Game File Editor", wxDefaultPosition, wxDefaultSize,
              wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      saved(false)
{
    BuildMenu();
    BuildToolBar();
    StatusBar1 = CreateStatusBar(2);
    BuildPages();

    const int widths[2] = {STATUS_FIRST_PANEL_WIDTH, -1};
    StatusBar1->SetStatusWidths(2, widths);
    StatusBar1->SetStatusText(UNTITLED, STATUS_NAME_PANEL);

    wxBoxSizer* sizer = new wxBoxSizer(wxVERTICAL);
    sizer->Add(pageControl, 1, wxEXPAND);
    SetSizer(sizer);
    // The sizer's minimum fits every control; the width is only raised to the design width, never
    // lowered.
    wxSize client = sizer->GetMinSize();
    client.SetWidth(std::max(client.GetWidth(), FORM_CLIENT_WIDTH));
    SetClientSize(client);
    // A fixed form: the size it was laid out at is its only size.
    SetMinSize(GetSize());
    SetMaxSize(GetSize());
    Centre();

    // The toolbar tools share these ids, so each binding serves the menu item and the tool alike.
    Bind(wxEVT_MENU, &TForm1::NewExecute, this, ID_NEW);
    Bind(wxEVT_MENU, &TForm1::OpenExecute, this, ID_OPEN);
    Bind(wxEVT_MENU, &TForm1::SaveExecute, this, ID_SAVE);
    Bind(wxEVT_MENU, &TForm1::SaveAsExecute, this, ID_SAVEAS);
    Bind(wxEVT_MENU, &TForm1::Toolbar2Click, this, ID_TOOLBAR);
    Bind(wxEVT_MENU, &TForm1::StatusBar2Click, this, ID_STATUSBAR);
    Bind(wxEVT_CLOSE_WINDOW, &TForm1::FormCloseQuery, this);
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
}

void TForm1::BuildMenu()
{
    MainMenu1 = new wxMenuBar();
    wxMenu* file = new wxMenu();
    New1 = file->Append(ID_NEW, "New");
    Save1 = file->Append(ID_SAVE, "Save");
    SaveAs1 = file->Append(ID_SAVEAS, "Save As");
    Open1 = file->Append(ID_OPEN, "Open");
    MainMenu1->Append(file, "File");
    wxMenu* view = new wxMenu();
    Toolbar2 = view->AppendCheckItem(ID_TOOLBAR, "Toolbar");
    StatusBar2 = view->AppendCheckItem(ID_STATUSBAR, "Status Bar");
    Toolbar2->Check(true);
    StatusBar2->Check(true);
    MainMenu1->Append(view, "View");
    SetMenuBar(MainMenu1);
}

void TForm1::BuildToolBar()
{
    ToolBar1 = CreateToolBar(wxTB_HORIZONTAL | wxTB_FLAT);
    ToolBar1->AddTool(ID_NEW, "New", wxArtProvider::GetBitmap(wxART_NEW, wxART_TOOLBAR), "New");
    ToolBar1->AddTool(ID_OPEN, "Open", wxArtProvider::GetBitmap(wxART_FILE_OPEN, wxART_TOOLBAR), "Open");
    ToolBar1->AddTool(ID_SAVE, "Save", wxArtProvider::GetBitmap(wxART_FILE_SAVE, wxART_TOOLBAR), "Save");
    ToolBar1->Realize();
}

void TForm1::BuildPages()
{
    pageControl = new wxNotebook(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxNB_BOTTOM);
    nmeTab = new wxPanel(pageControl);
    SHP = new wxPanel(pageControl);
    hulTab = new wxPanel(pageControl);
    engTab = new wxPanel(pageControl);
    pwpTab = new wxPanel(pageControl);
    sgrTab = new wxPanel(pageControl);
    // true selects the NME page at start; the page order must match the PAGE values used by the
    // switches and PAGE_FILES.
    pageControl->AddPage(nmeTab, "NME", true);
    pageControl->AddPage(SHP, "SHP");
    pageControl->AddPage(hulTab, "HUL");
    pageControl->AddPage(engTab, "ENG");
    pageControl->AddPage(pwpTab, "PWP");
    pageControl->AddPage(sgrTab, "SGR");
    BuildNmePage();
}

void TForm1::BuildNmePage()
{
    // Created in the form's tab order; the sizers only place them.
    wxStaticText* imageLabel = new wxStaticText(nmeTab, wxID_ANY, "Image:");
    wxStaticText* pathLabel = new wxStaticText(nmeTab, wxID_ANY, "Path:");
    wxStaticText* nameLabel = new wxStaticText(nmeTab, wxID_ANY, "Filename:");

    // The white box and the picture share one place; one of them is shown.
    wxPanel* preview = new wxPanel(nmeTab, wxID_ANY, wxDefaultPosition, wxSize(PREVIEW_SIZE, PREVIEW_SIZE));
    nme_whiteBox = new wxPanel(preview, wxID_ANY, wxPoint(0, 0), wxSize(PREVIEW_SIZE, PREVIEW_SIZE));
    // Fills the box white with a black border over its whole client area.
    nme_whiteBox->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(nme_whiteBox);
        dc.SetBrush(*wxWHITE_BRUSH);
        dc.SetPen(*wxBLACK_PEN);
        dc.DrawRectangle(wxPoint(0, 0), nme_whiteBox->GetClientSize());
    });
    nme_imageDisplay =
        new wxStaticBitmap(preview, wxID_ANY, wxNullBitmap, wxPoint(0, 0), wxSize(PREVIEW_SIZE, PREVIEW_SIZE));
    // Hidden until a picture loads, so the white box shows first.
    nme_imageDisplay->Hide();

    nme_imagePath = new wxChoice(nmeTab, wxID_ANY);
    for (const char* item : PATH_ITEMS)
        nme_imagePath->Append(item);
    nme_imagePath->SetSelection(PATH_ENTITIES);
    nme_image = new wxTextCtrl(nmeTab, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(NAME_WIDTH, -1));
    // Typing is limited to the record's string length.
    nme_image->SetMaxLength(CNmeFile::MAX_STRING);
    nme_getImage = new wxButton(nmeTab, wxID_ANY, "...", wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT);
    nme_getImage->SetFont(nme_getImage->GetFont().Bold());
    nme_getImage->DisableFocusFromKeyboard();

    wxStaticText* weaponLabel = new wxStaticText(nmeTab, wxID_ANY, "Weapon:");
    nme_weapon = new wxTextCtrl(nmeTab, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(NAME_WIDTH, -1));
    nme_weapon->SetMaxLength(CNmeFile::MAX_STRING);

    // Left column first, then the right one: the tab order.
    wxStaticText* leftLabels[LEFT_FIELDS];
    wxStaticText* rightLabels[4];
    int field = 0;
    for (const NumberField& number : NUMBER_FIELDS)
    {
        wxStaticText* label = new wxStaticText(nmeTab, wxID_ANY, number.label);
        (field < LEFT_FIELDS ? leftLabels[field] : rightLabels[field - LEFT_FIELDS]) = label;
        // Through the member pointer, each row's new control lands in the form field that the row
        // names.
        this->*number.edit =
            new wxTextCtrl(nmeTab, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(NUMBER_WIDTH, -1));
        ++field;
    }
    rightLabels[2] = new wxStaticText(nmeTab, wxID_ANY, AI_LABEL);
    // Its range 0 to 255 matches AI_LAST.
    nme_ai = new wxSpinCtrl(nmeTab, wxID_ANY, "0", wxDefaultPosition, wxDefaultSize, wxSP_ARROW_KEYS, 0, 255, 0);
    rightLabels[3] = new wxStaticText(nmeTab, wxID_ANY, "Faction:");
    nme_faction = new wxChoice(nmeTab, wxID_ANY);
    nme_faction->Append("Friendly");
    nme_faction->Append("Enemy");
    // Enemy is the default; saving writes 0 for Friendly and 1 for anything else.
    nme_faction->SetSelection(1);

    const int gap = 4;
    const int centreRight = wxALIGN_CENTER_VERTICAL | wxALIGN_RIGHT;
    wxGridBagSizer* top = new wxGridBagSizer(gap, gap);
    top->Add(imageLabel, wxGBPosition(0, 0));
    top->Add(pathLabel, wxGBPosition(0, 1));
    top->Add(nameLabel, wxGBPosition(0, 2));
    top->Add(preview, wxGBPosition(1, 0), wxGBSpan(3, 1));
    top->Add(nme_imagePath, wxGBPosition(1, 1), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    top->Add(nme_image, wxGBPosition(1, 2), wxDefaultSpan, wxEXPAND | wxALIGN_CENTER_VERTICAL);
    top->Add(nme_getImage, wxGBPosition(1, 3), wxDefaultSpan, wxALIGN_CENTER_VERTICAL);
    top->Add(weaponLabel, wxGBPosition(3, 1), wxDefaultSpan, centreRight);
    top->Add(nme_weapon, wxGBPosition(3, 2), wxDefaultSpan, wxEXPAND);
    top->SetEmptyCellSize(wxSize(gap, gap));

    // Four columns, label, field, label, field, so each row holds one left pair and one right
    // pair.
    wxFlexGridSizer* fields = new wxFlexGridSizer(4, gap, 3 * gap);
    wxWindow* rightFields[4] = {nme_health, nme_shields, nme_ai, nme_faction};
    for (int i = 0; i < 4; ++i)
    {
        fields->Add(leftLabels[i], 0, centreRight);
        fields->Add(this->*NUMBER_FIELDS[i].edit, 0, wxEXPAND);
        fields->Add(rightLabels[i], 0, centreRight);
        fields->Add(rightFields[i], 0, wxEXPAND);
    }

    wxBoxSizer* page = new wxBoxSizer(wxVERTICAL);
    page->Add(top, 0, wxALL, 2 * gap);
    page->Add(fields, 0, wxALL, 2 * gap);
    nmeTab->SetSizer(page);

    nme_imagePath->Bind(wxEVT_CHOICE, &TForm1::nme_imagePathChange, this);
    // Each keystroke in the name reloads the preview as well as marking a change.
    nme_image->Bind(wxEVT_TEXT, &TForm1::nme_imagePathChange, this);
    nme_getImage->Bind(wxEVT_BUTTON, &TForm1::nme_getImageClick, this);
    for (wxTextCtrl* edit : {nme_weapon, nme_minSpeed, nme_maxSpeed, nme_maxAccel, nme_rotinc, nme_health, nme_shields})
    {
        edit->Bind(wxEVT_TEXT, &TForm1::nme_onChange, this);
    }
    nme_ai->Bind(wxEVT_SPINCTRL, &TForm1::nme_onChange, this);
    // Both events count, so a typed number marks a change just as the arrows do.
    nme_ai->Bind(wxEVT_TEXT, &TForm1::nme_onChange, this);
    nme_faction->Bind(wxEVT_CHOICE, &TForm1::nme_onChange, this);
}

void TForm1::NewExecute(wxCommandEvent&)
{
    switch (pageControl->GetSelection())
    {
    case PAGE_NME:
        nme_new();
        break;
    case PAGE_SHP:
        shp_new();
        break;
    case PAGE_HUL:
        hul_new();
        break;
    case PAGE_ENG:
        eng_new();
        break;
    case PAGE_PWP:
        pwp_new();
        break;
    case PAGE_SGR:
        sgr_new();
        break;
    default:
        break;
    }
}

// Empty when no page is selected, when the dialog is cancelled or when the path is empty.
// Otherwise the page's extension is added to a name that has none.
wxString TForm1::RunFileDialog(bool p_save)
{
    int page = pageControl->GetSelection();
    if (page < 0 || page >= PAGE_COUNT)
        return wxString();
    const PageFiles& files = PAGE_FILES[page];
    wxFileDialog dialog(this, p_save ? files.saveTitle : files.openTitle, wxEmptyString, wxEmptyString, files.filter,
                        p_save ? wxFD_SAVE : wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK)
        return wxString();
    wxString path = dialog.GetPath();
    if (path.empty())
        return path;
    return WithDefaultExtension(path, files.extension);
}

void TForm1::OpenExecute(wxCommandEvent&)
{
    wxString path = RunFileDialog(false);
    if (!path.empty() && pageControl->GetSelection() == PAGE_NME)
        nme_load(path);
}

void TForm1::SaveAsExecute(wxCommandEvent&)
{
    wxString path = RunFileDialog(true);
    if (!path.empty() && pageControl->GetSelection() == PAGE_NME)
        nme_save(path);
}

// With no current file, after New or at start, it asks for a name through Save As.
void TForm1::SaveExecute(wxCommandEvent& p_event)
{
    if (pageControl->GetSelection() != PAGE_NME)
        return;
    if (!currentFile.empty())
        nme_save(currentFile);
    else
        SaveAsExecute(p_event);
}

// Empties every text control on the page, including the number fields, which then save as 0. The
// spin control is not a wxTextCtrl and is reset on its own.
void TForm1::nme_new()
{
    for (wxWindow* child : nmeTab->GetChildren())
    {
        if (wxTextCtrl* edit = dynamic_cast<wxTextCtrl*>(child))
            edit->SetValue(wxEmptyString);
    }
    nme_showWhiteBox();
    nme_imagePath->SetSelection(PATH_ENTITIES);
    nme_ai->SetValue(0);
    nme_faction->SetSelection(1);
    nme_image->SetFocus();
    // Set after the clears above, whose change events may have starred the old name.
    StatusBar1->SetStatusText(UNTITLED, STATUS_NAME_PANEL);
    currentFile.clear();
    saved = false;
}

void TForm1::nme_load(const wxString& p_path)
{
    CNmeFile record;
    // On failure the fields, file name and saved flag stay as they were.
    if (!record.load(ToSystemPath(p_path)))
    {
        // A maker who started the editor from the desktop sees no standard
        // error: the box's next line names the file and what is wrong with it.
        wxMessageBox("Could not load nme file\n" + p_path + ": " + wxString(record.loadError()), "Error!", wxOK, this);
        DataErrors::Report(ToSystemPath(p_path), record.loadError());
        return;
    }

    wxString image = FromFileText(record.m_image);
    wxString name = stripPath(image);
    wxString folder = image.Left(image.length() - name.length());
    int pathIndex = PATH_LITERAL;
    if (PathResolver::SameName(ToFileText(folder), PATH_ITEMS[PATH_ENTITIES]))
        pathIndex = PATH_ENTITIES;
    else if (PathResolver::SameName(ToFileText(folder), PATH_ITEMS[PATH_ART]))
        pathIndex = PATH_ART;
    nme_image->SetValue(pathIndex == PATH_LITERAL ? image : name);
    nme_imagePath->SetSelection(pathIndex);
    nme_updateImage();

    // Shown unsigned, so every stored number reads back as a text that ParseWholeNumber accepts.
    nme_minSpeed->SetValue(UnsignedText(record.m_minSpeed));
    nme_maxSpeed->SetValue(UnsignedText(record.m_maxSpeed));
    nme_maxAccel->SetValue(UnsignedText(record.m_maxAccel));
    nme_rotinc->SetValue(UnsignedText(record.m_rotInc));
    nme_health->SetValue(UnsignedText(record.m_health));
    nme_shields->SetValue(UnsignedText(record.m_shields));
    nme_weapon->SetValue(FromFileText(record.m_weapon));
    nme_ai->SetValue(record.m_ai);
    // Any non-zero faction byte shows as Enemy and is written back as 1.
    nme_faction->SetSelection(record.m_faction == 0 ? 0 : 1);

    // Last: the change events of the fields above must not mark the record edited.
    currentFile = p_path;
    StatusBar1->SetStatusText(stripPath(p_path), STATUS_NAME_PANEL);
    saved = true;
}

// On either refusal the current file, the saved flag and the status stay as they were.
void TForm1::nme_save(const wxString& p_path)
{
    CNmeFile record;
    int pathIndex = nme_imagePath->GetSelection();
    wxString image = nme_image->GetValue();
    if (pathIndex != PATH_LITERAL && pathIndex != wxNOT_FOUND)
        image = nme_imagePath->GetString(pathIndex) + image;
    record.m_image = ToFileText(image);
    record.m_weapon = ToFileText(nme_weapon->GetValue());
    record.m_faction = static_cast<uint8_t>(nme_faction->GetSelection() == 0 ? 0 : 1);
    // A number field that holds no number is refused, never saved as 0:
    // the file stays as it was.
    wxString faults;
    if (!ReadNumberFields(record, faults))
    {
        wxMessageBox("Could not save nme file" + faults, "Error!", wxOK, this);
        return;
    }

    // The record refuses what its length bytes cannot hold, so a path too
    // long fails here like a file that cannot be written.
    if (!record.save(ToSystemPath(p_path)))
    {
        wxMessageBox("Could not save nme file", "Error!", wxOK, this);
        return;
    }
    saved = true;
    currentFile = p_path;
    StatusBar1->SetStatusText(stripPath(p_path), STATUS_NAME_PANEL);
}

// Every field is checked before any is stored, so one refusal lists all faulty fields, one line
// each, and leaves the record's numbers untouched.
bool TForm1::ReadNumberFields(CNmeFile& p_record, wxString& p_faults) const
{
    int64_t values[std::size(NUMBER_FIELDS)] = {};
    size_t field = 0;
    for (const NumberField& number : NUMBER_FIELDS)
    {
        const wxString text = (this->*number.edit)->GetValue();
        const std::optional<int64_t> value = ParseWholeNumber(text);
        if (value)
            values[field] = *value;
        else
            p_faults += FieldFault(number.label, text, NotANumber(text));
        ++field;
    }
    // The spin field's text as it stands: asking the control for its number
    // would put its last one back over a text it cannot read.
    const wxString aiText = nme_ai->GetTextValue();
    const std::optional<int64_t> ai = ParseWholeNumber(aiText);
    if (!ai)
        p_faults += FieldFault(AI_LABEL, aiText, NotANumber(aiText));
    else if (*ai < 0 || *ai > AI_LAST)
        p_faults += FieldFault(AI_LABEL, aiText, "is outside 0 to 255.");
    if (!p_faults.empty())
        return false;

    // Whole numbers keep their low bits, as the fields' widths hold them.
    p_record.m_minSpeed = static_cast<uint16_t>(values[0]);
    // So 70000 in Min Speed is stored as 70000 - 65536 = 4464, and -1 in Health as 4294967295.
    p_record.m_maxSpeed = static_cast<uint16_t>(values[1]);
    p_record.m_maxAccel = static_cast<uint16_t>(values[2]);
    p_record.m_rotInc = static_cast<uint16_t>(values[3]);
    p_record.m_health = static_cast<uint32_t>(values[4]);
    p_record.m_shields = static_cast<uint32_t>(values[5]);
    p_record.m_ai = static_cast<uint8_t>(*ai);
    return true;
}

void TForm1::nme_onChange(wxCommandEvent&)
{
    // Only the first change after a load or save rewrites the status. An untitled record is never
    // saved, so it keeps *Untitled.nme.
    if (!saved)
        return;
    saved = false;
    StatusBar1->SetStatusText("*" + stripPath(currentFile), STATUS_NAME_PANEL);
}

void TForm1::nme_imagePathChange(wxCommandEvent& p_event)
{
    // The preview comes first, then the change mark.
    nme_updateImage();
    nme_onChange(p_event);
}

void TForm1::nme_updateImage()
{
    // The path is the program folder, then the prefix, then the name; the literal choice appends
    // the typed text to the program folder as it is. A missing or unreadable file shows the white
    // box.
    std::string path = ToSystemPath(ZepFilesApp::ProgramFolder());
    int pathIndex = nme_imagePath->GetSelection();
    if (pathIndex != PATH_LITERAL && pathIndex != wxNOT_FOUND)
        path += ToFileText(nme_imagePath->GetString(pathIndex));
    path += ToFileText(nme_image->GetValue());
    wxBitmap bitmap;
    if (LoadPicture(path, bitmap))
        nme_showPicture(bitmap);
    else
        nme_showWhiteBox();
}

void TForm1::nme_getImageClick(wxCommandEvent&)
{
    wxFileDialog dialog(this, BMP_TITLE, wxEmptyString, wxEmptyString, BMP_FILTER, wxFD_OPEN);
    if (dialog.ShowModal() != wxID_OK || dialog.GetPath().empty())
        return;
    wxString chosen = WithDefaultExtension(dialog.GetPath(), BMP_EXTENSION);
    // Only the file's name goes into the field and the prefix choice is kept. The text event this
    // fires previews that name, and the picture shown below replaces it.
    nme_image->SetValue(stripPath(chosen));
    wxBitmap bitmap;
    if (!LoadPicture(ToSystemPath(chosen), bitmap))
        throw std::runtime_error("Could not read the picture " + ToSystemPath(chosen));
    nme_showPicture(bitmap);
}

// This and nme_showWhiteBox keep exactly one of the two shown in the shared place.
void TForm1::nme_showPicture(const wxBitmap& p_bitmap)
{
    nme_imageDisplay->SetBitmap(p_bitmap);
    nme_imageDisplay->Show();
    nme_whiteBox->Hide();
}

void TForm1::nme_showWhiteBox()
{
    nme_imageDisplay->Hide();
    nme_whiteBox->Show();
}

void TForm1::shp_new()
{
}

void TForm1::hul_new()
{
}

void TForm1::eng_new()
{
}

void TForm1::pwp_new()
{
}

void TForm1::sgr_new()
{
}

void TForm1::Toolbar2Click(wxCommandEvent&)
{
    bool show = !ToolBar1->IsShown();
    ToolBar1->Show(show);
    Toolbar2->Check(show);
    // Lays the frame out again so the client area fits the bar being shown or hidden.
    SendSizeEvent();
}

void TForm1::StatusBar2Click(wxCommandEvent&)
{
    bool show = !StatusBar1->IsShown();
    StatusBar1->Show(show);
    StatusBar2->Check(show);
    SendSizeEvent();
}

void TForm1::FormCloseQuery(wxCloseEvent& p_event)
{
    // A close that cannot be vetoed goes ahead without asking.
    if (!saved && p_event.CanVeto())
    {
        // Mid(1) drops the star that an unsaved name carries in the status bar.
        wxString name = StatusBar1->GetStatusText(STATUS_NAME_PANEL).Mid(1);
        int answer = wxMessageBox(wxString::Format("Exit without saving %s?", name), "Don't do anything rash, now.",
                                  wxYES_NO, this);
        if (answer != wxYES)
        {
            p_event.Veto();
            return;
        }
    }
    Destroy();
}
