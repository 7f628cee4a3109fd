#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/input/Binding.h"
#include "engine/input/KeyConfig.h"
#include "engine/input/KeyNameTable.h"
#include "formats/DataErrors.h"
#include "formats/IniFile.h"
#include "support/FileSizeLimit.h"
#include "support/ScratchFolder.h"

namespace
{
constexpr uint8_t KB = Binding::KEYBOARD;
constexpr uint8_t MS = Binding::MOUSE;
constexpr uint8_t JB = Binding::JOYSTICK_BUTTON;
constexpr uint8_t JA = Binding::JOYSTICK_AXIS;
constexpr uint8_t NONE = Binding::INVALID;

Binding Make(uint8_t p_device, uint32_t p_code)
{
    Binding binding;
    binding.m_device = p_device;
    binding.m_code = p_code;
    return binding;
}

struct ParseCase
{
    const char* m_text;
    uint8_t m_device;
    uint32_t m_code;
};

// Names compare without regard to case; "JOY" and "AXIS" numbers are the code
// plus one; an empty name is key 0; anything else is no binding.
const ParseCase PARSE_CASES[] = {
    {"W", KB, 17},
    {"w", KB, 17},
    {"numpad8", KB, 72},
    {"NumPad4", KB, 75},
    {"ESCAPE", KB, 1},
    {"1", KB, 2},
    {"0", KB, 11},
    {"ENTER", KB, 28},
    {"PRINTSCREEN", KB, 183},
    {"pagedown", KB, 209},
    {"MEDIASELECT", KB, 237},
    {"", KB, 0},
    {"banana", NONE, 0},
    {"RETURN", NONE, 0},
    {"W ", NONE, 0},
    {"LEFT_MOUSE", MS, 0},
    {"right_mouse", MS, 1},
    {"Mouse3", MS, 2},
    {"MOUSE4", MS, 3},
    {"MOUSE5", NONE, 0},
    {"MWHEEL_UP", MS, Binding::WHEEL_UP},
    {"mwheel_down", MS, Binding::WHEEL_DOWN},
    {"JOY1", JB, 0},
    {"joy3", JB, 2},
    {"JOY129", JB, 128},
    {"JOY130", JB, 129},
    {"JOY0", JB, UINT32_MAX},
    {"JOY-5", JB, static_cast<uint32_t>(-6)},
    {"JOY2147483647", JB, 2147483646u},
    {"JOY-2147483648", JB, 0x7FFFFFFFu},
    {"JOY2147483648", NONE, 0},
    {"JOY99999999999", NONE, 0},
    {"JOY99999999999999999999999", NONE, 0},
    {"JOY", NONE, 0},
    {"JOYSTICK", NONE, 0},
    {"JOY7X", JB, 6},
    {"AXIS1", JA, 0},
    {"AXIS2", JA, 1},
    {"axis16", JA, 15},
    {"AXIS-7", JA, static_cast<uint32_t>(-8)},
    {"AXIS99999999999", NONE, 0},
    {"AXIS", NONE, 0},
};

TEST(KeyConfigTest, ParsesEveryFormOfBindingName)
{
    for (const ParseCase& c : PARSE_CASES)
    {
        Binding binding = KeyConfig::ParseKeyName(c.m_text);
        EXPECT_EQ(binding.m_device, c.m_device) << '"' << c.m_text << '"';
        EXPECT_EQ(binding.m_code, c.m_code) << '"' << c.m_text << '"';
    }
}

struct NameCase
{
    uint8_t m_device;
    uint32_t m_code;
    const char* m_name;
};

const NameCase NAME_CASES[] = {
    {KB, 17, "W"},
    {KB, 72, "NUMPAD8"},
    {KB, 157, "RCTRL"},
    {KB, 0, ""},
    {KB, 84, ""},
    {KB, 237, "MEDIASELECT"},
    {KB, 238, ""},
    {KB, 255, ""},
    {KB, UINT32_MAX, ""},
    {MS, 0, "LEFT_MOUSE"},
    {MS, 3, "MOUSE4"},
    {MS, 4, ""},
    {MS, Binding::WHEEL_UP, "MWHEEL_UP"},
    {MS, Binding::WHEEL_DOWN, "MWHEEL_DOWN"},
    {JB, 0, "JOY1"},
    {JB, 129, "JOY130"},
    {JB, UINT32_MAX, "JOY0"},
    {JB, 0x7FFFFFFFu, "JOY-2147483648"},
    {JA, 0, "AXIS1"},
    {JA, 1, "AXIS2"},
    {JA, static_cast<uint32_t>(-8), "AXIS-7"},
    {4, 0, "ERROR_INVALID_DEVICE"},
    {NONE, 0, "ERROR_INVALID_DEVICE"},
};

TEST(KeyConfigTest, NamesEveryKindOfBinding)
{
    for (const NameCase& c : NAME_CASES)
    {
        EXPECT_EQ(KeyConfig::KeyName(Make(c.m_device, c.m_code)), c.m_name)
            << "device " << int(c.m_device) << " code " << c.m_code;
    }
}

// Whatever the game writes it must read back as the same binding: no two keys
// may share a name, and joystick numbers must survive every code.
TEST(KeyConfigTest, EveryNamedBindingReadsBackAsItself)
{
    for (int code = 1; code < g_keyNames.GetNumKeyNames(); ++code)
    {
        std::string name = KeyConfig::KeyName(Make(KB, static_cast<uint32_t>(code)));
        if (name.empty())
            continue;
        Binding back = KeyConfig::ParseKeyName(name.c_str());
        EXPECT_EQ(back.m_device, KB) << name;
        EXPECT_EQ(back.m_code, static_cast<uint32_t>(code)) << name;
    }
    for (uint8_t device : {JB, JA})
    {
        for (uint32_t code : {0u, 7u, 128u, 1000u, 0x7FFFFFFEu, 0x7FFFFFFFu, 0x80000000u, UINT32_MAX})
        {
            Binding back = KeyConfig::ParseKeyName(KeyConfig::KeyName(Make(device, code)).c_str());
            EXPECT_EQ(back.m_device, device) << code;
            EXPECT_EQ(back.m_code, code) << code;
        }
    }
}

TEST(KeyConfigTest, KeyNamesFollowThePhysicalKeys)
{
    const std::pair<int, const char*> names[] = {
        {0, ""},       {1, "ESCAPE"},    {14, "BACKSPACE"}, {28, "ENTER"},   {29, "LCTRL"},  {41, "TILDE"},
        {56, "LALT"},  {58, "CAPSLOCK"}, {84, ""},          {86, "OEM_102"}, {157, "RCTRL"}, {183, "PRINTSCREEN"},
        {184, "RALT"}, {201, "PAGEUP"},  {209, "PAGEDOWN"}, {227, "WAKE"},   {228, ""},      {-1, ""},
        {238, ""},
    };
    for (const auto& [code, name] : names)
        EXPECT_STREQ(g_keyNames.GetKeyName(code), name) << code;
    EXPECT_STREQ(g_keyNames.GetActionName(0), "SHOOT_FORWARD");
    EXPECT_STREQ(g_keyNames.GetActionName(11), "MENU");
    EXPECT_STREQ(g_keyNames.GetActionName(12), "");
    EXPECT_STREQ(g_keyNames.GetMouseButtonName(4), "");
}

TEST(KeyConfigTest, DefaultKeyNamesByAction)
{
    const char* expected[] = {"W",       "A",       "D",       "S",       "NUMPAD4", "NUMPAD6",
                              "NUMPAD8", "NUMPAD5", "NUMPAD7", "NUMPAD9", "SPACE",   "ESCAPE"};
    for (int action = 0; action < 12; ++action)
        EXPECT_STREQ(KeyConfig::DefaultKeyName(action), expected[action]) << action;
    EXPECT_STREQ(KeyConfig::DefaultKeyName(-1), "ERROR_BAD_ACTION");
    EXPECT_STREQ(KeyConfig::DefaultKeyName(12), "ERROR_BAD_ACTION");
}

TEST(KeyConfigTest, NullFileMeansTheDefaultFile)
{
    KeyConfig config("elsewhere.ini");
    config.SetFile(nullptr);
    EXPECT_EQ(config.GetFile(), "./config.ini");
    EXPECT_EQ(KeyConfig().GetFile(), "./config.ini");
}

// A private folder holding the configuration file of each test.
class KeyConfigFileTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        m_file = PathOf("config.ini");
        m_config.SetFile(m_file.c_str());
    }

    void WriteConfig(const std::string& p_text) { MakeFile(m_file, p_text); }
    std::string ReadConfig() { return ReadFile(m_file); }

    void ExpectBinding(int p_action, uint8_t p_device, uint32_t p_code)
    {
        Binding binding = m_config.ReadBinding(p_action);
        EXPECT_EQ(binding.m_device, p_device) << g_keyNames.GetActionName(p_action);
        EXPECT_EQ(binding.m_code, p_code) << g_keyNames.GetActionName(p_action);
        // All bindings from one reading of the file say the same.
        Binding fromAll = m_config.ReadAllBindings()[static_cast<size_t>(p_action)];
        EXPECT_EQ(fromAll.m_device, p_device) << "all: " << g_keyNames.GetActionName(p_action);
        EXPECT_EQ(fromAll.m_code, p_code) << "all: " << g_keyNames.GetActionName(p_action);
    }

    std::string m_file;
    KeyConfig m_config;
};

