#include <gtest/gtest.h>

#include <SDL_mixer.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <string>
#include <vector>

#include "content/WavWriter.h"
#include "engine/sound/sound.h"
#include "formats/DataErrors.h"
#include "platform/MessageBox.h"
#include "support/AssertionWatch.h"
#include "support/ScratchFolder.h"
#include "support/StderrCapture.h"
#include "support/StubMode.h"

namespace
{
constexpr int RATE = 22050;
constexpr const char* LOAD_FAILURE = "Ack! Couldn't load sound! Sound not present!";

// Sound numbers by what the fixture folder holds for them.
constexpr int LONG_EFFECT = 0;  // 30 s of tone: still sounding while a test looks
constexpr int CUT_HEADER = 1;   // a WAV cut inside its header
constexpr int GARBAGE = 2;      // text, not a sound
constexpr int SHORT_EFFECT = 3; // 50 ms of tone, and cut short in its data
constexpr int MUSIC = 4;        // a minute of MIDI music
constexpr int MISSING = 5;      // no file at all

std::vector<float> Tone(double p_seconds)
{
    std::vector<float> samples(static_cast<size_t>(p_seconds * RATE));
    for (size_t i = 0; i < samples.size(); ++i)
        samples[i] = (i / 50) % 2 == 0 ? 0.25f : -0.25f;
    return samples;
}

// A Standard MIDI File of one track: one note held for a minute.
const std::vector<uint8_t> MINUTE_OF_MUSIC = {
    'M',  'T',  'h',  'd',  0,    0,    0, 6, 0,  0,    0,    1,    0x01,
    0xE0, 'M',  'T',  'r',  'k',  0,    0, 0, 17, 0x00, 0xC0, 0x00, // program: piano
    0x00, 0x90, 0x3C, 0x40,                                         // note on
    0x83, 0xC2, 0x00, 0x80, 0x3C, 0x00,                             // note off 57600 ticks later
    0x00, 0xFF, 0x2F, 0x00,                                         // end of track
};

std::string Text(const std::vector<uint8_t>& p_bytes)
{
    return std::string(p_bytes.begin(), p_bytes.end());
}

// Counts the sample frames the mixer has produced, so a test can wait for a
// stretch of mixed audio rather than for wall-clock time, and what of it is
// loud enough to be heard.
class MixedFrames
{
public:
    MixedFrames()
    {
        int frequency = 0;
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&frequency, &format, &channels);
        m_frequency = frequency;
        m_bytesPerFrame = SDL_AUDIO_BITSIZE(format) / 8 * channels;
        m_isSixteenBit = format == AUDIO_S16SYS;
        Mix_SetPostMix(&MixedFrames::OnMix, this);
    }
    ~MixedFrames() { Mix_SetPostMix(nullptr, nullptr); }

    // Blocks until at least p_seconds more audio has been mixed; false if the
    // mixer stalls for long.
    bool WaitForMixed(double p_seconds)
    {
        std::unique_lock<std::mutex> lock(m_mutex);
        const long target = m_frames + static_cast<long>(p_seconds * m_frequency);
        return m_changed.wait_for(lock, std::chrono::seconds(30), [&] { return m_frames >= target; });
    }

    // Whether the next p_seconds of mixed audio hold a sound; a buffer that
    // may have been mixed before the call does not count.
    bool Heard(double p_seconds)
    {
        EXPECT_TRUE(WaitForMixed(0.05));
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_loudFrames = 0;
        }
        EXPECT_TRUE(WaitForMixed(p_seconds));
        std::lock_guard<std::mutex> lock(m_mutex);
        return m_loudFrames > 0;
    }

private:
    // Well above the dither of a synthesiser rendering silence.
    static constexpr int LOUD = 256;

    static void OnMix(void* p_self, Uint8* p_stream, int p_bytes)
    {
        auto* self = static_cast<MixedFrames*>(p_self);
        long loud = 0;
        if (self->m_isSixteenBit)
        {
            const auto* samples = reinterpret_cast<const int16_t*>(p_stream);
            for (int i = 0; i < p_bytes / 2; ++i)
                loud += std::abs(samples[i]) > LOUD ? 1 : 0;
        }
        {
            std::lock_guard<std::mutex> lock(self->m_mutex);
            self->m_frames += p_bytes / self->m_bytesPerFrame;
            self->m_loudFrames += loud;
        }
        self->m_changed.notify_all();
    }

    std::mutex m_mutex;
    std::condition_variable m_changed;
    long m_frames = 0;
    long m_loudFrames = 0;
    int m_frequency = 0;
    int m_bytesPerFrame = 1;
    bool m_isSixteenBit = false;
};

