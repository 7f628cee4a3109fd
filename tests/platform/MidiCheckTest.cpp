/*
 * Checks MidiCheck::IsPlayable against standard MIDI files built byte by byte and against the
 * shipped music. Header, Track and File build a file around a list of events, and With appends the
 * end-of-track meta event. The cases cover files that take no time to play, damage that must be
 * refused, the program numbers reported through the optional third argument, and every truncated
 * prefix of a real file.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/MidiCheck.h"

namespace
{
using Bytes = std::vector<uint8_t>;

// Builds a 14-byte header chunk: the tag, a length of 6, format 1, the track count and the ticks
// per quarter note, the last two big-endian. Only the low byte of p_tracks is written.
Bytes Header(uint16_t p_division, uint16_t p_tracks = 1)
{
    return {'M',
            'T',
            'h',
            'd',
            0,
            0,
            0,
            6,
            0,
            1,
            0,
            static_cast<uint8_t>(p_tracks),
            static_cast<uint8_t>(p_division >> 8),
            static_cast<uint8_t>(p_division & 0xFF)};
}

// Wraps the events in a track chunk whose four-byte big-endian length is the events' size in
// bytes; for example, 12 bytes give 00 00 00 0C.
Bytes Track(const Bytes& p_events)
{
    const uint32_t size = static_cast<uint32_t>(p_events.size());
    Bytes track = {'M',
                   'T',
                   'r',
                   'k',
                   static_cast<uint8_t>(size >> 24),
                   static_cast<uint8_t>(size >> 16),
                   static_cast<uint8_t>(size >> 8),
                   static_cast<uint8_t>(size)};
    track.insert(track.end(), p_events.begin(), p_events.end());
    return track;
}

// Writes a one-track header, then that track, so the track's length field sits at bytes 18 to 21.
Bytes File(uint16_t p_division, const Bytes& p_events)
{
    Bytes file = Header(p_division);
    const Bytes track = Track(p_events);
    file.insert(file.end(), track.begin(), track.end());
    return file;
}

// A delta time of 0, then meta event 0x2F with no data, which is the end of track.
const Bytes END = {0x00, 0xFF, 0x2F, 0x00};

Bytes With(Bytes p_events)
{
    p_events.insert(p_events.end(), END.begin(), END.end());
    return p_events;
}

struct MidiCase
{
    const char* name;
    Bytes bytes;
    bool plays;
};

// Delta times are variable-length: 0x60 is 96 ticks, one quarter note at division 96, and 0x81
// 0x00 is 128. A note-on with velocity 0 under running status ends a note. A file plays only when
// some delta time moves past tick 0, even if only the end of track does it. A tempo or division of
// zero is refused.
const MidiCase CASES[] = {
    // A note on, then its note off 96 ticks later (running status).
    {"one note with a length", File(96, With({0x00, 0x90, 60, 100, 0x60, 60, 0})), true},
    {"a tempo, then a note",
     File(96, With({0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xC0, 5, 0x00, 0x90, 60, 100, 0x81, 0x00, 0x80, 60,
                    0})),
     true},
    {"time moved by the end of track alone", File(96, {0x00, 0x90, 60, 100, 0x00, 0x80, 60, 0, 0x60, 0xFF, 0x2F, 0x00}),
     true},
    {"every event at tick 0", File(96, With({0x00, 0x90, 60, 100, 0x00, 0x80, 60, 0})), false},
    {"a tempo of 0", File(96, With({0x00, 0xFF, 0x51, 0x03, 0, 0, 0, 0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0})), false},
    {"a time division of 0", File(0, With({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0})), false},
    {"a header alone", Header(96, 0), false},
    {"a cut header", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0}, false},
    {"not MIDI", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E', 0, 0}, false},
    {"empty", Bytes{}, false},
    {"a system-exclusive message",
     File(96, With({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0})), true},
};

// Damage the synthesizer does not survive.
const MidiCase DAMAGED[] = {
    {"a track cut inside its end-of-track event", [] {
         // This file is 14 header bytes, 8 track-header bytes and 12 event bytes, 34 in all.
         Bytes file = File(96, With({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0}));
         // Drops 0xFF 0x2F 0x00 and keeps the final delta byte, while the track length still
         // counts the three bytes that are gone.
         file.erase(file.end() - 3, file.end());
         return file;
     }(),
     false},
    {"a track length past the end of the file", [] {
         Bytes file = File(96, With({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0}));
         // Byte 21 is the low byte of the track length, so 12 becomes 13, one byte more than the
         // file holds.
         file[21] = static_cast<uint8_t>(file[21] + 1);
         return file;
     }(),
     false},
    {"a stray F4 status byte", File(96, With({0x00, 0x90, 60, 100, 0x60, 0xF4, 0x60, 0x80, 60, 0})), false},
    {"an F7 escape", File(96, With({0x00, 0xF7, 0x02, 0x90, 60, 0x60, 0x80, 60, 0})), false},
    {"running status after a meta event", File(96, With({0x00, 0x90, 60, 100, 0x00, 0xFF, 0x01, 0x01, 'x', 0x60,
                                                         60, 0})),
     false},
    {"running status before any channel event", File(96, With({0x00, 60, 100, 0x60, 0x80, 60, 0})), false},
    {"a data byte of 0x80 or more", File(96, With({0x00, 0x90, 60, 0xE4, 0x60, 0x80, 60, 0})), false},
    {"no end of track", File(96, {0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0}), false},
    {"events after the end of track", File(96, {0x60, 0x90, 60, 100, 0x00, 0xFF, 0x2F, 0x00, 0x00, 0x80, 60, 0}),
     false},
    {"a delta time longer than four bytes", File(96, With({0x81, 0x81, 0x81, 0x81, 0x01, 0x90, 60, 100})), false},
    {"a tempo event of two bytes", File(96, With({0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1, 0x60, 0x90, 60, 100})),
     false},
    {"a few stray bytes after the last chunk", [] {
         Bytes file = File(96, With({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0}));
         // These three bytes start like a track tag but are too short to be a chunk header.
         file.insert(file.end(), {'M', 'T', 'r'});
         return file;
     }(),
     false},
};

// Each case runs under its name, so a failure says which file was judged wrongly.
TEST(MidiCheck, RefusesMusicThatTakesNoTime)
{
    for (const MidiCase& c : CASES)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MidiCheck::IsPlayable(c.bytes.data(), c.bytes.size()), c.plays);
    }
}

TEST(MidiCheck, RefusesDamagedFiles)
{
    for (const MidiCase& c : DAMAGED)
    {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MidiCheck::IsPlayable(c.bytes.data(), c.bytes.size()), c.plays);
    }
}

// The instruments a piece asks for decide which presets the synthesiser
// gets; one missed would play as a piano.
TEST(MidiCheck, TellsEveryProgramAFileAsksFor)
{
    // Starts from a set that already holds 99. No case expects 99, so IsPlayable must empty the
    // set before filling it.
    const auto programsAsked = [](const Bytes& p_file) {
        MidiCheck::Programs programs;
        programs.set(99); // what a check leaves behind must not count
        MidiCheck::IsPlayable(p_file.data(), p_file.size(), &programs);
        return programs;
    };
    struct ProgramCase
    {
        const char* name;
        Bytes bytes;
        std::vector<int> programs;
    };
    // Bytes 0xC0 to 0xCF are program changes on channels 1 to 16. After 0xC3 127, the pair 0x00, 0
    // is a second change under running status, to program 0, which is why 0 is expected. The last
    // file has no end of track, so its program is not reported.
    const ProgramCase cases[] = {
        {"none asked", File(96, With({0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0})), {}},
        // Channel 10's program (the drums) counts like any other; a program
        // change's running status carries one data byte, not two.
        {"several channels, running status",
         File(96,
              With({0x00, 0xC0, 5, 0x00, 0xC9, 16, 0x00, 0xC3, 127, 0x00, 0, 0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0})),
         {0, 5, 16, 127}},
        {"after a system-exclusive message",
         File(96, With({0x00, 0xF0, 0x03, 0x7E, 0x7F, 0xF7, 0x00, 0xC1, 81, 0x00, 0x91, 60, 100, 0x60, 0x81, 60, 0})),
         {81}},
        {"a program in a file that cannot be played", File(96, With({0x00, 0xC0, 5, 0x00, 0x90, 60, 100})), {}},
    };
    for (const ProgramCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        MidiCheck::Programs expected;
        for (int program : c.programs)
            expected.set(program);
        EXPECT_EQ(programsAsked(c.bytes), expected);
    }
    // A second track's programs count too.
    Bytes two = Header(96, 2);
    // Each track opens with a program change, 29 on channel 1 and 48 on channel 3, then a note-on
    // 96 ticks later. Header(96, 2) announces both tracks.
    for (const Bytes& events : {With({0x00, 0xC0, 29, 0x60, 0x90, 60, 0}), With({0x00, 0xC2, 48, 0x60, 0x92, 60, 0})})
    {
        const Bytes track = Track(events);
        two.insert(two.end(), track.begin(), track.end());
    }
    EXPECT_EQ(programsAsked(two), MidiCheck::Programs().set(29).set(48));
}
}

namespace
{
// The generated music must pass, or the game would play none.
TEST(MidiCheck, AcceptsTheGeneratedMusic)
{
    for (const char* name : {"Loops_Of_Fury.mid", "title_screen.mid"})
    {
        SCOPED_TRACE(name);
        std::ifstream file(std::string(ZEP_DATA_DIR) + "/Sound/" + name, std::ios::binary);
        ASSERT_TRUE(file.good());
        // The whole file is read in binary mode, so its bytes arrive unaltered.
        const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_TRUE(MidiCheck::IsPlayable(bytes.data(), bytes.size()));
    }
}

// Every shorter copy of real music is damaged somewhere.
TEST(MidiCheck, RefusesEveryTruncatedCopyOfTheTitleMusic)
{
    std::ifstream file(std::string(ZEP_DATA_DIR) + "/Sound/title_screen.mid", std::ios::binary);
    ASSERT_TRUE(file.good());
    const Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // Sizes run from 0 to one less than the full length, so every prefix must be refused, from the
    // empty one to the copy missing only its last byte. ASSERT stops at the first prefix that
    // passes.
    for (size_t size = 0; size < bytes.size(); ++size)
        ASSERT_FALSE(MidiCheck::IsPlayable(bytes.data(), size)) << "cut to " << size << " bytes";
}
}