const uint32_t DEFAULT_CODES[12] = {17, 30, 32, 31, 75, 77, 72, 76, 71, 73, 57, 1};

TEST_F(KeyConfigFileTest, NoFileGivesEveryDefault)
{
    for (int action = 0; action < 12; ++action)
        ExpectBinding(action, KB, DEFAULT_CODES[action]);
    EXPECT_FALSE(std::filesystem::exists(m_file));
}

TEST_F(KeyConfigFileTest, ValuesInTheFileAndDefaultsForTheRest)
{
    WriteConfig("[Other]\nSHOOT_LEFT=Q\n"
                "[keys]\n"
                "accelerate=numpad8\n"
                "SHOOT_FORWARD=banana\n"
                "SHOOT_BACK=\n"
                "INTERACT=JOY1\n"
                "ROTATE_RIGHT=AXIS2\n"
                "ROTATE_LEFT=JOY99999999999\n"
                "STRAFE_LEFT=JOY0\n"
                "MENU=mwheel_down\n"
                "DECELERATE=RIGHT_MOUSE\n");
    ExpectBinding(6, KB, 72);
    ExpectBinding(0, KB, 17);
    ExpectBinding(3, KB, 0);
    ExpectBinding(10, JB, 0);
    ExpectBinding(9, JA, 1);
    ExpectBinding(8, KB, 71);
    ExpectBinding(4, JB, UINT32_MAX);
    ExpectBinding(11, MS, Binding::WHEEL_DOWN);
    ExpectBinding(7, MS, 1);
    // Only section "Keys" counts.
    ExpectBinding(1, KB, 30);
    ExpectBinding(2, KB, 32);
    ExpectBinding(5, KB, 77);
}

