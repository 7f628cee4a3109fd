/*
 * Checks the ini reading and writing the game relies on, inside a scratch folder set up by
 * ScratchFolder. Profile's GetString, GetInt and WriteString take the file's name on every call
 * and resolve it ignoring case and separators. IniFile loads a file once, answers Find and GetInt
 * from what it read, and writes its edits only on Save. In both, the first matching section and
 * key win, lookups ignore case and trim names and values, and a write changes only the lines of
 * the key or section it names.
 */
#include "support/ScratchFolder.h"

#include "formats/IniFile.h"
#include "formats/Profile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdio>
#include <string>

namespace
{
// Read during static initialisation: the ini functions need nothing set up.
const int READ_BEFORE_MAIN = Profile::GetInt("Keys", "Count", 5, "absent-before-main.ini");

// Each line leans on one reading rule. The second header, [keys], matches Keys once case is
// ignored, so it is never reached. [ Numbers ] is found as Numbers after trimming. Huge and
// HugeNegative lie outside the range of int. The lines starting with # or ; and the line without =
// hold no key.
const char* const SAMPLE = "; bindings written by hand\n"
                           "[Keys]\n"
                           "SHOOT_FORWARD=W\n"
                           "  Accelerate  =  numpad8  \n"
                           "Empty=\n"
                           "Quoted=\"  spaced  \"\n"
                           "HalfQuoted=\"open\n"
                           "SingleQuoted='  brief  '\n"
                           "MixedQuotes='open\"\n"
                           "OneQuote='\n"
                           "Dup=first\n"
                           "dup=second\n"
                           "# hash comment=not a key\n"
                           "; semicolon=not a key\n"
                           "no equals sign here\n"
                           "\n"
                           "[keys]\n"
                           "Late=in the second Keys section\n"
                           "\n"
                           "[ Numbers ]\n"
                           "Count=42\n"
                           "Negative=-17\n"
                           "Plus=+5\n"
                           "Spaced= 8 \n"
                           "Trailing=12abc\n"
                           "Words=abc\n"
                           "Blank=\n"
                           "SignOnly=-\n"
                           "Huge=99999999999\n"
                           "HugeNegative=-99999999999\n";

struct StringCase
{
    const char* section;
    const char* key;
    const char* expected;
};

struct IntCase
{
    const char* key;
    int expected;
};

class ProfileTest : public ScratchFolder
{
protected:
    // Reads through Profile with "<default>" as the default, so a missing key ("<default>") is
    // told apart from one that is present but empty (""); 256 bytes hold every value in the
    // sample.
    static std::string Get(const char* p_section, const char* p_key, const char* p_file = "sample.ini")
    {
        char buffer[256];
        Profile::GetString(p_section, p_key, "<default>", buffer, sizeof buffer, p_file);
        return buffer;
    }