// A data folder holding one sound of each kind, as the working folder of one
// test, with a sound system opened on the dummy audio driver.
class SoundSystemTest : public ScratchFolder
{
protected:
    void SetUp() override
    {
        ScratchFolder::SetUp();
        // Lower case on disk: the table's names are resolved ignoring case.
        const std::string good = Text(WavWriter::Encode(Tone(30.0), 1, RATE));
        MakeFile("sound/shoot.wav", good);
        MakeFile("sound/explosion.wav", good.substr(0, 20));
        MakeFile("sound/victory.wav", "this is not a sound file\n");
        const std::string shortTone = Text(WavWriter::Encode(Tone(0.05), 1, RATE));
        MakeFile("sound/laser_shot.wav", shortTone.substr(0, shortTone.size() - 200));
        MakeFile("sound/loops_of_fury.mid", Text(MINUTE_OF_MUSIC));

        MessageBox::SetSink([this](const std::string& p_text, const std::string& p_caption) {
            m_boxes.push_back(p_caption + ": " + p_text);
        });
    }

    void TearDown() override
    {
        m_sound.Shutdown();
        MessageBox::ResetSink();
        ScratchFolder::TearDown();
    }

    std::vector<int> Entries() const
    {
        std::vector<int> numbers;
        for (int i = 0; i < m_sound.GetNumEntries(); ++i)
            numbers.push_back(m_sound.GetEntryNumber(i));
        return numbers;
    }

    static int PlayingChannels() { return Mix_Playing(-1); }

    // p_number can be neither loaded nor played, so there is nothing to stop,
    // loop or hear.
    void ExpectRefused(int p_number)
    {
        EXPECT_FALSE(m_sound.Load(p_number)) << p_number;
        EXPECT_FALSE(m_sound.Play(p_number)) << p_number;
        EXPECT_FALSE(m_sound.Stop(p_number)) << p_number;
        EXPECT_FALSE(m_sound.SetLooping(p_number)) << p_number;
        EXPECT_FALSE(m_sound.IsPlaying(p_number)) << p_number;
    }

    SoundSystem m_sound;
    std::vector<std::string> m_boxes;
};

TEST_F(SoundSystemTest, OpensOnTheDummyDriverWithoutAnyBox)
{
    EXPECT_TRUE(m_sound.Init());
    EXPECT_TRUE(m_sound.IsAvailable());
    EXPECT_TRUE(m_boxes.empty());
}

TEST_F(SoundSystemTest, EntriesStayInLoadingOrderAndASecondLoadIsRefused)
{
    ASSERT_TRUE(m_sound.Init());
    EXPECT_TRUE(m_sound.Load(MUSIC));
    EXPECT_TRUE(m_sound.Load(LONG_EFFECT));
    EXPECT_TRUE(m_sound.Load(SHORT_EFFECT));
    EXPECT_FALSE(m_sound.Load(MUSIC));
    EXPECT_EQ(Entries(), (std::vector<int>{MUSIC, LONG_EFFECT, SHORT_EFFECT}));
}

