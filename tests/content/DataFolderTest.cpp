#include "FileParsers.h"
#include "support/TempFolder.h"

#include "content/DataFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>

namespace fs = std::filesystem;

namespace
{
const uint32_t KEY = 0xFF00FF00u;

struct BitmapCase
{
    const char* path;
    int width;
    int height;
    bool keyed; // sprites with transparent parts; the rest are full-screen pictures
};

const BitmapCase BITMAPS[] = {
    {"Art/cursor.bmp", 32, 32, true},
    {"Art/button_up.bmp", 128, 32, true},
    {"Art/button_down.bmp", 128, 32, true},
    {"Art/menu/oakhurst_logo.bmp", 1024, 768, false},
    {"Art/menu/tallow_forge.bmp", 1024, 768, false},
    {"Art/credits/credits1.bmp", 1024, 768, false},
    {"Art/credits/credits2.bmp", 1024, 768, false},
    {"Art/credits/credits3.bmp", 1024, 768, false},
    {"Art/blanktile.bmp", 128, 128, false},
};

// A sound or song and the range its length must fall in.
struct TimedCase
{
    const char* path;
    double minSeconds;
    double maxSeconds;
};

const TimedCase SOUNDS[] = {
    {"Sound/shoot.wav", 0.05, 0.5},
    {"Sound/explosion.wav", 1.0, 1.5},
    {"Sound/victory.wav", 1.5, 2.6},
    {"Sound/laser_shot.wav", 0.1, 0.6},
};

const TimedCase SONGS[] = {
    {"Sound/title_screen.mid", 60.0, 90.0},
    {"Sound/Loops_Of_Fury.mid", 50.0, 70.0},
};

const char* const FOLDERS[] = {"Art",     "Art/menu", "Art/credits", "Campaign", "Entity",     "GOB/Parts",
                               "Portraits", "Saves",  "Sound",       "multiplayer"};

// A green pixel that is not the key: what blending against the key leaves.
bool IsGreenFringe(uint32_t p_pixel)
{
    const int r = static_cast<int>((p_pixel >> 16) & 0xFF);
    const int g = static_cast<int>((p_pixel >> 8) & 0xFF);
    const int b = static_cast<int>(p_pixel & 0xFF);
    return p_pixel != KEY && g > 120 && g > r + 60 && g > b + 60;
}

// A file of the data folder the build generated, which the game runs in.
std::vector<uint8_t> ReadGenerated(const std::string& p_relative)
{
    return ReadWholeFile((fs::path(ZEP_DATA_DIR) / p_relative).string());
}

// Reads a generated file and parses it with p_parse; a failure names the file
// and what the parser found wrong.
template <typename Parsed>
testing::AssertionResult ParsesGenerated(const std::string& p_relative,
                                         bool (*p_parse)(const std::vector<uint8_t>&, Parsed&), Parsed& p_out)
{
    if (p_parse(ReadGenerated(p_relative), p_out))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << p_relative << ": " << p_out.error;
}

// Every file under a folder, by relative path, with its bytes.
std::map<std::string, std::vector<uint8_t>> Contents(const fs::path& p_root)
{
    std::map<std::string, std::vector<uint8_t>> files;
    for (const auto& entry : fs::recursive_directory_iterator(p_root))
        if (entry.is_regular_file())
            files[fs::relative(entry.path(), p_root).generic_string()] = ReadWholeFile(entry.path().string());
    return files;
}
} // namespace

TEST(DataFolder, WritesEveryFolderAndFileTheSameWayEachTimeAndNoConfig)
{
    const TempFolder folder;
    const fs::path root = folder.Path() / "data";
    std::vector<std::string> errors;
    ASSERT_TRUE(DataFolder::Generate(root.string(), errors)) << (errors.empty() ? "" : errors.front());
    EXPECT_TRUE(errors.empty());
    for (const char* folder : FOLDERS)
        EXPECT_TRUE(fs::is_directory(root / folder)) << folder;
    std::set<std::string> expected;
    for (const BitmapCase& bitmap : BITMAPS)
        expected.insert(bitmap.path);
    for (const TimedCase& sound : SOUNDS)
        expected.insert(sound.path);
    for (const TimedCase& song : SONGS)
        expected.insert(song.path);
    expected.insert("ZepEdit.ico");
    const auto fresh = Contents(root);
    std::set<std::string> written;
    for (const auto& entry : fresh)
        written.insert(entry.first);
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(fs::exists(root / "config.ini")) << "its absence means the default bindings";
    // The build's own run of the generator wrote the same bytes.
    for (const auto& [path, bytes] : fresh)
        EXPECT_TRUE(bytes == ReadGenerated(path)) << path << " differs";
}

