/*
 * Drives the editor's main form as a user would and checks what it shows and what it writes: its
 * starting layout, the enemy page's save and load of the game record, how number fields and image
 * paths are read, the picture preview, the edited mark and the close question, failed loads and
 * saves, the other pages' dialogs, the View bars, and errors escaping a handler. Each test feeds
 * input through Type, Choose, SetAi, TypeAi, Click and Command. Any call that opens a modal dialog
 * is wrapped in wxTEST_DIALOG, with one ExpectFile or ExpectMessage per dialog in the order they
 * appear. Files are made and read in the scratch folder, and records are built with EnemyBytes.
 */
#include "EnemyBytes.h"
#include "FormHarness.h"

#include "fileedit/MainForm.h"
#include "fileedit/ZepFilesApp.h"
#include "formats/DataErrors.h"
#include "support/HugePictures.h"
#include "support/PeakMemory.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/menu.h>
#include <wx/notebook.h>
#include <wx/panel.h>
#include <wx/spinctrl.h>
#include <wx/statbmp.h>
#include <wx/statusbr.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/toolbar.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <stdexcept>

namespace
{
// wx wildcard format: the description shown to the user, a bar, then the pattern; the BMP filter
// holds two such pairs.
const char* const NME_FILTER = "Enemy files (*.nme)|*.nme";
const char* const BMP_FILTER = "Bitmap Files (*.bmp)|*.bmp|All Files (*.*)|*.*";
// Caption of the question the form asks before closing with unsaved edits.
const char* const RASH = "Don't do anything rash, now.";

// A small real picture for the preview, written by the toolkit itself.
void MakePicture(const std::filesystem::path& p_path)
{
    // Nested targets such as Art/Ship.bmp need their folder to exist before the image can be saved
    // there.
    std::filesystem::create_directories(p_path.parent_path());
    // An 8 x 8 picture, so the 64 x 64 preview later proves that the form scales what it loads.
    wxImage image(8, 8);
    image.SetRGB(wxRect(0, 0, 8, 8), 200, 40, 40);
    // ASSERT_TRUE in a void helper returns from this helper only, so the calling test goes on even
    // when the picture was not written.
    ASSERT_TRUE(image.SaveFile(wxString::FromUTF8(p_path.string()), wxBITMAP_TYPE_BMP));
}

// Collects the labels of a page's static texts in the page's child order and skips every other
// kind of control.
std::vector<std::string> StaticTexts(wxWindow* p_page)
{
    std::vector<std::string> texts;
    for (wxWindow* child : p_page->GetChildren())
    {
        // dynamic_cast yields null for children that are not static texts, so inputs and buttons
        // add nothing.
        if (auto* label = dynamic_cast<wxStaticText*>(child))
            texts.push_back(label->GetLabel().utf8_string());
    }
    return texts;
}

// Returns a choice's items as UTF-8 strings, in the order the choice holds them.
std::vector<std::string> Items(wxChoice* p_choice)
{
    std::vector<std::string> items;
    for (const wxString& item : p_choice->GetStrings())
        items.push_back(item.utf8_string());
    return items;
}
}