    void ExpectSampleReads(const char* p_file)
    {
        const StringCase cases[] = {
            {"Keys", "SHOOT_FORWARD", "W"},
            {"KEYS", "shoot_forward", "W"},
            {"keys", "ACCELERATE", "numpad8"},
            // Present but empty is a value, not a missing key.
            {"Keys", "Empty", ""},
            {"Keys", "Quoted", "  spaced  "},
            {"Keys", "HalfQuoted", "\"open"},
            // Single quotes are taken off like double ones, but only as a pair.
            {"Keys", "SingleQuoted", "  brief  "},
            {"Keys", "MixedQuotes", "'open\""},
            {"Keys", "OneQuote", "'"},
            // The first of two matches wins, for keys and for sections.
            {"Keys", "DUP", "first"},
            {"Keys", "Late", "<default>"},
            {"Numbers", "Count", "42"},
            {"Keys", "Missing", "<default>"},
            {"Nowhere", "SHOOT_FORWARD", "<default>"},
            {"Keys", "# hash comment", "<default>"},
            {"Keys", "; semicolon", "<default>"},
            {"Keys", "no equals sign here", "<default>"},
        };
        for (const StringCase& c : cases)
            EXPECT_EQ(Get(c.section, c.key, p_file), c.expected) << c.section << "/" << c.key;
    }
};

TEST_F(ProfileTest, GetStringFindsValuesTheWayTheGameExpects)
{
    MakeFile("sample.ini", SAMPLE);
    ExpectSampleReads("sample.ini");
}

TEST_F(ProfileTest, ReadsCrlfFilesAndResolvesTheFileName)
{
    std::string crlf;
    // Turns every LF of the sample into CRLF, so each line ends in "\r\n" and the lookups must
    // still give the same values, with no trailing CR.
    for (const char* c = SAMPLE; *c != '\0'; ++c)
        crlf += (*c == '\n') ? std::string("\r\n") : std::string(1, *c);
    // The file is stored as Campaign/Sample.INI but asked for with another case, with backslashes
    // and with a leading ./, and Profile must resolve each name to this file.
    MakeFile("Campaign/Sample.INI", crlf);
    ExpectSampleReads("campaign\\sample.ini");
    ExpectSampleReads("./Campaign/sample.ini");
}

// Traced through the sample: " 8 " is trimmed to 8, and "12abc" stops at the letters for 12.
// "abc", "-" and an empty value give 0 rather than the default, because the key is there; only
// Missing gives 7. The huge values are held at INT_MAX and INT_MIN.
TEST_F(ProfileTest, GetIntReadsLeadingDigitsLikeAtoi)
{
    MakeFile("sample.ini", SAMPLE);
    const IntCase cases[] = {
        {"Count", 42}, {"Negative", -17}, {"Plus", 5},    {"Spaced", 8},     {"Trailing", 12},          {"Words", 0},
        {"Blank", 0},  {"SignOnly", 0},   {"Missing", 7}, {"Huge", INT_MAX}, {"HugeNegative", INT_MIN},
    };
    for (const IntCase& c : cases)
        EXPECT_EQ(Profile::GetInt("numbers", c.key, 7, "sample.ini"), c.expected) << c.key;
}

TEST_F(ProfileTest, MissingFileGivesDefaults)
{
    // This value was read by the namespace's initialiser before main ran, from a file that does
    // not exist, so the default 5 came back with no set-up.
    EXPECT_EQ(READ_BEFORE_MAIN, 5);
    EXPECT_EQ(Get("Keys", "SHOOT_FORWARD", "absent.ini"), "<default>");
    EXPECT_EQ(Profile::GetInt("Keys", "Count", -3, "absent.ini"), -3);
    EXPECT_FALSE(std::filesystem::exists("absent.ini"));
}

TEST_F(ProfileTest, GetStringCutsToTheBufferAndAlwaysTerminates)
{
    MakeFile("sample.ini", SAMPLE);
    struct CutCase
    {
        const char* key;
        unsigned size;
        const char* expected;
    };
    // The size counts the terminating NUL: size 3 holds "nu" and its NUL, and size 8 holds all of
    // "numpad8". The return is the number of characters copied, without the NUL. A missing key
    // cuts the default the same way: "default" becomes "def" at size 4.
    const CutCase cases[] = {
        {"ACCELERATE", 1, ""},
        {"ACCELERATE", 3, "nu"},
        {"ACCELERATE", 7, "numpad"},
        {"ACCELERATE", 8, "numpad8"},
        {"ACCELERATE", 64, "numpad8"},
        {"Missing", 4, "def"},
        {"Empty", 4, ""},
    };
    for (const CutCase& c : cases)
    {
        char buffer[80];
        // Filled with X so that any byte written at buffer[size] or beyond shows up in the check
        // below.
        std::fill(std::begin(buffer), std::end(buffer), 'X');
        unsigned copied = Profile::GetString("Keys", c.key, "default", buffer, c.size, "sample.ini");
        EXPECT_STREQ(buffer, c.expected) << c.key << " size " << c.size;
        EXPECT_EQ(copied, std::string(c.expected).size()) << c.key << " size " << c.size;
        EXPECT_EQ(buffer[c.size], 'X') << "wrote past the buffer: " << c.key << " size " << c.size;
    }

    // With size 0 nothing is written, not even a NUL, and 0 comes back.
    char untouched = 'X';
    EXPECT_EQ(Profile::GetString("Keys", "ACCELERATE", "default", &untouched, 0, "sample.ini"), 0u);
    EXPECT_EQ(untouched, 'X');
}

TEST_F(ProfileTest, WriteCreatesAMissingFile)
{
    // A missing file gets the section header and the key's line, each ending in LF.
    EXPECT_TRUE(Profile::WriteString("Keys", "SHOOT_FORWARD", "W", "config.ini"));
    EXPECT_EQ(ReadFile("config.ini"), "[Keys]\nSHOOT_FORWARD=W\n");
    EXPECT_EQ(Get("keys", "shoot_forward", "config.ini"), "W");
}

TEST_F(ProfileTest, WriteChangesOnlyItsOwnLine)
{
    struct WriteCase
    {
        const char* name;
        const char* section;
        const char* key;
        const char* value;
        std::string expected;
    };
    const std::string comments = "; keep me\n# and me\n";
    const std::string keys = "[Keys]\n  SHOOT_FORWARD = W   ; not a comment\nodd line without equals\n"
                             "shoot_forward=second\n";
    const std::string other = "[Other]\nA=1\n";
    // Each case starts from this text. The first SHOOT_FORWARD line has extra spaces and a
    // trailing "; not a comment", and the later shoot_forward line is a second match of the same
    // key.
    const std::string before = comments + keys + "\n" + other;
    // A replacement rewrites only the first match, in the case and form given, and leaves the
    // second match alone. A new key goes after the section's last line, before the blank line. A
    // new section follows a blank line at the end. A null value drops the key's line, and a null
    // key drops the header, the lines and the blank line after them.
    const WriteCase cases[] = {
        {"replace first match", "KEYS", "Shoot_Forward", "UP",
         comments + "[Keys]\nShoot_Forward=UP\nodd line without equals\nshoot_forward=second\n\n" + other},
        {"add key to section", "keys", "MENU", "ESCAPE", comments + keys + "MENU=ESCAPE\n\n" + other},
        {"add section", "New", "K", "v", before + "\n[New]\nK=v\n"},
        {"empty value", "Other", "a", "", comments + keys + "\n[Other]\na=\n"},
        {"remove key", "Other", "A", nullptr, comments + keys + "\n[Other]\n"},
        {"remove section", "keys", nullptr, nullptr, comments + other},
        {"remove missing key", "Other", "Nope", nullptr, before},
    };
    for (const WriteCase& c : cases)
    {
        MakeFile("config.ini", before);
        EXPECT_TRUE(Profile::WriteString(c.section, c.key, c.value, "CONFIG.INI")) << c.name;
        EXPECT_EQ(ReadFile("config.ini"), c.expected) << c.name;
        // The name is given as CONFIG.INI but resolves to config.ini, so no second file of the
        // upper-case name may appear.
        EXPECT_FALSE(std::filesystem::exists("CONFIG.INI")) << c.name;
    }
}

// Every line keeps the break it was read with, a changed line too; a new
// line takes the first line's. A file edited here and there by hand may mix
// them, and a last line may have none.
TEST_F(ProfileTest, WriteKeepsEachLinesOwnEnding)
{
    // Traced: in "a new line in a CRLF file" the first line ends in \r\n, so MENU=P gets \r\n even
    // though the line before it ends in \n. "A=1\r\r\n" is kept byte for byte. A last line without
    // a break gets the first line's LF before the new line is added.
    const struct
    {
        const char* name;
        std::string before;
        const char* key;
        std::string after;
    } cases[] = {
        {"all CRLF", "; note\r\n[Keys]\r\nMENU=ESCAPE\r\n", "MENU", "; note\r\n[Keys]\r\nMENU=P\r\n"},
        {"a CRLF line in an LF file", "; note\r\n[Keys]\nMENU=ESCAPE\n", "MENU", "; note\r\n[Keys]\nMENU=P\n"},
        {"a CR before the CRLF", "[Keys]\nA=1\r\r\nMENU=ESCAPE\n", "MENU", "[Keys]\nA=1\r\r\nMENU=P\n"},
        {"a changed CRLF line in an LF file", "[Keys]\nMENU=ESCAPE\r\nA=1\n", "MENU", "[Keys]\nMENU=P\r\nA=1\n"},
        {"a changed LF line in a CRLF file", "[Keys]\r\nMENU=ESCAPE\nA=1\r\n", "MENU", "[Keys]\r\nMENU=P\nA=1\r\n"},
        {"a new line in a CRLF file", "[Keys]\r\nA=1\n", "MENU", "[Keys]\r\nA=1\nMENU=P\r\n"},
        {"a new line in an LF file", "[Keys]\nA=1\r\n", "MENU", "[Keys]\nA=1\r\nMENU=P\n"},
        {"a changed last line without one", "[Keys]\r\nMENU=ESCAPE", "MENU", "[Keys]\r\nMENU=P"},
        {"a new line after a last line without one", "[Keys]\nA=1", "MENU", "[Keys]\nA=1\nMENU=P\n"},
    };
    for (const auto& c : cases)
    {
        MakeFile("config.ini", c.before);
        EXPECT_TRUE(Profile::WriteString("Keys", c.key, "P", "config.ini")) << c.name;
        EXPECT_EQ(ReadFile("config.ini"), c.after) << c.name;
    }
}

TEST_F(ProfileTest, WriteReplacesTheFileWholeAndLeavesNoTemporaryFile)
{
    MakeFile("config.ini", "[Keys]\nMENU=ESCAPE\n");
    // A reader that opened the file before the write keeps seeing the whole
    // old file: the new one replaces it rather than being written into it.
    FILE* reader = std::fopen("config.ini", "rb");
    ASSERT_NE(reader, nullptr);
    for (int i = 0; i < 20; ++i)
        EXPECT_TRUE(Profile::WriteString("Keys", ("KEY" + std::to_string(i)).c_str(), "value", "config.ini"));
    char old[64] = {};
    // 19 is the length of "[Keys]\nMENU=ESCAPE\n" (6 + 1 + 11 + 1), so the reader sees exactly the
    // old file and none of the twenty new keys.
    EXPECT_EQ(std::fread(old, 1, sizeof old - 1, reader), 19u);
    EXPECT_STREQ(old, "[Keys]\nMENU=ESCAPE\n");
    std::fclose(reader);

    EXPECT_EQ(Get("Keys", "KEY19", "config.ini"), "value");
    // Only config.ini may be left in the folder, so no temporary file from the twenty writes
    // remains.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
    {
        EXPECT_EQ(entry.path().filename(), "config.ini");
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

// Writing the value a key already reads as changes nothing: the line keeps
// the way it was written and the file is not replaced.
TEST_F(ProfileTest, WritingTheValueAlreadyThereLeavesTheFileAlone)
{
    // Read back, "  Menu =  ESCAPE  " is ESCAPE, so writing ESCAPE to KEYS/MENU changes nothing;
    // the same inode afterwards shows the file was not replaced either.
    const std::string before = "[Keys]\n  Menu =  ESCAPE  \nQuoted=\"P\"\n";
    MakeFile("config.ini", before);
    struct stat old = {};
    ASSERT_EQ(::stat("config.ini", &old), 0);
    EXPECT_TRUE(Profile::WriteString("KEYS", "MENU", "ESCAPE", "config.ini"));
    EXPECT_EQ(ReadFile("config.ini"), before);
    struct stat now = {};
    ASSERT_EQ(::stat("config.ini", &now), 0);
    EXPECT_EQ(now.st_ino, old.st_ino);

    IniFile file;
    ASSERT_TRUE(file.Load("config.ini"));
    // Set reports whether it changed anything: " ESCAPE " counts as the value already there, while
    // "escape" differs by case and so does change it.
    EXPECT_FALSE(file.Set("Keys", "menu", " ESCAPE "));
    // Not the same text, though it reads the same: written as given.
    EXPECT_TRUE(file.Set("Keys", "Quoted", "P"));
    EXPECT_TRUE(file.Set("Keys", "Menu", "escape"));
}

TEST_F(ProfileTest, WriteIntoAMissingFolderFailsAndCreatesNothing)
{
    // A folder that does not exist makes the write fail, and the scratch folder is left empty.
    EXPECT_FALSE(Profile::WriteString("Keys", "MENU", "P", "nofolder\\config.ini"));
    EXPECT_TRUE(std::filesystem::is_empty(m_folder));
}

TEST_F(ProfileTest, LineBreaksInAValueCannotPlantKeys)
{
    // The line breaks come back as spaces, so the value stays on the MENU line and no [Evil]
    // section is made.
    EXPECT_TRUE(Profile::WriteString("Keys", "MENU", "P\n[Evil]\nInjected=1", "config.ini"));
    EXPECT_EQ(Get("Evil", "Injected", "config.ini"), "<default>");
    EXPECT_EQ(Get("Keys", "MENU", "config.ini"), "P [Evil] Injected=1");
}

TEST_F(ProfileTest, WriteRefusesWhatItCannotRead)
{
    // A file it cannot read must not be replaced by one built from nothing.
    MakeFile("config.ini/inside.txt", "kept");
    EXPECT_FALSE(Profile::WriteString("Keys", "MENU", "P", "config.ini"));
    EXPECT_EQ(ReadFile("config.ini/inside.txt"), "kept");
    EXPECT_EQ(Get("Keys", "MENU", "config.ini"), "<default>");
}

TEST_F(ProfileTest, WriteKeepsEveryByteOfTheLinesItLeaves)
{
    // A NUL inside a line is data: written as a C string, "[Ke\0ys]" came
    // back as the header of a section "Ke", and the values after it moved.
    const std::string untouched = std::string("[Ke\0ys]\nA=1\0tail\n[Keys]\nB=2\n", 28);
    MakeFile("config.ini", untouched);
    EXPECT_TRUE(Profile::WriteString("Other", "C", "3", "config.ini"));
    EXPECT_EQ(ReadFile("config.ini"), untouched + "\n[Other]\nC=3\n");
    EXPECT_EQ(Get("Keys", "B", "config.ini"), "2");
    // The first header's name is not "Ke", so A under Ke is not found.
    EXPECT_EQ(Get("Ke", "A", "config.ini"), "<default>");
}

TEST_F(ProfileTest, WriteThroughASymbolicLinkReplacesTheFileItPointsTo)
{
    MakeFile("real/config.ini", "[Keys]\nMENU=ESCAPE\n");
    std::filesystem::create_directory("other");
    ASSERT_EQ(::symlink("../real/config.ini", "other/link.ini"), 0);
    ASSERT_EQ(::symlink("other/link.ini", "config.ini"), 0); // a chain of two links
    // config.ini links to other/link.ini, which links to ../real/config.ini; the write follows
    // both links and replaces only the last file, so each link stays a link.
    EXPECT_TRUE(Profile::WriteString("Keys", "MENU", "P", "config.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink("config.ini"));
    EXPECT_TRUE(std::filesystem::is_symlink("other/link.ini"));
    EXPECT_EQ(ReadFile("real/config.ini"), "[Keys]\nMENU=P\n");
    EXPECT_EQ(Get("Keys", "MENU", "config.ini"), "P");
}

TEST_F(ProfileTest, AFifoOrAFolderIsNeitherReadNorReplaced)
{
    // Reading a FIFO would wait for a writer forever.
    ASSERT_EQ(::mkfifo("config.ini", 0600), 0);
    std::filesystem::create_directory("folder.ini");
    for (const char* name : {"config.ini", "folder.ini"})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(Get("Keys", "MENU", name), "<default>");
        EXPECT_FALSE(Profile::WriteString("Keys", "MENU", "P", name));
    }
    EXPECT_TRUE(std::filesystem::is_fifo("config.ini"));
    EXPECT_TRUE(std::filesystem::is_directory("folder.ini"));
}

TEST_F(ProfileTest, ALoadedFileAnswersManyLookupsFromOneReading)
{
    MakeFile("sample.ini", SAMPLE);
    IniFile file;
    // Loaded under another case; from here on, lookups and edits work on the copy in memory until
    // Save.
    ASSERT_TRUE(file.Load("SAMPLE.INI"));
    // Changed on disk after loading: the loaded file keeps what it read.
    MakeFile("sample.ini", "[Keys]\nSHOOT_FORWARD=changed\n");
    std::string value;
    EXPECT_TRUE(file.Find("keys", "shoot_forward", value));
    EXPECT_EQ(value, "W");
    EXPECT_TRUE(file.Find("Keys", "Late", value) == false);
    EXPECT_EQ(file.GetInt("Numbers", "Count", 0), 42);
    EXPECT_EQ(file.GetInt("Numbers", "Missing", 7), 7);
    // Edited and saved, it writes what it holds.
    EXPECT_TRUE(file.Set("Numbers", "Count", "43"));
    EXPECT_EQ(file.GetInt("Numbers", "Count", 0), 43);
    // Removing a key that is not there changes nothing, so Set reports false.
    EXPECT_FALSE(file.Set("Numbers", "Missing", nullptr));
    ASSERT_TRUE(file.Save());
    EXPECT_EQ(Get("Keys", "SHOOT_FORWARD"), "W");
    EXPECT_EQ(Profile::GetInt("Numbers", "Count", 0, "sample.ini"), 43);
}
}

namespace
{
// Lookups in a file that leans on every rule at once, and the same lookups
// after edits that uncover what the first match used to hide.
TEST_F(ProfileTest, LookupsFollowTheFirstMatchThroughEdits)
{
    // Leans on every rule at once: a byte-order mark, a key before any section that no section
    // holds, a nameless key, an empty section name, a padded name, a second [a] behind [A], an
    // unclosed header that still names a section, and a second B behind [ b ].
    MakeFile("odd.ini", "\xEF\xBB\xBF"
                        "Orphan=before any section\n"
                        "[A]\n"
                        "Key=a1\n"
                        "KEY=a2\n"
                        "=nameless\n"
                        "[]\n"
                        "Key=empty section\n"
                        "[ b ]\n"
                        "Key=b1\n"
                        "[a]\n"
                        "Key=a3\n"
                        "Only=in the second A\n"
                        "[unclosed\n"
                        "Key=unclosed\n"
                        "[B]\n"
                        "Key=b2\n");
    IniFile file;
    ASSERT_TRUE(file.Load("odd.ini"));
    const auto find = [&](const char* p_section, const char* p_key) {
        std::string value;
        return file.Find(p_section, p_key, value) ? value : std::string("<missing>");
    };
    const StringCase before[] = {
        {"A", "key", "a1"},
        {" a ", " KEY ", "a1"},
        {"A", "", "nameless"},
        {"A", "Only", "<missing>"},
        {"", "Key", "empty section"},
        {"B", "key", "b1"},
        {"unclosed", "Key", "unclosed"},
        {"A", "Orphan", "<missing>"},
        {"", "Orphan", "<missing>"},
        {"C", "Key", "<missing>"},
    };
    for (const StringCase& c : before)
        EXPECT_EQ(find(c.section, c.key), c.expected) << c.section << "/" << c.key;

    // Each removal uncovers the next match. Once the first Key line of A goes, KEY=a2 answers.
    // Once the whole of [A] goes, the second [a] answers with a3 and Only. Removing b takes away [
    // b ] and leaves [B].
    EXPECT_TRUE(file.Set("A", "key", nullptr));
    EXPECT_EQ(find("A", "Key"), "a2");
    EXPECT_TRUE(file.Set("a", nullptr, nullptr));
    EXPECT_EQ(find("A", "Key"), "a3");
    EXPECT_EQ(find("A", "Only"), "in the second A");
    EXPECT_TRUE(file.Set("b", nullptr, nullptr));
    EXPECT_EQ(find("B", "Key"), "b2");
    // New is made once and new then adds to it; A now means the second [a], where Added goes
    // beside Only.
    EXPECT_TRUE(file.Set("New", "Key", "n1"));
    EXPECT_TRUE(file.Set("new", "Other", "n2"));
    EXPECT_TRUE(file.Set("A", "Added", "a4"));
    EXPECT_EQ(find("NEW", "key") + find("NEW", "other") + find("a", "added") + find("a", "Only"),
              "n1n2a4in the second A");
    ASSERT_TRUE(file.Save());
    IniFile again;
    ASSERT_TRUE(again.Load("odd.ini"));
    std::string value;
    EXPECT_TRUE(again.Find("new", "other", value));
    EXPECT_EQ(value, "n2");
}
}

namespace
{
// More names than the index holds at first: it grows while it is filled,
// and every key still finds the first line of its name in its own section,
// not a later one of another case, nor the same name in another section.
TEST_F(ProfileTest, EveryKeyOfAFileOfManyNamesFindsItsFirstLine)
{
    // Four sections of 20000 keys each, 80000 names in all. Each section ends with k7=repeated,
    // which must not beat K7 of its own section. A second [s1] at the end holds K5 and New, which
    // the first [S1] hides.
    constexpr int SECTIONS = 4;
    constexpr int KEYS = 20000;
    std::string content;
    for (int section = 0; section < SECTIONS; ++section)
    {
        content += "[S" + std::to_string(section) + "]\n";
        for (int key = 0; key < KEYS; ++key)
            content += "K" + std::to_string(key) + "=" + std::to_string(section) + "/" + std::to_string(key) + "\n";
        content += "k7=repeated\n";
    }
    content += "[s1]\nK5=second section of the name\nNew=only here\n";
    MakeFile("many.ini", content);
    IniFile file;
    ASSERT_TRUE(file.Load("many.ini"));
    std::string value;
    int wrong = 0;
    for (int section = 0; section < SECTIONS; ++section)
    {
        const std::string name = "s" + std::to_string(section);
        for (int key = 0; key < KEYS; ++key)
        {
            const std::string expected = std::to_string(section) + "/" + std::to_string(key);
            // Asked in lower case, "s0"/"k5" must give "0/5", from [S0] and its first K5 line.
            if (!file.Find(name.c_str(), ("k" + std::to_string(key)).c_str(), value) || value != expected)
                ++wrong;
        }
    }
    EXPECT_EQ(wrong, 0);
    // New exists only in the hidden second [s1]; K20000 is one past the last key, and S4 is one
    // past the last section.
    EXPECT_FALSE(file.Find("S1", "New", value));
    EXPECT_FALSE(file.Find("S1", "K20000", value));
    EXPECT_FALSE(file.Find("S4", "K1", value));
}
}
