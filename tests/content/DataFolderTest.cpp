#include "FileParsers.h"
#include "support/TempFolder.h"

#include "content/CampaignLevels.h"
#include "content/CampaignScripts.h"
#include "content/DataFolder.h"
#include "content/MissionLevels.h"
#include "content/EnemyFleet.h"
#include "content/ShopStock.h"
#include "content/ExplosionArt.h"
#include "content/TileArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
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

// The menu pictures: exact sizes where the game relies on them (the frame
// pieces, the button pairs, the fills); flat on purpose in places, so they
// are not held to the shading counts above.
const BitmapCase MENU_BITMAPS[] = {
    {"Art/box_topleft.bmp", 32, 32, true},
    {"Art/box_topright.bmp", 32, 32, true},
    {"Art/box_bottomleft.bmp", 32, 32, true},
    {"Art/box_bottomright.bmp", 32, 32, true},
    {"Art/box_top.bmp", 32, 32, false},
    {"Art/box_left.bmp", 32, 32, false},
    {"Art/box_right.bmp", 32, 32, false},
    {"Art/box_bottom.bmp", 32, 32, false},
    {"Art/menu_title_bg.bmp", 420, 72, true},
    {"Art/ribbon.bmp", 176, 64, true},
    {"Art/button_up2.bmp", 160, 36, true},
    {"Art/button_down2.bmp", 160, 36, true},
    {"Art/slider_bg.bmp", 200, 12, false},
    {"Art/slider.bmp", 14, 24, true},
    {"Art/check.bmp", 24, 24, true},
    {"Art/hud_customize_screenshot.bmp", 300, 225, false},
    {"Art/hud_customize_radar.bmp", 75, 56, true},
    {"Art/hud_customize_status.bmp", 75, 56, true},
    {"Art/hud_customize_comm.bmp", 75, 56, true},
};

// The pictures of the campaign, front-end and shop screens and of the
// world's objects.
const BitmapCase SCREEN_ART[] = {
    {"Art/hudradar.bmp", 256, 164, true},
    {"Art/hudstats.bmp", 160, 86, true},
    {"Art/planets.bmp", 1024, 768, false},
    {"Art/menugreenbg.bmp", 256, 288, true},
    {"Art/victorybanner.bmp", 424, 112, true},
    {"Art/defeatbanner.bmp", 424, 112, true},
    {"Entity/beacon.bmp", 64, 64, true},
    {"Entity/station.bmp", 256, 256, true},
    // Shots are as large as the shapes hits are tested with.
    {"Art/bullet00.bmp", 6, 6, true},
    {"Art/missile00.bmp", 8, 16, true},
    {"Art/bomb00.bmp", 16, 16, true},
    {"Art/menu/shield.bmp", 128, 128, true},
    {"Art/menu/ship_display.bmp", 320, 300, true},
    {"Art/up_arrow_button_up.bmp", 80, 15, true},
    {"Art/up_arrow_button_down.bmp", 80, 15, true},
    {"Art/down_arrow_button_up.bmp", 80, 15, true},
    {"Art/down_arrow_button_down.bmp", 80, 15, true},
    {"Art/title.bmp", 650, 325, true},
    {"Art/left_arrow_button_up.bmp", 50, 100, true},
    {"Art/left_arrow_button_down.bmp", 50, 100, true},
    {"Art/right_arrow_button_up.bmp", 50, 100, true},
    {"Art/right_arrow_button_down.bmp", 50, 100, true},
    {"Art/portrait_cutout.bmp", 125, 156, true},
    {"Art/portrait_border.bmp", 125, 156, true},
};

// The pilots a new recruit chooses from; the menu proposes the file title as
// the pilot's name.
const char* const PORTRAITS[] = {"Portraits/Ace.bmp",  "Portraits/Blaze.bmp", "Portraits/Ghost.bmp",
                                 "Portraits/Nova.bmp", "Portraits/Raven.bmp", "Portraits/Talon.bmp",
                                 "Portraits/Vega.bmp", "Portraits/Viper.bmp"};

// One-pixel fills that the game stretches behind the rows of its part lists.
struct FillCase
{
    const char* path;
    uint32_t colour;
};