TEST_F(FormTest, StartsAsDesignedWithItsTextsMenusAndPages)
{
    EXPECT_EQ(m_form->GetTitle().utf8_string(), "Zephrane Game File Editor");
    // Equal minimum and maximum sizes keep the window from being resized.
    EXPECT_EQ(m_form->GetMinSize(), m_form->GetMaxSize()) << "the form has one size";

    std::vector<std::string> pages;
    for (size_t i = 0; i < m_form->pageControl->GetPageCount(); ++i)
        pages.push_back(m_form->pageControl->GetPageText(i).utf8_string());
    EXPECT_EQ(pages, (std::vector<std::string>{"NME", "SHP", "HUL", "ENG", "PWP", "SGR"}));
    EXPECT_TRUE(m_form->pageControl->HasFlag(wxNB_BOTTOM));
    // The five pages after NME carry no controls at all.
    for (wxPanel* empty : {m_form->SHP, m_form->hulTab, m_form->engTab, m_form->pwpTab, m_form->sgrTab})
        EXPECT_TRUE(empty->GetChildren().empty());

    // File in this order, no Exit and no shortcut keys anywhere.
    wxMenu* file = m_form->MainMenu1->GetMenu(0);
    EXPECT_EQ(m_form->MainMenu1->GetMenuLabelText(0).utf8_string(), "File");
    std::vector<std::string> items;
    for (wxMenuItem* item : file->GetMenuItems())
    {
        items.push_back(item->GetItemLabel().utf8_string());
        // A null accelerator means the item has no shortcut key; the label is streamed so that a
        // failure names the item.
        EXPECT_EQ(item->GetAccel(), nullptr) << item->GetItemLabel();
    }
    EXPECT_EQ(items, (std::vector<std::string>{"New", "Save", "Save As", "Open"}));
    EXPECT_EQ(m_form->MainMenu1->GetMenuLabelText(1).utf8_string(), "View");
    EXPECT_EQ(m_form->Toolbar2->GetItemLabel().utf8_string(), "Toolbar");
    EXPECT_EQ(m_form->StatusBar2->GetItemLabel().utf8_string(), "Status Bar");
    EXPECT_TRUE(m_form->Toolbar2->IsChecked());
    EXPECT_TRUE(m_form->StatusBar2->IsChecked());

    // The tool bar runs the same commands as the menu, with hints.
    ASSERT_EQ(m_form->ToolBar1->GetToolsCount(), 3u);
    // Tools are checked by position, so their order must be New, Open, Save; Save As has no tool.
    const int tools[] = {TForm1::ID_NEW, TForm1::ID_OPEN, TForm1::ID_SAVE};
    const char* hints[] = {"New", "Open", "Save"};
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(m_form->ToolBar1->GetToolByPos(i)->GetId(), tools[i]);
        EXPECT_EQ(m_form->ToolBar1->GetToolShortHelp(tools[i]).utf8_string(), hints[i]);
    }

    // The two spaces in "Max  Accel" are part of the label, and the save error names the field
    // with this same text.
    EXPECT_EQ(StaticTexts(m_form->nmeTab),
              (std::vector<std::string>{"Image:", "Path:", "Filename:", "Weapon:", "Min Speed:", "Max Speed:",
                                        "Max  Accel:", "Rot Inc:", "Health:", "Shields:", "AI Index:", "Faction:"}));
    // The backslash separators are part of each item's text; the start selection 0 is Entities.
    EXPECT_EQ(Items(m_form->nme_imagePath), (std::vector<std::string>{"Entities\\", "Art\\", "(use literal path)"}));
    EXPECT_EQ(Items(m_form->nme_faction), (std::vector<std::string>{"Friendly", "Enemy"}));
    EXPECT_EQ(m_form->nme_getImage->GetLabel().utf8_string(), "...");
    // The spin range 0 to 255 matches the single byte the AI index is saved in.
    EXPECT_EQ(m_form->nme_ai->GetMin(), 0);
    EXPECT_EQ(m_form->nme_ai->GetMax(), 255);

    // The start: empty fields, Entities, Enemy, AI 0, the white box, untitled and unsaved.
    EXPECT_EQ(m_form->nme_imagePath->GetSelection(), 0);
    EXPECT_EQ(m_form->nme_faction->GetSelection(), 1);
    EXPECT_EQ(m_form->nme_ai->GetValue(), 0);
    EXPECT_EQ(Text(m_form->nme_image), "");
    EXPECT_FALSE(PreviewShown());
    // Panel 0 stays empty; panel 1 holds the file name, marked with a leading star while edits are
    // unsaved.
    EXPECT_EQ(m_form->StatusBar1->GetFieldsCount(), 2);
    EXPECT_EQ(Status(0), "");
    EXPECT_EQ(Status(1), "*Untitled.nme");

    // closed starts true, so the first check proves that Close returned false and not that the
    // variable was left alone.
    bool closed = true;
    // Answering No keeps the form open; the second call, answered Yes, lets it close.
    wxTEST_DIALOG(closed = Close(), ExpectMessage("Exit without saving Untitled.nme?", RASH, wxNO));
    EXPECT_FALSE(closed);
    wxTEST_DIALOG(closed = Close(), ExpectMessage("Exit without saving Untitled.nme?", RASH, wxYES));
    EXPECT_TRUE(closed);
    // No wx log message may appear anywhere in the test.
    EXPECT_TRUE(LoggedMessages().empty());
}

TEST_F(FormTest, PicturesAreLookedForBesideTheRunningProgram)
{
    // An empty folder makes ProgramFolder fall back to the running executable's folder, with a
    // trailing slash; /proc/self/exe is Linux's link to that executable.
    ZepFilesApp::SetProgramFolder(wxString());
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    EXPECT_EQ(ZepFilesApp::ProgramFolder().utf8_string(), program.parent_path().string() + "/");
    // Set back to the scratch folder, where the fixture's pictures are looked up for the rest of
    // the test.
    ZepFilesApp::SetProgramFolder(wxString::FromUTF8(m_folder.string()));
    EXPECT_EQ(ZepFilesApp::ProgramFolder().utf8_string(), m_folder.string() + "/");
}