TEST_F(SoundSystemTest, UnloadingFirstMiddleOrLastKeepsTheRestInOrder)
{
    ASSERT_TRUE(m_sound.Init());
    const std::vector<int> loaded{MUSIC, LONG_EFFECT, SHORT_EFFECT};
    std::vector<int> order = loaded;
    std::sort(order.begin(), order.end());
    do
    {
        for (int number : loaded)
            ASSERT_TRUE(m_sound.Load(number));
        std::vector<int> expected = loaded;
        for (int number : order)
        {
            EXPECT_TRUE(m_sound.Unload(number));
            EXPECT_FALSE(m_sound.Unload(number));
            expected.erase(std::find(expected.begin(), expected.end(), number));
            EXPECT_EQ(Entries(), expected);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

TEST_F(SoundSystemTest, UnloadAllEmptiesTheListAndStopsEverySound)
{
    ASSERT_TRUE(m_sound.Init());
    ASSERT_TRUE(m_sound.Play(LONG_EFFECT));
    ASSERT_TRUE(m_sound.Play(MUSIC));
    ASSERT_TRUE(m_sound.Load(SHORT_EFFECT));
    m_sound.UnloadAll();
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(PlayingChannels(), 0);
    EXPECT_EQ(Mix_PlayingMusic(), 0);
    // The next play loads the sound again.
    EXPECT_TRUE(m_sound.Play(LONG_EFFECT));
    EXPECT_EQ(Entries(), (std::vector<int>{LONG_EFFECT}));
}

TEST_F(SoundSystemTest, AModeSwitchLeavesNoSoundLoaded)
{
    ASSERT_TRUE(m_sound.Init());
    g_soundSystem = &m_sound;
    ASSERT_TRUE(m_sound.Play(MUSIC));
    ASSERT_TRUE(m_sound.Play(LONG_EFFECT));
    delete new StubMode;
    g_soundSystem = nullptr;
    EXPECT_TRUE(Entries().empty());
    EXPECT_EQ(PlayingChannels(), 0);
}

TEST_F(SoundSystemTest, EffectsOverlapThemselvesAndStopTogether)
{
    ASSERT_TRUE(m_sound.Init());
    EXPECT_TRUE(m_sound.Play(LONG_EFFECT));
    EXPECT_TRUE(m_sound.Play(LONG_EFFECT));
    EXPECT_EQ(Entries(), (std::vector<int>{LONG_EFFECT}));
    EXPECT_EQ(PlayingChannels(), 2);
    EXPECT_TRUE(m_sound.IsPlaying(LONG_EFFECT));
    EXPECT_FALSE(m_sound.IsLooping(LONG_EFFECT));

    EXPECT_TRUE(m_sound.Stop(LONG_EFFECT));
    EXPECT_FALSE(m_sound.IsPlaying(LONG_EFFECT));
    EXPECT_EQ(PlayingChannels(), 0);
    // Stopped is not unloaded.
    EXPECT_EQ(Entries(), (std::vector<int>{LONG_EFFECT}));
}

// The music is synthesised on the music stream (no effect channel plays) and
// is heard until it stops.
TEST_F(SoundSystemTest, MusicPlaysOnTheMusicStreamAndStops)
{
    ASSERT_TRUE(m_sound.Init());
    MixedFrames mixed;
    ASSERT_TRUE(m_sound.Play(MUSIC));
    EXPECT_TRUE(m_sound.IsPlaying(MUSIC));
    EXPECT_TRUE(mixed.Heard(0.2));
    EXPECT_EQ(PlayingChannels(), 0);
    EXPECT_TRUE(m_sound.Stop(MUSIC));
    EXPECT_FALSE(m_sound.IsPlaying(MUSIC));
    EXPECT_FALSE(mixed.Heard(0.2));
}

TEST_F(SoundSystemTest, OperationsOnASoundNotLoadedAnswerFalse)
{
    ASSERT_TRUE(m_sound.Init());
    EXPECT_FALSE(m_sound.Stop(SHORT_EFFECT));
    EXPECT_FALSE(m_sound.Unload(SHORT_EFFECT));
    EXPECT_FALSE(m_sound.SetLooping(SHORT_EFFECT));
    EXPECT_FALSE(m_sound.IsPlaying(SHORT_EFFECT));
    EXPECT_TRUE(Entries().empty());
    // Nothing of the mission music is loaded: the tempo call is a no-op.
    m_sound.SetTempoParam();
    EXPECT_TRUE(Entries().empty());
}

// A file that cannot be loaded adds no entry; its number cannot be played,
// stopped or looped, the failure is reported, and the good sounds still work.
TEST_F(SoundSystemTest, SoundsThatCannotLoadLeaveNoEntry)
{
    ASSERT_TRUE(m_sound.Init());
    DataErrors::Clear();
    for (int number : {CUT_HEADER, GARBAGE, MISSING})
    {
        SCOPED_TRACE(SoundSystem::SOUND_FILES[number]);
        AssertionWatch reports;
        ExpectRefused(number);
        EXPECT_TRUE(reports.Saw(LOAD_FAILURE));
        EXPECT_TRUE(Entries().empty());
    }
    // Each file is named once, with why it did not load.
    const std::vector<std::string> told = DataErrors::GetLines();
    ASSERT_EQ(told.size(), 3u);
    EXPECT_EQ(told[0].rfind("Sound\\explosion.wav: not a playable sound: ", 0), 0u) << told[0];
    EXPECT_EQ(told[1].rfind("Sound\\victory.wav: not a playable sound: ", 0), 0u) << told[1];
    EXPECT_EQ(told[2], "Sound\\title_screen.mid: No such file or directory");
    DataErrors::Clear();
    // A file cut short in its samples plays what it holds, and is named.
    EXPECT_TRUE(m_sound.Play(SHORT_EFFECT));
    EXPECT_EQ(Entries(), (std::vector<int>{SHORT_EFFECT}));
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_EQ(DataErrors::GetLines(), std::vector<std::string>{"Sound\\laser_shot.wav: a sound cut short: its samples "
                                                               "end before their stated length; what is there plays"});
    DataErrors::Clear();
    // A whole one is not.
    EXPECT_TRUE(m_sound.Play(LONG_EFFECT));
    EXPECT_TRUE(DataErrors::GetLines().empty());
}

// The mixer's loaders set aside what a chunk's length says before reading
// it: a length of gigabytes in a small file must never reach them. Samples
// stated longer than the file play what is there; any other chunk that runs
// past the end refuses the file, and so does a sound that is not a WAV.
TEST_F(SoundSystemTest, ChunkLengthsPastTheEndOfTheFileNeverReachTheLoader)
{
    std::string tone = Text(WavWriter::Encode(Tone(0.05), 1, RATE));
    ASSERT_EQ(tone.compare(36, 4, "data"), 0);
    ASSERT_EQ(tone.compare(12, 4, "fmt "), 0);
    std::string hugeSamples = tone;
    hugeSamples.replace(40, 4, std::string("\x04\xa7\x05\xba", 4));
    MakeFile("sound/laser_shot.wav", hugeSamples);
    std::string hugeFormat = tone;
    hugeFormat.replace(16, 4, std::string("\xf0\xff\xff\x7f", 4));
    MakeFile("sound/victory.wav", hugeFormat);
    MakeFile("sound/explosion.wav", std::string("FORM\x00\x00\x00\x40"
                                                "AIFFSSND\xf0\xff\xff\x7f",
                                                20));
    ASSERT_TRUE(m_sound.Init());

    EXPECT_TRUE(m_sound.Play(SHORT_EFFECT));
    for (int number : {GARBAGE, CUT_HEADER})
    {
        AssertionWatch reports;
        ExpectRefused(number);
        EXPECT_TRUE(reports.Saw(LOAD_FAILURE));
    }
    EXPECT_EQ(
        DataErrors::GetLines(),
        (std::vector<std::string>{"Sound\\laser_shot.wav: a sound cut short: its samples end before their stated "
                                  "length; what is there plays",
                                  "Sound\\victory.wav: not a playable sound: a chunk before its samples runs past "
                                  "the end of the file",
                                  "Sound\\explosion.wav: not a playable sound: not a WAV file"}));
    DataErrors::Clear();
}

TEST_F(SoundSystemTest, NumbersOutsideTheTableAreRefused)
{
    ASSERT_TRUE(m_sound.Init());
    for (int number : {-1, SoundSystem::NUM_SOUNDS, 255})
    {
        AssertionWatch reports;
        ExpectRefused(number);
        EXPECT_FALSE(reports.Reports().empty()) << number;
    }
    EXPECT_TRUE(Entries().empty());
}

// Looping set while a sound plays takes hold of that play: the short effect
// outlasts its own length only when it was set looping.
TEST_F(SoundSystemTest, SetLoopingWhilePlayingKeepsTheCurrentPlayGoing)
{
    ASSERT_TRUE(m_sound.Init());
    MixedFrames mixed;
    for (bool loop : {false, true})
    {
        SCOPED_TRACE(loop ? "looping" : "once");
        m_sound.UnloadAll();
        ASSERT_TRUE(m_sound.Play(SHORT_EFFECT));
        ASSERT_TRUE(m_sound.IsPlaying(SHORT_EFFECT));
        if (loop)
        {
            EXPECT_TRUE(m_sound.SetLooping(SHORT_EFFECT));
        }
        EXPECT_EQ(m_sound.IsLooping(SHORT_EFFECT), loop);
        ASSERT_TRUE(mixed.WaitForMixed(0.5));
        EXPECT_EQ(m_sound.IsPlaying(SHORT_EFFECT), loop);
    }
}

TEST_F(SoundSystemTest, SetLoopingOnPlayingMusicKeepsItPlaying)
{
    ASSERT_TRUE(m_sound.Init());
    ASSERT_TRUE(m_sound.Play(MUSIC));
    EXPECT_TRUE(m_sound.SetLooping(MUSIC));
    EXPECT_TRUE(m_sound.IsLooping(MUSIC));
    EXPECT_TRUE(m_sound.IsPlaying(MUSIC));
    // The next play of a looping sound loops as well.
    EXPECT_TRUE(m_sound.Stop(MUSIC));
    EXPECT_TRUE(m_sound.Play(MUSIC));
    EXPECT_TRUE(m_sound.IsPlaying(MUSIC));
    EXPECT_TRUE(m_sound.IsLooping(MUSIC));
}

// Pieces of music take turns on the one synthesiser, each from its own file,
// and unloading a piece that does not play leaves the playing one alone.
TEST_F(SoundSystemTest, PiecesOfMusicTakeTurnsOnTheOneStream)
{
    constexpr int OTHER_MUSIC = 5;
    MakeFile("sound/title_screen.mid", Text(MINUTE_OF_MUSIC));
    ASSERT_TRUE(m_sound.Init());
    MixedFrames mixed;
    ASSERT_TRUE(m_sound.Load(OTHER_MUSIC));
    for (int playing : {MUSIC, OTHER_MUSIC, MUSIC})
    {
        SCOPED_TRACE(playing);
        const int other = playing == MUSIC ? OTHER_MUSIC : MUSIC;
        ASSERT_TRUE(m_sound.Play(playing));
        EXPECT_TRUE(m_sound.IsPlaying(playing));
        EXPECT_FALSE(m_sound.IsPlaying(other));
        EXPECT_TRUE(mixed.Heard(0.1));
    }
    EXPECT_TRUE(m_sound.Unload(OTHER_MUSIC));
    EXPECT_TRUE(m_sound.IsPlaying(MUSIC));
    EXPECT_TRUE(mixed.Heard(0.1));
    EXPECT_TRUE(m_sound.Unload(MUSIC));
    EXPECT_FALSE(mixed.Heard(0.1));
}

// Looping music is started again by the game's frame, never left to loop by
// itself, which a synthesizer stuck on a file would hold forever.
TEST_F(SoundSystemTest, LoopingMusicStartsAgainFromTheFrameWhenItEnds)
{
    // One note of 96 ticks at 96 ticks a beat and 120 beats a minute: half a
    // second.
    const std::vector<uint8_t> shortMusic = {
        'M',  'T',  'h',  'd',  0,   0, 0, 6, 0,  0,    0,    1,    0,
        96,   'M',  'T',  'r',  'k', 0, 0, 0, 15, 0x00, 0xC0, 0x00, // program: piano
        0x00, 0x90, 0x3C, 0x40,                                     // note on
        0x60, 0x80, 0x3C, 0x00,                                     // note off
        0x00, 0xFF, 0x2F, 0x00,                                     // end of track
    };
    MakeFile("sound/title_screen.mid", Text(shortMusic));
    constexpr int TITLE_MUSIC = 5;
    ASSERT_TRUE(m_sound.Init());
    MixedFrames mixed;
    ASSERT_TRUE(m_sound.Play(TITLE_MUSIC));
    ASSERT_TRUE(m_sound.SetLooping(TITLE_MUSIC));
    EXPECT_TRUE(mixed.Heard(0.1));
    bool ended = false;
    for (double waited = 0.0; waited < 5.0 && !ended; waited += 0.2)
        ended = !mixed.Heard(0.2);
    ASSERT_TRUE(ended);
    // Left alone it stays silent (the synthesiser flushes for a while after
    // the last event); the frames start it again.
    EXPECT_FALSE(mixed.Heard(1.0)) << "the music looped by itself";
    EXPECT_TRUE(m_sound.IsPlaying(TITLE_MUSIC)) << "looping music counts as playing until a frame starts it again";
    bool again = false;
    for (double waited = 0.0; waited < 5.0 && !again; waited += 0.1)
    {
        m_sound.Update();
        again = mixed.Heard(0.1);
    }
    EXPECT_TRUE(again);
    // Stopped, it stays stopped.
    EXPECT_TRUE(m_sound.Stop(TITLE_MUSIC));
    m_sound.Update();
    EXPECT_FALSE(mixed.Heard(0.2));
    EXPECT_FALSE(m_sound.IsPlaying(TITLE_MUSIC));
}

// The volume setting reaches the mixer's effect channels and music stream.
TEST_F(SoundSystemTest, VolumeInHundredthsOfADecibelReachesTheMixer)
{
    struct Case
    {
        long hundredths;
        int mixer;
    };
    const Case cases[] = {
        {0, 128}, {500, 128}, {-600, 64}, {-2000, 13}, {-4000, 1}, {-6000, 0}, {-9999, 0}, {-10000, 0}, {-20000, 0},
    };
    ASSERT_TRUE(m_sound.Init());
    for (const Case& c : cases)
    {
        m_sound.SetVolume(c.hundredths);
        EXPECT_EQ(Mix_Volume(-1, -1), c.mixer) << c.hundredths;
        EXPECT_EQ(Mix_VolumeMusic(-1), c.mixer) << c.hundredths;
    }
}

TEST_F(SoundSystemTest, AVolumeSetBeforeTheOutputOpensStillCounts)
{
    m_sound.SetVolume(-600);
    ASSERT_TRUE(m_sound.Init());
    EXPECT_EQ(Mix_Volume(-1, -1), 64);
    EXPECT_EQ(Mix_VolumeMusic(-1), 64);
}

// No audio output: one box, then the game goes on silently.
TEST_F(SoundSystemTest, WithoutAnAudioOutputTheGameGoesOnSilently)
{
    ::setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    bool opened = m_sound.Init();
    ::setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_FALSE(opened);
    EXPECT_EQ(m_boxes, (std::vector<std::string>{"Zephrane: Error Initializing Sound"}));

    // Nothing is reported either: an assertion report would fail the test.
    StderrCapture written;
    ExpectRefused(LONG_EFFECT);
    ExpectRefused(MUSIC);
    m_sound.SetVolume(-600);
    m_sound.SetTempoParam();
    m_sound.UnloadAll();
    EXPECT_EQ(written.Text(), "");
    EXPECT_TRUE(Entries().empty());
}
}

// An effect plays the samples the mixer's loader converts the file into (to
// the output's rate and channels), whatever buffer they are kept in.
TEST_F(SoundSystemTest, AnEffectPlaysTheSamplesItsFileConvertsTo)
{
    ASSERT_TRUE(m_sound.Init());
    ASSERT_TRUE(m_sound.Play(LONG_EFFECT));
    Mix_Chunk* playing = nullptr;
    for (int channel = 0; channel < Mix_AllocateChannels(-1) && playing == nullptr; ++channel)
        playing = Mix_Playing(channel) != 0 ? Mix_GetChunk(channel) : nullptr;
    ASSERT_NE(playing, nullptr);

    Mix_Chunk* converted = Mix_LoadWAV(PathOf("sound/shoot.wav").c_str());
    ASSERT_NE(converted, nullptr);
    ASSERT_EQ(playing->alen, converted->alen);
    EXPECT_TRUE(std::equal(playing->abuf, playing->abuf + playing->alen, converted->abuf));
    Mix_FreeChunk(converted);
    EXPECT_TRUE(m_sound.Stop(LONG_EFFECT));
}
