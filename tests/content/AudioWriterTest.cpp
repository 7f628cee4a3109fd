/*
 * Encodes WAV and MIDI data with WavWriter and MidiWriter, then reads the bytes back through the
 * parsers in FileParsers.h or compares them byte by byte. The WAV tests cover scaling to 16-bit
 * samples, clipping, frame counting and refusing empty or malformed input. The MIDI tests cover
 * variable-length delta times, event order when a note ends where the next begins, and the
 * type-one header. They also check that an empty track list and an out-of-range division are
 * refused.
 */
#include "FileParsers.h"

#include "content/MidiWriter.h"
#include "content/WavWriter.h"

#include <gtest/gtest.h>

TEST(WavWriter, WritesSixteenBitPcmAndClipsOutOfRangeSamples)
{
    const std::vector<float> samples = {0.0f, 1.0f, -1.0f, 1.5f, -1.5f, 0.5f};
    ParsedWav mono;
    ASSERT_TRUE(ParseWav(WavWriter::Encode(samples, 1, 22050), mono)) << mono.error;
    EXPECT_EQ(mono.channels, 1);
    EXPECT_EQ(mono.sampleRate, 22050);
    EXPECT_EQ(mono.bitsPerSample, 16);
    // Samples are scaled by 32767: 0.5 gives 16383.5, rounded to 16384. Values beyond ±1 are
    // clipped, and −1 gives −32767, not −32768.
    EXPECT_EQ(mono.samples, (std::vector<int16_t>{0, 32767, -32767, 32767, -32767, 16384}));

    ParsedWav stereo;
    ASSERT_TRUE(ParseWav(WavWriter::Encode(samples, 2, 44100), stereo)) << stereo.error;
    EXPECT_EQ(stereo.channels, 2);
    EXPECT_EQ(stereo.sampleRate, 44100);
    // Six samples over two channels make 3 frames, so 3/44100 s.
    EXPECT_NEAR(stereo.Seconds(), 3.0 / 44100.0, 1e-9);
}

TEST(WavWriter, RefusesUnusableInput)
{
    EXPECT_TRUE(WavWriter::Encode({}, 1, 22050).empty());
    // Three samples cannot fill two-channel frames. The next lines refuse 3 channels and a sample
    // rate of 0.
    EXPECT_TRUE(WavWriter::Encode({0.1f, 0.2f, 0.3f}, 2, 22050).empty()) << "half a stereo frame";
    EXPECT_TRUE(WavWriter::Encode({0.1f}, 3, 22050).empty());
    EXPECT_TRUE(WavWriter::Encode({0.1f}, 1, 0).empty());
}

// Delta times are variable-length numbers: seven bits a byte, high bit set
// on all but the last.
struct DeltaCase
{
    // Absolute tick of the one event; the track starts at 0, so this is also its delta.
    uint32_t tick;
    // Expected bytes of that delta, most significant group first.
    std::vector<uint8_t> encoded;
};

class MidiDeltaTest : public testing::TestWithParam<DeltaCase>
{
};

TEST_P(MidiDeltaTest, EncodesTheDeltaBeforeTheEvent)
{
    MidiTrack track;
    // A program change to 5 on channel 0 (status 0xC0). The track then ends with delta 0 and the
    // end-of-track meta event FF 2F 00.
    track.Program(GetParam().tick, 0, 5);
    const std::vector<uint8_t> chunk = track.Encode();
    std::vector<uint8_t> expected = GetParam().encoded;
    expected.insert(expected.end(), {0xC0, 0x05, 0x00, 0xFF, 0x2F, 0x00});
    // The first 8 bytes are the chunk's "MTrk" id and its 4-byte length.
    ASSERT_EQ(chunk.size(), 8 + expected.size());
    EXPECT_EQ(std::vector<uint8_t>(chunk.begin() + 8, chunk.end()), expected);
}

// For example, 128 is one group of 128 plus 0, so 0x81 0x00. 16383 is 127×128 + 127, so 0xFF 0x7F.
// 0x0FFFFFFF is the largest value four bytes can hold.
INSTANTIATE_TEST_SUITE_P(Boundaries, MidiDeltaTest,
                         testing::Values(DeltaCase{0, {0x00}}, DeltaCase{127, {0x7F}}, DeltaCase{128, {0x81, 0x00}},
                                         DeltaCase{16383, {0xFF, 0x7F}}, DeltaCase{16384, {0x81, 0x80, 0x00}},
                                         DeltaCase{0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}}),
                         [](const testing::TestParamInfo<DeltaCase>& p_info) {
                             return "Tick" + std::to_string(p_info.param.tick);
                         });

TEST(MidiTrack, ANoteEndingWhereTheNextBeginsIsSwitchedOffFirst)
{
    // Added in the "wrong" order on purpose: the second note first.
    MidiTrack track;
    track.Note(480, 2, 60, 90, 480);
    track.Note(0, 2, 60, 100, 480);
    // Encode orders events by tick. At tick 480 it puts the first note's off (status 0x82,
    // velocity 64) before the second note's on (0x92); otherwise the same key 60 would sound and
    // be cut at once. A delta of 480 encodes as 0x83 0x60.
    const std::vector<uint8_t> chunk = track.Encode();
    const std::vector<uint8_t> body(chunk.begin() + 8, chunk.end());
    const std::vector<uint8_t> expected = {0x00, 0x92, 60,   100,     // first note on at 0
                                           0x83, 0x60, 0x82, 60,  64, // its off at 480 ...
                                           0x00, 0x92, 60,   90,      // ... before the next on
                                           0x83, 0x60, 0x82, 60,  64, // off at 960
                                           0x00, 0xFF, 0x2F, 0x00};
    EXPECT_EQ(body, expected);
}

TEST(MidiWriter, WritesATypeOneHeaderAndOneChunkPerTrack)
{
    std::vector<MidiTrack> tracks(3);
    // 120 beats a minute is 500000 microseconds a beat.
    tracks[0].Tempo(0, 120.0);
    tracks[1].Note(0, 0, 64, 100, 960);
    tracks[2].Note(100, 9, 36, 100, 60);
    ParsedMidi midi;
    ASSERT_TRUE(ParseMidi(MidiWriter::Encode(tracks, 480), midi)) << midi.error;
    EXPECT_EQ(midi.format, 1);
    EXPECT_EQ(midi.declaredTracks, 3);
    EXPECT_EQ(midi.trackChunks, 3);
    EXPECT_EQ(midi.division, 480);
    EXPECT_EQ(midi.microsPerBeat, 500000.0);
    EXPECT_EQ(midi.notes.size(), 2u);
    EXPECT_EQ(midi.notesLeftOn, 0);
    // The longest note ends at tick 960, which is two beats at division 480, or 1 s at 120 bpm.
    EXPECT_NEAR(midi.Seconds(), 1.0, 1e-9);

    // No tracks, a division of 0, and a division with the top bit set each give no bytes.
    EXPECT_TRUE(MidiWriter::Encode({}, 480).empty());
    EXPECT_TRUE(MidiWriter::Encode(tracks, 0).empty());
    EXPECT_TRUE(MidiWriter::Encode(tracks, 0x8000).empty()) << "the top bit would mean SMPTE timing";
}