TEST_F(FormTest, EnemyPageRoundTripWritesTheGameRecordAndReadsItBack)
{
    Type(m_form->nme_image, "ship1.bmp");
    Type(m_form->nme_weapon, "Laser");
    // 70000 does not fit 16 bits; it reads back below as 70000 - 65536 = 4464.
    Type(m_form->nme_minSpeed, "70000");
    // -1 is stored in 16 bits and reads back as 65535.
    Type(m_form->nme_maxSpeed, "-1");
    // An empty field saves as 0.
    Type(m_form->nme_maxAccel, "");
    // A leading plus sign is accepted.
    Type(m_form->nme_rotinc, "+90");
    // 3000000000 exceeds a signed 32-bit number but fits unsigned 32 bits and reads back whole.
    Type(m_form->nme_health, "3000000000");
    Type(m_form->nme_shields, "300000");
    SetAi(7);
    Choose(m_form->nme_faction, 0);

    // No extension chosen: the page's own is added.
    wxTEST_DIALOG(Command(TForm1::ID_SAVE), ExpectFile("Save enemy file", NME_FILTER, PathOf("enemy")));
    // No star after a successful save.
    EXPECT_EQ(Status(), "enemy.nme");

    // 18 + 5 characters and 20 bytes of lengths and numbers, exactly as the game reads them.
    const std::string expected = std::string("\x12") + "Entities\\ship1.bmp" +
                                 std::string("\x70\x11\xFF\xFF\x00\x00\x5A\x00", 8) + "\x05" + "Laser" +
                                 std::string("\x00\x5E\xD0\xB2\xE0\x93\x04\x00\x07\x00", 10);
    // 1 + 18 image bytes, 8 number bytes, 1 + 5 weapon bytes and 10 more number bytes give 43.
    ASSERT_EQ(expected.size(), 43u);
    EXPECT_EQ(ReadFile("enemy.nme"), expected);

    // Save again: the same file, no dialog.
    Type(m_form->nme_rotinc, "91");
    EXPECT_EQ(Status(), "*enemy.nme");
    Command(TForm1::ID_SAVE);
    // Offset 25 held 90 as \x5A in the expected record; 91 is \x5B.
    EXPECT_EQ(ReadFile("enemy.nme")[25], '\x5B');
    EXPECT_EQ(Status(), "enemy.nme");

    // New drops everything without asking; Open brings the record back.
    Command(TForm1::ID_NEW);
    EXPECT_EQ(Text(m_form->nme_weapon), "");
    EXPECT_EQ(Text(m_form->nme_health), "");
    EXPECT_EQ(m_form->nme_faction->GetSelection(), 1);
    EXPECT_EQ(m_form->nme_ai->GetValue(), 0);
    EXPECT_EQ(Status(), "*Untitled.nme");

    wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("enemy.nme")));
    EXPECT_EQ(m_form->nme_imagePath->GetSelection(), 0);
    EXPECT_EQ(Text(m_form->nme_image), "ship1.bmp");
    EXPECT_EQ(Text(m_form->nme_weapon), "Laser");
    // Only the low 16 bits of the typed 70000 were kept.
    EXPECT_EQ(Text(m_form->nme_minSpeed), "4464");
    EXPECT_EQ(Text(m_form->nme_maxSpeed), "65535");
    EXPECT_EQ(Text(m_form->nme_maxAccel), "0");
    EXPECT_EQ(Text(m_form->nme_rotinc), "91");
    EXPECT_EQ(Text(m_form->nme_health), "3000000000");
    EXPECT_EQ(Text(m_form->nme_shields), "300000");
    EXPECT_EQ(m_form->nme_ai->GetValue(), 7);
    EXPECT_EQ(m_form->nme_faction->GetSelection(), 0);
    EXPECT_EQ(Status(), "enemy.nme");
    // Clean: closing does not ask.
    EXPECT_TRUE(Close());
}

TEST_F(FormTest, NumberFieldsTakeTheLowBitsOfAWholeNumber)
{
    struct Case
    {
        const char* text;
        std::optional<int64_t> value;
    };
    // Accepted: an optional sign and ASCII decimal digits within int64, the empty text counting as
    // 0. Everything else gives nullopt: values one past either int64 end, spaces, a decimal point,
    // a hex prefix, a lone or doubled sign and any other character.
    const Case cases[] = {
        {"0", 0},
        {"42", 42},
        {"+42", 42},
        {"-1", -1},
        {"70000", 70000},
        {"3000000000", 3000000000LL},
        {"9223372036854775807", INT64_MAX},
        {"-9223372036854775808", INT64_MIN},
        {"", 0},
        {"9223372036854775808", std::nullopt},
        {"-9223372036854775809", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"-", std::nullopt},
        {"abc", std::nullopt},
        {"12abc", std::nullopt},
        {" 12", std::nullopt},
        {"12 ", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"$10", std::nullopt},
        {"--1", std::nullopt},
        {"\xC2\xB2", std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ParseWholeNumber(wxString::FromUTF8(c.text)), c.value) << '"' << c.text << '"';

    // Health and shields keep their whole 32 bits through a load and a save.
    EnemyBytes enemy;
    // The largest unsigned 32-bit value, and 2147483648, one past the largest signed one: neither
    // may pass through a signed 32-bit number.
    enemy.health = 4294967295u;
    enemy.shields = 2147483648u;
    MakeFile("big.nme", enemy.Bytes());
    wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("big.nme")));
    EXPECT_EQ(Text(m_form->nme_health), "4294967295");
    EXPECT_EQ(Text(m_form->nme_shields), "2147483648");
    Command(TForm1::ID_SAVE);
    // Identical bytes after load and save show that no bit of either field was lost.
    EXPECT_EQ(ReadFile("big.nme"), enemy.Bytes());
}