TEST_F(KeyConfigFileTest, GarbageFileGivesTheDefaults)
{
    WriteConfig(std::string("\x00\xff[Keys\nSHOOT_FORWARD\n=W=Q\n\x01\x02", 22));
    for (int action = 0; action < 12; ++action)
        ExpectBinding(action, KB, DEFAULT_CODES[action]);
}

TEST_F(KeyConfigFileTest, ActionOutsideTheTableIsNoBinding)
{
    WriteConfig("[Keys]\nERROR_BAD_ACTION=W\n=W\n");
    EXPECT_EQ(m_config.ReadBinding(12).m_device, NONE);
    EXPECT_EQ(m_config.ReadBinding(-1).m_device, NONE);
    EXPECT_FALSE(m_config.WriteBinding(12, Make(KB, 17)));
    EXPECT_EQ(ReadConfig(), "[Keys]\nERROR_BAD_ACTION=W\n=W\n");
}

TEST_F(KeyConfigFileTest, WritingABindingKeepsTheRestOfTheFile)
{
    WriteConfig("; the player's keys\n[Video]\nWidth=800\n\n[Keys]\nSHOOT_FORWARD=UP\nMENU=ESCAPE\n");
    const struct
    {
        int m_action;
        Binding m_binding;
        const char* m_stored;
    } writes[] = {
        {11, Make(MS, Binding::WHEEL_DOWN), "MWHEEL_DOWN"},
        {10, Make(JB, 129), "JOY130"},
        {9, Make(JA, 0), "AXIS1"},
        {3, Make(KB, 0), ""},
    };
    for (const auto& w : writes)
    {
        ASSERT_TRUE(m_config.WriteBinding(w.m_action, w.m_binding));
        Binding back = m_config.ReadBinding(w.m_action);
        EXPECT_EQ(back.m_device, w.m_binding.m_device) << w.m_stored;
        EXPECT_EQ(back.m_code, w.m_binding.m_code) << w.m_stored;
    }
    std::string text = ReadConfig();
    for (const char* kept : {"; the player's keys", "[Video]", "Width=800", "SHOOT_FORWARD=UP"})
        EXPECT_NE(text.find(kept), std::string::npos) << kept << " in\n" << text;
    for (const char* stored : {"MENU=MWHEEL_DOWN", "INTERACT=JOY130", "ROTATE_RIGHT=AXIS1", "SHOOT_BACK="})
        EXPECT_NE(text.find(stored), std::string::npos) << stored << " in\n" << text;
    EXPECT_EQ(text.find("ESCAPE"), std::string::npos) << text;
    ExpectBinding(0, KB, 200);
}