TEST(GeneratedFolder, BitmapsAreTwentyFourBitAndKeyedOnlyWhereTransparent)
{
    for (const BitmapCase& c : BITMAPS)
    {
        SCOPED_TRACE(c.path);
        ParsedBmp bmp;
        ASSERT_TRUE(ParsesGenerated(c.path, ParseBmp, bmp));
        EXPECT_EQ(bmp.bitsPerPixel, 24);
        EXPECT_EQ(bmp.width, c.width);
        EXPECT_EQ(bmp.height, c.height) << "bottom-up";
        EXPECT_EQ(bmp.fileSizeField, ReadGenerated(c.path).size());
        size_t keyed = 0;
        size_t fringe = 0;
        std::vector<bool> seen(1u << 24);
        size_t colours = 0;
        for (uint32_t pixel : bmp.pixels)
        {
            keyed += pixel == KEY ? 1 : 0;
            fringe += IsGreenFringe(pixel) ? 1 : 0;
            if (!seen[pixel & 0xFFFFFFu])
                ++colours;
            seen[pixel & 0xFFFFFFu] = true;
        }
        EXPECT_EQ(fringe, 0u);
        if (c.keyed)
            EXPECT_GT(keyed, 0u) << "transparent parts are pure green";
        else
            EXPECT_EQ(keyed, 0u) << "a pure green pixel would be a hole in the picture";
        // Full-screen pictures hold thousands of shades; smaller opaque art fewer.
        const size_t shades = std::min<size_t>(5000u, static_cast<size_t>(c.width * c.height) / 32u);
        EXPECT_GT(colours, c.keyed ? 12u : shades) << "shaded art, not flat fills";
    }
}

TEST(GeneratedFolder, CursorTipIsItsTopLeftPixel)
{
    // The game reports the image's top-left corner as the pointer's position.
    ParsedBmp cursor;
    ASSERT_TRUE(ParsesGenerated("Art/cursor.bmp", ParseBmp, cursor));
    EXPECT_NE(cursor.pixels[0], KEY);
    EXPECT_EQ(cursor.pixels[31], KEY) << "top-right corner";
    EXPECT_EQ(cursor.pixels[31 * 32 + 31], KEY) << "bottom-right corner";
}

TEST(GeneratedFolder, SoundEffectsAreAudibleSixteenBitPcm)
{
    for (const TimedCase& c : SOUNDS)
    {
        SCOPED_TRACE(c.path);
        ParsedWav wav;
        ASSERT_TRUE(ParsesGenerated(c.path, ParseWav, wav));
        EXPECT_TRUE(wav.channels == 1 || wav.channels == 2);
        EXPECT_TRUE(wav.sampleRate == 22050 || wav.sampleRate == 44100);
        EXPECT_EQ(wav.bitsPerSample, 16);
        EXPECT_GE(wav.Seconds(), c.minSeconds);
        EXPECT_LE(wav.Seconds(), c.maxSeconds);
        int peak = 0;
        for (int16_t sample : wav.samples)
            peak = std::max(peak, std::abs(static_cast<int>(sample)));
        EXPECT_GT(peak, 16000) << "loud enough to hear";
        // Starting and ending near silence: no click at either end.
        EXPECT_LT(std::abs(wav.samples.front()), 2000);
        EXPECT_LT(std::abs(wav.samples.back()), 200);
    }
}

TEST(GeneratedFolder, MusicIsAGeneralMidiSongThatLoopsOnABarLine)
{
    for (const TimedCase& c : SONGS)
    {
        SCOPED_TRACE(c.path);
        ParsedMidi midi;
        ASSERT_TRUE(ParsesGenerated(c.path, ParseMidi, midi));
        EXPECT_EQ(midi.format, 1);
        EXPECT_EQ(midi.trackChunks, midi.declaredTracks);
        EXPECT_GT(midi.trackChunks, 2);
        EXPECT_GE(midi.Seconds(), c.minSeconds);
        EXPECT_LE(midi.Seconds(), c.maxSeconds);
        EXPECT_EQ(midi.notesLeftOn, 0);
        EXPECT_TRUE(midi.unmatchedNoteOffs.empty());
        EXPECT_FALSE(midi.programChannels.empty());
        ASSERT_FALSE(midi.notes.empty());
        // The song is whole 4/4 bars long and no note rings past its end,
        // so the loop restarts cleanly.
        EXPECT_EQ(midi.lastTick % static_cast<uint32_t>(midi.division * 4), 0u);
        uint32_t firstStart = midi.lastTick;
        for (const ParsedMidi::Note& note : midi.notes)
        {
            EXPECT_LE(note.end, midi.lastTick);
            EXPECT_LT(note.start, note.end);
            firstStart = std::min(firstStart, note.start);
        }
        EXPECT_EQ(firstStart, 0u) << "the music starts on the first beat";
    }
    ParsedMidi mission;
    ASSERT_TRUE(ParsesGenerated("Sound/Loops_Of_Fury.mid", ParseMidi, mission));
    const bool drums = std::any_of(mission.notes.begin(), mission.notes.end(),
                                   [](const ParsedMidi::Note& p_note) { return p_note.channel == 9; });
    EXPECT_TRUE(drums) << "the mission music is driven by a drum kit";
}

TEST(DataFolder, ReportsAnOutputFolderThatCannotBeMade)
{
    // A file stands where the folder should go.
    const TempFolder folder;
    const fs::path blocker = folder.Path() / "data";
    std::ofstream(blocker.string()) << "x";
    std::vector<std::string> errors;
    EXPECT_FALSE(DataFolder::Generate(blocker.string(), errors));
    EXPECT_FALSE(errors.empty());
}