TEST_F(FormTest, ASaveWithANumberFieldThatIsNoNumberIsRefusedByName)
{
    EnemyBytes enemy;
    enemy.image = "Art\\ship.bmp";
    enemy.minSpeed = 10;
    enemy.maxSpeed = 200;
    enemy.maxAccel = 30;
    enemy.rotInc = 90;
    enemy.health = 80;
    enemy.shields = 40;
    enemy.ai = 2;
    MakeFile("kept.nme", enemy.Bytes());
    wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("kept.nme")));
    // Read after opening, so each refused save below is compared with the file as it was loaded.
    const std::string before = ReadFile("kept.nme");

    // Each number field, named as its label names it, with the texts that
    // are no whole number it can take; the file stays as it was and the
    // record unsaved.
    struct Field
    {
        const char* name;
        std::function<void(const std::string&)> type;
        const char* kept;
    };
    // Each entry's setter types into its field, and kept is the loaded value typed back
    // afterwards.
    const Field fields[] = {
        {"Min Speed", [this](const std::string& p_text) { Type(m_form->nme_minSpeed, p_text); }, "10"},
        {"Max Speed", [this](const std::string& p_text) { Type(m_form->nme_maxSpeed, p_text); }, "200"},
        {"Max  Accel", [this](const std::string& p_text) { Type(m_form->nme_maxAccel, p_text); }, "30"},
        {"Rot Inc", [this](const std::string& p_text) { Type(m_form->nme_rotinc, p_text); }, "90"},
        {"Health", [this](const std::string& p_text) { Type(m_form->nme_health, p_text); }, "80"},
        {"Shields", [this](const std::string& p_text) { Type(m_form->nme_shields, p_text); }, "40"},
    };
    // The twenty nines exceed int64, so their reason is "too large" rather than "not a whole
    // number".
    const std::pair<const char*, const char*> texts[] = {
        {"ten", "is not a whole number."}, {"12abc", "is not a whole number."},       {" 12", "is not a whole number."},
        {"1.5", "is not a whole number."}, {"99999999999999999999", "is too large."},
    };
    for (const Field& field : fields)
    {
        for (const auto& [text, reason] : texts)
        {
            SCOPED_TRACE(std::string(field.name) + " \"" + text + "\"");
            field.type(text);
            // Message form: a header line, a newline, then the label name, the quoted text and the
            // reason.
            const std::string message =
                std::string("Could not save nme file\n") + field.name + ": \"" + text + "\" " + reason;
            wxTEST_DIALOG(Command(TForm1::ID_SAVE), ExpectMessage(message, "Error!", wxOK));
            EXPECT_EQ(ReadFile("kept.nme"), before);
            // A refused save leaves the star in place.
            EXPECT_EQ(Status(), "*kept.nme");
        }
        // Restores the field so that in the next field's round it is the only field at fault,
        // since every faulty field is named.
        field.type(field.kept);
    }
    // The AI index's spin field takes only a sign and digits, and makes a
    // number of them only when asked: its text is read as it stands, and
    // must fit the index's byte.
    const std::pair<const char*, const char*> indexes[] = {
        {"300", "is outside 0 to 255."},
        {"-1", "is outside 0 to 255."},
        {"99999999999999999999", "is too large."},
    };
    for (const auto& [text, reason] : indexes)
    {
        TypeAi(text);
        wxTEST_DIALOG(Command(TForm1::ID_SAVE),
                      ExpectMessage(std::string("Could not save nme file\nAI Index: \"") + text + "\" " + reason,
                                    "Error!", wxOK));
        EXPECT_EQ(ReadFile("kept.nme"), before);
    }
    // Back to the loaded index 2 before the later saves.
    TypeAi("2");

    // Every field at fault is named, in the form's order.
    Type(m_form->nme_health, "ten");
    Type(m_form->nme_maxSpeed, "fast");
    // Health was typed before Max Speed, yet Max Speed is listed first: the order is the form's,
    // not the typing's.
    wxTEST_DIALOG(Command(TForm1::ID_SAVE),
                  ExpectMessage("Could not save nme file\nMax Speed: \"fast\" is not a whole number.\n"
                                "Health: \"ten\" is not a whole number.",
                                "Error!", wxOK));
    EXPECT_EQ(ReadFile("kept.nme"), before);

    // Mended, the record saves; an empty field is 0.
    Type(m_form->nme_health, "81");
    // Emptied, the field saves as 0.
    Type(m_form->nme_maxSpeed, "");
    Command(TForm1::ID_SAVE);
    EXPECT_EQ(Status(), "kept.nme");
    enemy.health = 81;
    enemy.maxSpeed = 0;
    // The record kept its other loaded values; only the two mended fields changed.
    EXPECT_EQ(ReadFile("kept.nme"), enemy.Bytes());
}