// The bytes this process has read so far, from files, pipes and all (the
// kernel's count of what read calls handed over); -1 when it cannot tell.
long long BytesReadSoFar()
{
    std::ifstream io("/proc/self/io");
    std::string name;
    long long count = -1;
    while (io >> name >> count)
    {
        if (name == "rchar:")
            return count;
    }
    return -1;
}

// A configuration that would take more memory than any real one is not
// read: the player is told why, every action keeps its default, and a new
// binding is not written over the file. One too large in bytes is refused
// before a byte of it is read (one with too many lines can only be counted).
TEST_F(KeyConfigFileTest, ATooLargeFileIsToldAndGivesTheDefaults)
{
    const std::string keys = "[Keys]\nSHOOT_FORWARD=J\nMENU=Q\n";
    constexpr long long UNBOUNDED = -1;
    const struct
    {
        const char* m_shape;
        size_t m_lineBreaks;
        uintmax_t m_size;
        // The most a reading of the file may read, with all the reading
        // around it: a small fraction of the file.
        long long m_readAtMost;
    } shapes[] = {
        // Bytes beyond the bound (a sparse file, so nothing is written).
        {"long", 0, IniFile::MAX_LOADED_BYTES + 1, 1 << 20},
        // Within it in bytes, beyond it with a record for each line.
        {"many lines", IniFile::MAX_LOADED_BYTES / 16, 0, UNBOUNDED},
    };
    for (const auto& shape : shapes)
    {
        DataErrors::Clear();
        WriteConfig(keys + std::string(shape.m_lineBreaks, '\n'));
        if (shape.m_size != 0)
            std::filesystem::resize_file(m_file, shape.m_size);
        const uintmax_t size = std::filesystem::file_size(m_file);
        const long long readBefore = BytesReadSoFar();
        const std::array<Binding, KeyNameTable::NUM_ACTIONS> bindings = m_config.ReadAllBindings();
        if (shape.m_readAtMost != UNBOUNDED)
        {
            ASSERT_GE(readBefore, 0) << "this system does not count the bytes a process reads";
            EXPECT_LE(BytesReadSoFar() - readBefore, shape.m_readAtMost) << shape.m_shape;
        }
        for (int action = 0; action < 12; ++action)
        {
            EXPECT_EQ(bindings[static_cast<size_t>(action)].m_device, KB) << shape.m_shape << " " << action;
            EXPECT_EQ(bindings[static_cast<size_t>(action)].m_code, DEFAULT_CODES[action])
                << shape.m_shape << " " << action;
        }
        const std::vector<std::string> told = DataErrors::GetLines();
        ASSERT_EQ(told.size(), 1u) << shape.m_shape;
        EXPECT_EQ(told[0].rfind(m_file + ": too large", 0), 0u) << told[0];
        EXPECT_FALSE(m_config.WriteBinding(0, Make(KB, 200))) << shape.m_shape;
        EXPECT_EQ(std::filesystem::file_size(m_file), size) << shape.m_shape;
        std::ifstream file(m_file, std::ios::binary);
        std::string start(keys.size(), '\0');
        file.read(start.data(), static_cast<std::streamsize>(start.size()));
        EXPECT_EQ(start, keys) << shape.m_shape;
    }
    DataErrors::Clear();
}