const FillCase FILLS[] = {
    {"Art/clear_pix.bmp", KEY}, // a row at rest shows what lies behind it
    {"Art/grey_pix.bmp", 0xFF586274u},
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

const char* const FOLDERS[] = {"Art",       "Art/menu",  "Art/credits", "Campaign", "Entity",
                               "GOB/Parts", "Portraits", "Saves",       "Sound",    "multiplayer"};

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

// The level tiles, the star tile and the explosion frames.
std::vector<std::string> WorldArtFiles()
{
    std::vector<std::string> paths = {"Art/startile000.bmp"};
    for (const std::string& series : TileArt::SeriesNames())
        for (int index = 0; index < TileArt::SERIES_LENGTH; ++index)
            paths.push_back("Art/" + series + (index < 10 ? "00" : "0") + std::to_string(index) + ".bmp");
    for (int frame = 0; frame < ExplosionArt::FRAMES; ++frame)
        paths.push_back("Art/explosion/exp0" + std::to_string(frame) + ".bmp");
    return paths;
}

bool Keyed(const ParsedBmp& p_bmp, int p_x, int p_y)
{
    return p_bmp.pixels[static_cast<size_t>(p_y) * static_cast<size_t>(p_bmp.width) + static_cast<size_t>(p_x)] == KEY;
}

// The ship parts and their pictures, which their own test lists.
bool IsShipPartFile(const std::string& p_path)
{
    for (const char* folder : {"GOB/Parts/", "Art/ships/", "Art/parts/"})
        if (p_path.rfind(folder, 0) == 0)
            return true;
    return false;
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
    for (const BitmapCase& bitmap : MENU_BITMAPS)
        expected.insert(bitmap.path);
    for (const BitmapCase& bitmap : SCREEN_ART)
        expected.insert(bitmap.path);
    for (const FillCase& fill : FILLS)
        expected.insert(fill.path);
    for (const char* portrait : PORTRAITS)
        expected.insert(portrait);
    for (const TimedCase& sound : SOUNDS)
        expected.insert(sound.path);
    for (const TimedCase& song : SONGS)
        expected.insert(song.path);
    for (const std::string& path : WorldArtFiles())
        expected.insert(path);
    expected.insert("ZepEdit.ico");
    expected.insert("Campaign/default_shop.shp");
    for (const std::string& script : {CampaignScripts::SinglePlayer(), CampaignScripts::Multiplayer()})
        for (const std::string& shop : ShopStock::ShopFiles(script))
            expected.insert("Campaign/" + shop);
    for (const std::string& path : EnemyFleet::Files())
        expected.insert(path);
    for (const std::string& path : CampaignLevels::Files())
        expected.insert(path);
    for (const char* path : {MissionLevels::DRONE_FILE, MissionLevels::TRAINING_LEVEL, "Campaign/zephrane.ini",
                             "multiplayer/multiplayer.ini"})
        expected.insert(path);
    const auto fresh = Contents(root);
    std::set<std::string> written;
    for (const auto& entry : fresh)
    {
        if (!IsShipPartFile(entry.first))
            written.insert(entry.first);
    }
    EXPECT_EQ(written, expected);
    EXPECT_FALSE(fs::exists(root / "config.ini")) << "its absence means the default bindings";
    // The build's own run of the generator wrote the same bytes.
    for (const auto& [path, bytes] : fresh)
        EXPECT_TRUE(bytes == ReadGenerated(path)) << path << " differs";
}

TEST(GeneratedFolder, BitmapsAreTwentyFourBitAndKeyedOnlyWhereTransparent)
{
    std::vector<BitmapCase> cases(std::begin(BITMAPS), std::end(BITMAPS));
    cases.insert(cases.end(), std::begin(SCREEN_ART), std::end(SCREEN_ART));
    for (const char* portrait : PORTRAITS)
        cases.push_back({portrait, 125, 156, false});
    for (const BitmapCase& c : cases)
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

TEST(GeneratedFolder, HeadsUpDisplayFitsWhereTheGameDrawsIt)
{
    ParsedBmp radar;
    ParsedBmp stats;
    ASSERT_TRUE(ParsesGenerated("Art/hudradar.bmp", ParseBmp, radar));
    ASSERT_TRUE(ParsesGenerated("Art/hudstats.bmp", ParseBmp, stats));
    // Blips land anywhere up to 75 units around (80, 82): the face is whole there.
    EXPECT_GE(radar.width, 253);
    size_t holes = 0;
    for (int y = 82 - 75; y <= 82 + 75; ++y)
        for (int x = 80 - 75; x <= 80 + 75; ++x)
            if ((x - 80) * (x - 80) + (y - 82) * (y - 82) <= 75 * 75 && Keyed(radar, x, y))
                ++holes;
    EXPECT_EQ(holes, 0u);
    // The status panel is placed radar width - 96 from the screen's right edge.
    EXPECT_LE(stats.width, radar.width - 96) << "the status panel would run off the screen";
    // Every bar, from its start to its full length, is drawn over the panel.
    struct Bar
    {
        int x;
        int y;
        int length;
    };
    const Bar bars[] = {{59, 11, 98}, {59, 26, 98}, {62, 48, 95}, {62, 60, 95}, {62, 73, 95}};
    for (const Bar& bar : bars)
        for (int x = bar.x; x <= bar.x + bar.length; ++x)
        {
            ASSERT_LT(x, stats.width);
            EXPECT_FALSE(Keyed(stats, x, bar.y)) << "bar at y " << bar.y << ", x " << x;
        }
}

TEST(GeneratedFolder, BannersAndThePausePanelSitInTheMiddleOfTheScreen)
{
    // The banners are drawn from (300, 300).
    for (const char* path : {"Art/victorybanner.bmp", "Art/defeatbanner.bmp"})
    {
        ParsedBmp banner;
        ASSERT_TRUE(ParsesGenerated(path, ParseBmp, banner));
        EXPECT_NEAR(300.0 + banner.width / 2.0, 512.0, 2.0) << path;
    }
    // The pause panel is centred; the game prints "Menu" 19 units tall at
    // y 257 and puts button i at panel y + (i + 1) x 1.5 button heights.
    ParsedBmp panel;
    ParsedBmp button;
    ASSERT_TRUE(ParsesGenerated("Art/menugreenbg.bmp", ParseBmp, panel));
    const char* buttonPath =
        fs::exists(fs::path(ZEP_DATA_DIR) / "Art/button_up2.bmp") ? "Art/button_up2.bmp" : "Art/button_up.bmp";
    ASSERT_TRUE(ParsesGenerated(buttonPath, ParseBmp, button));
    const int top = 384 - panel.height / 2;
    EXPECT_LT(top, 257) << "the title above the panel";
    EXPECT_LE(257 + 19, top + button.height * 3 / 2) << "the title over the first button";
    EXPECT_LE(button.height * 7, panel.height) << "the last button below the panel";
    EXPECT_LE(button.width, panel.width - 40);
    EXPECT_FALSE(Keyed(panel, panel.width / 2, panel.height / 2));
}

TEST(GeneratedFolder, FillsAreOnePixelOfTheirColour)
{
    for (const FillCase& c : FILLS)
    {
        SCOPED_TRACE(c.path);
        ParsedBmp fill;
        ASSERT_TRUE(ParsesGenerated(c.path, ParseBmp, fill));
        EXPECT_EQ(fill.bitsPerPixel, 24);
        ASSERT_EQ(fill.pixels.size(), 1u);
        EXPECT_EQ(fill.pixels[0], c.colour);
    }
}

TEST(GeneratedFolder, ShipDisplayHoldsEveryPartNameAndStaysClearOfTheOtherPanels)
{
    ParsedBmp ship;
    ASSERT_TRUE(ParsesGenerated("Art/menu/ship_display.bmp", ParseBmp, ship));
    // The panel stands at (455, 130); the details panel begins at y 450 and
    // the parts for sale at x 800.
    EXPECT_LE(455 + ship.width, 800);
    EXPECT_LE(130 + ship.height, 450);
    // Each slot's name is printed from these offsets, 16 units tall: it
    // lies on the picture (drops there count as drops on the ship) and on
    // something drawn, never over a hole.
    const int slots[][2] = {{90, 135}, {90, 220}, {90, 155}, {90, 2}, {2, 100}, {220, 100}, {90, 200}};
    for (const auto& slot : slots)
    {
        SCOPED_TRACE(testing::Message() << "slot at " << slot[0] << ", " << slot[1]);
        ASSERT_LT(slot[0] + 90, ship.width);
        ASSERT_LT(slot[1] + 16, ship.height);
        for (int x = slot[0]; x < slot[0] + 90; x += 4)
            for (int y = slot[1]; y < slot[1] + 16; y += 3)
                ASSERT_FALSE(Keyed(ship, x, y)) << x << ", " << y;
    }
}

TEST(GeneratedFolder, PortraitsAreSixOrMoreDifferentPilotsWithNames)
{
    EXPECT_GE(std::size(PORTRAITS), 6u);
    std::set<std::vector<uint32_t>> faces;
    for (const char* path : PORTRAITS)
    {
        SCOPED_TRACE(path);
        ParsedBmp portrait;
        ASSERT_TRUE(ParsesGenerated(path, ParseBmp, portrait));
        EXPECT_TRUE(faces.insert(portrait.pixels).second) << "the same picture twice";
        // A name to type: a capital and small letters.
        const std::string title = fs::path(path).stem().string();
        ASSERT_GE(title.size(), 3u);
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(title[0])));
        EXPECT_TRUE(std::all_of(title.begin() + 1, title.end(),
                                [](char p_c) { return std::islower(static_cast<unsigned char>(p_c)) != 0; }));
    }
}