TEST_F(FormTest, ImagePathsSplitIntoFolderAndNameAndJoinAgain)
{
    struct Case
    {
        const char* stored;
        int pathIndex;
        const char* shown;
        const char* saved;
    };
    // The stored path, the folder choice expected after loading, the text shown, and the path
    // written back. A known folder followed by a name after one backslash is split off, matched
    // whatever its case, and saved in the choice's own spelling. Forward slashes, deeper paths, a
    // bare name and the empty path stay literal.
    const Case cases[] = {
        {"art\\ship.bmp", TForm1::PATH_ART, "ship.bmp", "Art\\ship.bmp"},
        {"ENTITIES\\ship.bmp", TForm1::PATH_ENTITIES, "ship.bmp", "Entities\\ship.bmp"},
        {"Sprites\\ship.bmp", TForm1::PATH_LITERAL, "Sprites\\ship.bmp", "Sprites\\ship.bmp"},
        {"ship.bmp", TForm1::PATH_LITERAL, "ship.bmp", "ship.bmp"},
        {"Art/ship.bmp", TForm1::PATH_LITERAL, "Art/ship.bmp", "Art/ship.bmp"},
        {"Entities\\Art\\ship.bmp", TForm1::PATH_LITERAL, "Entities\\Art\\ship.bmp", "Entities\\Art\\ship.bmp"},
        {"", TForm1::PATH_LITERAL, "", ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.stored);
        EnemyBytes enemy;
        enemy.image = c.stored;
        enemy.weapon = "Bomb";
        MakeFile("paths.nme", enemy.Bytes());
        wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("paths.nme")));
        EXPECT_EQ(m_form->nme_imagePath->GetSelection(), c.pathIndex);
        EXPECT_EQ(Text(m_form->nme_image), c.shown);
        // Save needs no dialog because the opened file is the current one.
        Command(TForm1::ID_SAVE);
        enemy.image = c.saved;
        EXPECT_EQ(ReadFile("paths.nme"), enemy.Bytes());
    }
}

TEST_F(FormTest, PreviewFindsThePictureBesideTheProgramWhateverItsCase)
{
    MakePicture(m_folder / "Art" / "Ship.bmp");
    EnemyBytes enemy;
    // The stored folder and name differ in case from the file on disk, and the picture is still
    // found under the program folder.
    enemy.image = "art\\SHIP.bmp";
    MakeFile("a.nme", enemy.Bytes());
    wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("a.nme")));
    EXPECT_TRUE(PreviewShown());
    // The 8 x 8 picture is shown scaled to 64 x 64.
    EXPECT_EQ(m_form->nme_imageDisplay->GetBitmap().GetSize(), wxSize(64, 64));

    // The same name under the other folder is missing: the white box.
    Choose(m_form->nme_imagePath, TForm1::PATH_ENTITIES);
    EXPECT_FALSE(PreviewShown());
    EXPECT_EQ(Status(), "*a.nme");
    Choose(m_form->nme_imagePath, TForm1::PATH_ART);
    EXPECT_TRUE(PreviewShown());
    Type(m_form->nme_image, "missing.bmp");
    EXPECT_FALSE(PreviewShown());

    // Not a picture at all: the white box, quietly.
    MakeFile("Art/broken.bmp", "BM not really a bitmap");
    Type(m_form->nme_image, "broken.bmp");
    EXPECT_FALSE(PreviewShown());
    // The failed load logs nothing, and no dialog appears, since the hook reports any dialog that
    // was not expected.
    EXPECT_TRUE(LoggedMessages().empty());
}

TEST_F(FormTest, APictureDeclaringMoreThanItHoldsIsRefusedFromItsHeader)
{
    // The enemy file a modder hands round names a 54-byte bitmap that
    // declares 20,000 x 20,000 pixels: opening it shows the white box at
    // once, as the game refuses the picture, instead of making room for it.
    MakeFile("Entities/huge.bmp", HugePictures::Bitmap());
    EnemyBytes enemy;
    enemy.image = "Entities\\huge.bmp";
    MakeFile("huge.nme", enemy.Bytes());
    PeakMemory peak;
    // Resetting first makes the peak rise count only what the open below uses.
    ASSERT_TRUE(peak.Reset()) << "the peak resident memory cannot be reset";
    wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("huge.nme")));
    // 64 << 20 is 64 MiB, far below the 20000 x 20000 x 3 = 1.2 billion bytes an RGB image of the
    // declared size would take.
    EXPECT_LT(peak.Rise(), 64u << 20);
    // The Entities prefix is split off, leaving only the name in the field.
    EXPECT_EQ(Text(m_form->nme_image), "huge.bmp");
    EXPECT_FALSE(PreviewShown());
    EXPECT_TRUE(LoggedMessages().empty());
}