TEST_F(KeyConfigFileTest, WritingCreatesAMissingFile)
{
    ASSERT_TRUE(m_config.WriteBinding(6, Make(KB, 200)));
    ExpectBinding(6, KB, 200);
    ExpectBinding(7, KB, 76);
}

// A configuration that is there but cannot be read gives every default and
// is told, with the file and the reason, and is not replaced by a change of
// key. Folder permissions do not stop the superuser the tests may run as, so
// the unreadable file is one whose reading fails: the process's own memory
// at address 0, behind a link.
TEST_F(KeyConfigFileTest, AConfigurationThatCannotBeReadIsToldAndGivesTheDefaults)
{
    namespace fs = std::filesystem;
    const struct
    {
        const char* m_shape;
        const char* m_reason;
    } shapes[] = {
        {"folder", "Is a directory"},
        {"fifo", "Invalid argument"},
        {"unreadable", "Input/output error"},
        {"link loop", "Too many levels of symbolic links"},
    };
    for (const auto& shape : shapes)
    {
        SCOPED_TRACE(shape.m_shape);
        DataErrors::Clear();
        const std::string name = shape.m_shape;
        if (name == "folder")
            fs::create_directory(m_file);
        else if (name == "fifo")
            ASSERT_EQ(::mkfifo(m_file.c_str(), 0600), 0);
        else if (name == "unreadable")
            fs::create_symlink("/proc/self/mem", m_file);
        else
            fs::create_symlink(m_file, m_file);
        const fs::file_type type = fs::symlink_status(m_file).type();

        const std::array<Binding, KeyNameTable::NUM_ACTIONS> bindings = m_config.ReadAllBindings();
        for (int action = 0; action < 12; ++action)
            EXPECT_EQ(bindings[static_cast<size_t>(action)].m_code, DEFAULT_CODES[action]) << action;
        EXPECT_FALSE(m_config.WriteBinding(0, Make(KB, 200)));
        const std::vector<std::string> told = DataErrors::GetLines();
        ASSERT_EQ(told.size(), 1u);
        EXPECT_EQ(told[0].rfind(m_file + ": " + shape.m_reason, 0), 0u) << told[0];
        EXPECT_EQ(fs::symlink_status(m_file).type(), type);
        fs::remove(m_file);
    }
    DataErrors::Clear();
}

// A change of key that cannot be saved (a full disk, here a file-size limit)
// is told with the file and the reason, and the old file stays whole.
TEST_F(KeyConfigFileTest, AKeyThatCannotBeSavedIsTold)
{
    const std::string before = "; the player's keys, long enough to pass the limit\n[Keys]\nMENU=ESCAPE\n";
    WriteConfig(before);
    DataErrors::Clear();
    {
        FileSizeLimit limit(16);
        ASSERT_TRUE(limit.IsActive());
        EXPECT_FALSE(m_config.WriteBinding(0, Make(KB, 200)));
    }
    EXPECT_EQ(DataErrors::GetLines(),
              std::vector<std::string>{m_file + ": the changed key is not saved: File too large"});
    EXPECT_EQ(ReadConfig(), before);
    DataErrors::Clear();
}
}