TEST(GeneratedFolder, PortraitCellsFrameThePictureWithoutHidingIt)
{
    // The cutout and the border are laid over every 125 x 156 portrait: the
    // middle of the picture shows through both, the cutout's corners cover
    // the portrait's and the border draws something of its own.
    ParsedBmp cutout;
    ParsedBmp border;
    ASSERT_TRUE(ParsesGenerated("Art/portrait_cutout.bmp", ParseBmp, cutout));
    ASSERT_TRUE(ParsesGenerated("Art/portrait_border.bmp", ParseBmp, border));
    for (int y = 20; y < 136; y += 5)
        for (int x = 20; x < 105; x += 5)
        {
            ASSERT_TRUE(Keyed(cutout, x, y)) << x << ", " << y;
            ASSERT_TRUE(Keyed(border, x, y)) << x << ", " << y;
        }
    EXPECT_FALSE(Keyed(cutout, 0, 0));
    EXPECT_FALSE(Keyed(cutout, 124, 155));
    const auto drawn =
        std::count_if(border.pixels.begin(), border.pixels.end(), [](uint32_t p_pixel) { return p_pixel != KEY; });
    EXPECT_GT(drawn, 300);
}

TEST(GeneratedFolder, WorldObjectsAreSolidInTheMiddleAndClearAtTheCorners)
{
    for (const char* path :
         {"Entity/beacon.bmp", "Entity/station.bmp", "Art/bullet00.bmp", "Art/missile00.bmp", "Art/bomb00.bmp"})
    {
        SCOPED_TRACE(path);
        ParsedBmp sprite;
        ASSERT_TRUE(ParsesGenerated(path, ParseBmp, sprite));
        EXPECT_FALSE(Keyed(sprite, sprite.width / 2, sprite.height / 2));
        EXPECT_TRUE(Keyed(sprite, 0, 0));
        EXPECT_TRUE(Keyed(sprite, sprite.width - 1, 0));
        EXPECT_TRUE(Keyed(sprite, 0, sprite.height - 1));
        EXPECT_TRUE(Keyed(sprite, sprite.width - 1, sprite.height - 1));
    }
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

TEST(GeneratedFolder, MenuPicturesHaveTheirSizesAndKeyOnlyWhereTransparent)
{
    for (const BitmapCase& c : MENU_BITMAPS)
    {
        SCOPED_TRACE(c.path);
        ParsedBmp bmp;
        ASSERT_TRUE(ParsesGenerated(c.path, ParseBmp, bmp));
        EXPECT_EQ(bmp.bitsPerPixel, 24);
        EXPECT_EQ(bmp.width, c.width);
        EXPECT_EQ(std::abs(bmp.height), c.height);
        size_t keyed = 0;
        for (uint32_t pixel : bmp.pixels)
            keyed += pixel == KEY ? 1 : 0;
        if (c.keyed)
            EXPECT_GT(keyed, 0u);
        else
            EXPECT_EQ(keyed, 0u);
    }
}