TEST_F(FormTest, ChoosingAPictureShowsItAndKeepsThePathChoice)
{
    MakePicture(m_folder / "elsewhere" / "hull.bmp");
    // Beside hull.bmp, a file named without extension that holds no picture: choosing "hull" must
    // load hull.bmp, not this file.
    MakeFile("elsewhere/hull", "not the picture");
    // Set before choosing, so the check at 524 shows that the choice is kept.
    Choose(m_form->nme_imagePath, TForm1::PATH_ART);

    // Cancelled: nothing changes.
    wxTEST_DIALOG(Click(m_form->nme_getImage), ExpectFile("Select bitmap file", BMP_FILTER, ""));
    EXPECT_EQ(Text(m_form->nme_image), "");

    // The chosen file itself is shown, though Art\hull.bmp does not exist;
    // a name without extension gets ".bmp".
    wxTEST_DIALOG(Click(m_form->nme_getImage), ExpectFile("Select bitmap file", BMP_FILTER, PathOf("elsewhere/hull")));
    // Only the file name goes into the field; the folder choice is left as it was.
    EXPECT_EQ(Text(m_form->nme_image), "hull.bmp");
    EXPECT_EQ(m_form->nme_imagePath->GetSelection(), TForm1::PATH_ART);
    // The preview comes from the chosen file, not from the Art folder, where no hull.bmp exists.
    EXPECT_TRUE(PreviewShown());

    // A file the picture loader cannot read is an error the application
    // shows with its text, and the form runs on.
    MakeFile("elsewhere/bad.bmp", "garbage");
    // Two dialogs in order: the file dialog, then a message box with the application's caption
    // rather than the "Error!" of save and load.
    wxTEST_DIALOG(Click(m_form->nme_getImage),
                  ExpectFile("Select bitmap file", BMP_FILTER, PathOf("elsewhere/bad.bmp")),
                  ExpectMessage("Could not read the picture " + PathOf("elsewhere/bad.bmp"), "ZepFileEdit", wxOK));
    EXPECT_EQ(Text(m_form->nme_image), "bad.bmp");
    EXPECT_FALSE(PreviewShown());
    // Typing still works after the error.
    Type(m_form->nme_weapon, "Laser");
    EXPECT_EQ(Text(m_form->nme_weapon), "Laser");
}

TEST_F(FormTest, StatusMarksEditsAndClosingAsksAboutThatFile)
{
    EnemyBytes enemy;
    enemy.image = "Entities\\fighter.bmp";
    MakeFile("levels/air003.nme", enemy.Bytes());
    wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("levels/air003.nme")));
    EXPECT_EQ(Status(), "air003.nme");
    EXPECT_EQ(Status(0), "");

    // Every kind of field marks the record edited.
    Type(m_form->nme_shields, "5");
    EXPECT_EQ(Status(), "*air003.nme");
    // Saving between edits clears the star, so each later check shows that this kind of control
    // alone set it.
    Command(TForm1::ID_SAVE);
    SetAi(3);
    EXPECT_EQ(Status(), "*air003.nme");
    Command(TForm1::ID_SAVE);
    Choose(m_form->nme_faction, 0);
    EXPECT_EQ(Status(), "*air003.nme");

    bool closed = true;
    // The question names the opened file, not Untitled.
    wxTEST_DIALOG(closed = Close(), ExpectMessage("Exit without saving air003.nme?", RASH, wxNO));
    EXPECT_FALSE(closed);
    // A refused close keeps the unsaved mark.
    EXPECT_EQ(Status(), "*air003.nme");
    wxTEST_DIALOG(closed = Close(), ExpectMessage("Exit without saving air003.nme?", RASH, wxYES));
    EXPECT_TRUE(closed);
}

TEST_F(FormTest, AFileNameIsNeverTakenAsAFormat)
{
    // Printf-style sequences in the file name must reach the close question verbatim.
    MakeFile("%s%n%d.nme", EnemyBytes().Bytes());
    wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("%s%n%d.nme")));
    Type(m_form->nme_weapon, "x");
    // The assertion runs inside wxTEST_DIALOG, with the question answered No.
    wxTEST_DIALOG(EXPECT_FALSE(Close()), ExpectMessage("Exit without saving %s%n%d.nme?", RASH, wxNO));
}

TEST_F(FormTest, AFailedSaveSaysSoAndLeavesTheRecordUnsaved)
{
    MakeFile("kept.nme", EnemyBytes().Bytes());
    wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("kept.nme")));
    Type(m_form->nme_health, "77");
    const std::string before = ReadFile("kept.nme");

    // A folder nobody can write to.
    wxTEST_DIALOG(Command(TForm1::ID_SAVEAS), ExpectFile("Save enemy file", NME_FILTER, "/proc/e.nme"),
                  ExpectMessage("Could not save nme file", "Error!", wxOK));
    // A failed Save As changes neither the mark nor the remembered file.
    EXPECT_EQ(Status(), "*kept.nme");

    // Save still goes to the file last saved, not to the one that failed.
    // An image path of 9 + 247 bytes has no length byte: refused, file untouched.
    Choose(m_form->nme_imagePath, TForm1::PATH_ENTITIES);
    Type(m_form->nme_image, std::string(247, 'n'));
    // The 255-character field limit still admits 247 characters; only the save refuses them.
    EXPECT_EQ(Text(m_form->nme_image).size(), 247u);
    wxTEST_DIALOG(Command(TForm1::ID_SAVE), ExpectMessage("Could not save nme file", "Error!", wxOK));
    EXPECT_EQ(ReadFile("kept.nme"), before);
    EXPECT_EQ(Status(), "*kept.nme");
    // The refused save leaves the record unsaved, so closing still asks.
    wxTEST_DIALOG(EXPECT_FALSE(Close()), ExpectMessage("Exit without saving kept.nme?", RASH, wxNO));

    // 246 characters fit, and the save lands in kept.nme.
    Type(m_form->nme_image, std::string(246, 'n'));
    Command(TForm1::ID_SAVE);
    // 20 bytes of lengths and numbers plus 9 + 246 = 255 image bytes; the weapon text adds none.
    EXPECT_EQ(ReadFile("kept.nme").size(), 20u + 255u);
    EXPECT_EQ(Status(), "kept.nme");
}

TEST_F(FormTest, TextFieldsHoldAtMostOneLengthByteOfLatin1Characters)
{
    // The 256th character typed is refused.
    for (wxTextCtrl* edit : {m_form->nme_weapon, m_form->nme_image})
    {
        // The field now holds 255 characters; AppendText goes past Type, and the control's length
        // limit drops the 256th.
        Type(edit, std::string(255, 'w'));
        edit->AppendText("x");
        EXPECT_EQ(Text(edit), std::string(255, 'w'));
    }

    Choose(m_form->nme_imagePath, TForm1::PATH_LITERAL);
    // Each two-byte UTF-8 character typed is saved as a single Latin-1 byte, and the three-byte
    // character, which has no Latin-1 form, is saved as '?'.
    Type(m_form->nme_image, "Caf\xC3\xA9.bmp");
    Type(m_form->nme_weapon, "\xC3\xA9p\xC3\xA9\x65 \xE2\x82\xAC");
    wxTEST_DIALOG(Command(TForm1::ID_SAVE), ExpectFile("Save enemy file", NME_FILTER, PathOf("latin.nme")));
    EnemyBytes enemy;
    enemy.image = "Caf\xE9.bmp";
    enemy.weapon = "\xE9p\xE9\x65 ?";
    EXPECT_EQ(ReadFile("latin.nme"), enemy.Bytes());

    Command(TForm1::ID_NEW);
    // Loading turns the Latin-1 bytes back into UTF-8 for display; the '?' stays a '?'.
    wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("latin.nme")));
    EXPECT_EQ(Text(m_form->nme_image), "Caf\xC3\xA9.bmp");
    EXPECT_EQ(Text(m_form->nme_weapon), "\xC3\xA9p\xC3\xA9\x65 ?");
}

TEST_F(FormTest, AFileThatDoesNotLoadLeavesTheFormAsItWas)
{
    EnemyBytes enemy;
    enemy.image = "Entities\\ship1.bmp";
    enemy.weapon = "Laser";
    enemy.health = 50;
    const std::string whole = enemy.Bytes();
    // One byte short, the record stops in its last field, faction; the empty file stops in its
    // first, the image path.
    MakeFile("short.nme", whole.substr(0, whole.size() - 1));
    MakeFile("empty.nme", "");
    // Making a file inside it turns folder.nme into a directory.
    MakeFile("folder.nme/inside", "");

    Type(m_form->nme_weapon, "Missile");
    Type(m_form->nme_health, "12");
    // The box keeps its text; standard error gets the file and its fault.
    DataErrors::Clear();
    const struct
    {
        const char* name;
        const char* reason;
    } bads[] = {
        {"short.nme", "the file ends before its fields do: it stops in the faction field (an enemy record takes 20 "
                      "bytes plus the characters of its two texts)"},
        {"empty.nme", "the file ends before its fields do: it stops in the image path field (an enemy record takes "
                      "20 bytes plus the characters of its two texts)"},
        {"folder.nme", "the file cannot be opened: Is a directory"},
    };
    for (const auto& bad : bads)
    {
        SCOPED_TRACE(bad.name);
        // Counted before each open, so each failed open must add exactly one line.
        const size_t told = DataErrors::GetLines().size();
        wxTEST_DIALOG(
            Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf(bad.name)),
            ExpectMessage("Could not load nme file\n" + PathOf(bad.name) + ": " + bad.reason, "Error!", wxOK));
        // The typed texts, the empty image field and the untitled, edited status all survive every
        // failed load.
        EXPECT_EQ(Text(m_form->nme_weapon), "Missile");
        EXPECT_EQ(Text(m_form->nme_health), "12");
        EXPECT_EQ(Text(m_form->nme_image), "");
        EXPECT_EQ(Status(), "*Untitled.nme");
        const std::vector<std::string> lines = DataErrors::GetLines();
        ASSERT_EQ(lines.size(), told + 1);
        EXPECT_EQ(lines.back(), PathOf(bad.name) + ": " + bad.reason);
    }
    DataErrors::Clear();

    // A whole enemy file, collision box and all, opens; saving keeps the ten fields only.
    const std::string box("\xEC\xFF\xF1\xFF\x28\x00\x1E\x00", 8);
    MakeFile("full.nme", whole + box);
    wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, PathOf("full.nme")));
    EXPECT_EQ(Text(m_form->nme_health), "50");
    Command(TForm1::ID_SAVE);
    // The saved file equals the record without its trailing box.
    EXPECT_EQ(ReadFile("full.nme"), whole);
}

TEST_F(FormTest, OtherPagesOnlyShowTheirDialogs)
{
    struct Case
    {
        int page;
        const char* save;
        const char* open;
        const char* filter;
        const char* extension;
    };
    const Case cases[] = {
        {TForm1::PAGE_SHP, "Save shop file", "Open shop file", "Shop files (*.shp)|*.shp", ".shp"},
        {TForm1::PAGE_HUL, "Save hull file", "Open hull file", "Hull files (*.hul)|*.hul", ".hul"},
        {TForm1::PAGE_ENG, "Save engine file", "Open engine file", "Engine files (*.eng)|*.eng", ".eng"},
        {TForm1::PAGE_PWP, "Save powerplant file", "Open powerplant file", "Powerplant files (*.pwp)|*.pwp", ".pwp"},
        {TForm1::PAGE_SGR, "Save shield generator file", "Open shield generator file",
         "Shield generator files (*.sgr)|*.sgr", ".sgr"},
    };
    EnemyBytes enemy;
    // The files carry weapon BFG, so a load into the enemy page would replace the typed Laser and
    // fail the check at 715.
    enemy.weapon = "BFG";
    Type(m_form->nme_weapon, "Laser");
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.open);
        ShowPage(c.page);
        const std::string existing = std::string("present") + c.extension;
        MakeFile(existing, enemy.Bytes());
        // New and Save do nothing here: no dialog, no file.
        Command(TForm1::ID_NEW);
        Command(TForm1::ID_SAVE);
        wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile(c.open, c.filter, PathOf(existing)));
        // Open and Save As show each page's own title and filter but read and write nothing.
        wxTEST_DIALOG(Command(TForm1::ID_SAVEAS),
                      ExpectFile(c.save, c.filter, PathOf(std::string("made") + c.extension)));
        EXPECT_FALSE(std::filesystem::exists(m_folder / (std::string("made") + c.extension)));
        EXPECT_EQ(ReadFile(existing), enemy.Bytes());
        EXPECT_EQ(Text(m_form->nme_weapon), "Laser");
        // The enemy page's record stays untitled and edited throughout.
        EXPECT_EQ(Status(), "*Untitled.nme");
    }
}

TEST_F(FormTest, ViewItemsShowAndHideTheBars)
{
    // Each command toggles both the bar and its View check mark; the second pair restores both.
    Command(TForm1::ID_TOOLBAR);
    EXPECT_FALSE(m_form->ToolBar1->IsShown());
    EXPECT_FALSE(m_form->Toolbar2->IsChecked());
    Command(TForm1::ID_STATUSBAR);
    EXPECT_FALSE(m_form->StatusBar1->IsShown());
    EXPECT_FALSE(m_form->StatusBar2->IsChecked());
    Command(TForm1::ID_TOOLBAR);
    Command(TForm1::ID_STATUSBAR);
    EXPECT_TRUE(m_form->ToolBar1->IsShown());
    EXPECT_TRUE(m_form->Toolbar2->IsChecked());
    EXPECT_TRUE(m_form->StatusBar1->IsShown());
    EXPECT_TRUE(m_form->StatusBar2->IsChecked());
}

TEST_F(FormTest, AnErrorEscapingAHandlerIsShownAndTheFormRunsOn)
{
    struct Case
    {
        std::function<void()> raise;
        const char* shown;
    };
    // A std::exception shows its what() text; any other thrown value shows an empty message.
    const Case cases[] = {
        {[] { throw std::runtime_error("Out of cheese"); }, "Out of cheese"},
        {[] { throw 42; }, ""},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.shown);
        // A control of the form's own whose handler fails.
        wxButton* probe = new wxButton(m_form->nmeTab, wxID_ANY, "probe");
        // The lambda holds c by reference; the loop element outlives the Click below.
        probe->Bind(wxEVT_BUTTON, [&c](wxCommandEvent&) { c.raise(); });
        wxTEST_DIALOG(Click(probe), ExpectMessage(c.shown, "ZepFileEdit", wxOK));
        // Destroyed so the next case's probe is the only button added.
        probe->Destroy();
    }
    // After both errors the form still takes input.
    Type(m_form->nme_weapon, "still here");
    EXPECT_EQ(Text(m_form->nme_weapon), "still here");
}

// Every enemy file of the generated data folder opens with its picture, when
// the editor runs from that folder as its script starts it.
TEST_F(FormTest, EveryGeneratedEnemyOpensWithItsPicture)
{
    // ZEP_DATA_DIR comes from the build; as the program folder it decides where the previews are
    // looked up.
    ZepFilesApp::SetProgramFolder(wxString::FromUTF8(ZEP_DATA_DIR));
    std::vector<std::filesystem::path> enemies;
    for (const auto& entry : std::filesystem::directory_iterator(std::filesystem::path(ZEP_DATA_DIR) / "Entity"))
        if (entry.path().extension() == ".nme")
            enemies.push_back(entry.path());
    // Guards against an empty folder letting the loop pass with nothing checked.
    ASSERT_FALSE(enemies.empty());
    for (const std::filesystem::path& enemy : enemies)
    {
        SCOPED_TRACE(enemy.filename().string());
        wxTEST_DIALOG(Command(TForm1::ID_OPEN), ExpectFile("Open enemy file", NME_FILTER, enemy.string()));
        EXPECT_EQ(Status(), enemy.filename().string());
        EXPECT_TRUE(PreviewShown());
    }
    // No picture among them logged a message.
    EXPECT_TRUE(LoggedMessages().empty());
}
