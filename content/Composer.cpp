/*
 * Builds the game's two MIDI songs as lists of tracks and writes them out with MidiWriter. Each
 * song starts with a conductor track carrying the name, tempo, time signature and loop markers.
 * One track per instrument follows, set up at tick 0 by Voice. Notes are then laid bar by bar at
 * BarStart offsets. A SeededRandom with a fixed seed drives velocity variation and the mission
 * lead line, so every run gives identical files. Adding, removing or reordering any random call
 * changes every later note.
 */
#include "content/Composer.h"

#include "content/MidiWriter.h"
#include "content/SeededRandom.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// General MIDI programs (numbered from 0) and controllers.
constexpr int WARM_PAD = 89;
constexpr int HALO_PAD = 94;
constexpr int FRETLESS_BASS = 35;
constexpr int CELESTA = 8;
constexpr int VIBRAPHONE = 11;
constexpr int SYNTH_STRINGS = 50;
constexpr int SYNTH_BASS = 38;
constexpr int OVERDRIVE_GUITAR = 29;
constexpr int SAW_LEAD = 81;
constexpr int SQUARE_LEAD = 80;
constexpr int STRINGS = 48;

constexpr int VOLUME = 7;
constexpr int PAN = 10;
constexpr int REVERB = 91;
constexpr int CHORUS = 93;

constexpr int DRUMS = 9;
constexpr int KICK = 36;
constexpr int SNARE = 38;
constexpr int CLOSED_HAT = 42;
constexpr int OPEN_HAT = 46;
constexpr int CRASH = 49;
constexpr int RIDE = 51;
constexpr int TOMS[] = {50, 48, 47, 45, 43, 41};

// EIGHTH and SIXTEENTH use integer division, so they stay exact only while TICKS_PER_BEAT is a
// multiple of 4.
constexpr uint32_t BEAT = Composer::TICKS_PER_BEAT;
constexpr uint32_t EIGHTH = BEAT / 2;
constexpr uint32_t SIXTEENTH = BEAT / 4;

uint32_t BarStart(int p_bar)
{
    // Bar 0 starts at tick 0.
    return static_cast<uint32_t>(p_bar) * Composer::BAR;
}

// Slight, seeded changes of loudness keep repeated notes from sounding mechanical.
int Humanise(SeededRandom& p_random, int p_velocity, int p_spread)
{
    // The result is clamped to 1..127, the range of note-on velocities, since 0 would act as a
    // note-off.
    return std::clamp(p_velocity + p_random.RangeInt(-p_spread, p_spread), 1, 127);
}
} // namespace

MidiTrack Composer::Conductor(const std::string& p_name, double p_tempo, int p_bars)
{
    MidiTrack track;
    track.Name(p_name);
    track.Tempo(0, p_tempo);
    track.TimeSignature(0, BEATS_PER_BAR, 2);
    track.Marker(0, "loop start");
    // The track reaches the last bar line, so the song's length is whole bars
    // even where the last notes end early.
    track.Marker(BarStart(p_bars), "loop end");
    return track;
}

// Every controller is set at tick 0 on p_channel. Notes added to the track later must use the same
// channel to get this sound.
MidiTrack Composer::Voice(const std::string& p_name, int p_channel, int p_program, int p_volume, int p_pan,
                          int p_reverb, int p_chorus)
{
    MidiTrack track;
    track.Name(p_name);
    track.Program(0, p_channel, p_program);
    track.Control(0, p_channel, VOLUME, p_volume);
    track.Control(0, p_channel, PAN, p_pan);
    track.Control(0, p_channel, REVERB, p_reverb);
    track.Control(0, p_channel, CHORUS, p_chorus);
    return track;
}

std::vector<Composer::Chord> Composer::TitleChords()
{
    // A minor, drifting: Am9, Fmaj9, Cmaj9 over E, Em7; the last leads home.
    return {
        {45, {57, 60, 64, 67, 71}}, {41, {53, 57, 60, 64, 67}}, {48, {52, 55, 59, 62, 67}}, {40, {55, 59, 62, 64, 67}}};
}

std::vector<Composer::Chord> Composer::MissionChords()
{
    // E minor, i - VI - VII - V: Em, C, D, B.
    return {{40, {52, 55, 59}}, {36, {48, 52, 55}}, {38, {50, 54, 57}}, {35, {47, 51, 54}}};
}

int Composer::NextMelodyNote(int p_previous, const Chord& p_chord, const std::vector<int>& p_scale, bool p_strong,
                             uint32_t p_choice)
{
    // Every octave of each allowed pitch class within the melody's band.
    std::vector<int> candidates;
    // On strong beats only chord tones may be chosen, with leaps of up to 5 semitones. On other
    // beats any scale note may be chosen, with leaps of up to 3.
    const std::vector<int>& source = p_strong ? p_chord.tones : p_scale;
    const int reach = p_strong ? 5 : 3;
    for (int tone : source)
        for (int key = tone % 12 + 60; key <= 86; key += 12)
            if (key != p_previous && std::abs(key - p_previous) <= reach)
                candidates.push_back(key);
    std::sort(candidates.begin(), candidates.end());
    // Removes duplicates, which arise when two source notes share a pitch class.
    candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
    if (candidates.empty())
        return p_previous;
    // Example: previous 71 on a strong beat with tones 52, 55, 59 leaves [67, 76], so an even
    // p_choice gives 67. With no candidate the note is held.
    return candidates[p_choice % candidates.size()];
}

std::vector<MidiTrack> Composer::TitleMusic()
{
    SeededRandom random(7001);
    const std::vector<Chord> chords = TitleChords();
    std::vector<MidiTrack> tracks;
    tracks.push_back(Conductor("Zephrane title", TITLE_TEMPO, TITLE_BARS));
    MidiTrack pad = Voice("Pad", 0, WARM_PAD, 88, 64, 110, 70);
    MidiTrack halo = Voice("Halo", 1, HALO_PAD, 70, 40, 127, 90);
    MidiTrack bass = Voice("Bass", 2, FRETLESS_BASS, 92, 64, 60, 20);
    MidiTrack arp = Voice("Celesta", 3, CELESTA, 72, 88, 120, 60);
    MidiTrack melody = Voice("Vibraphone", 4, VIBRAPHONE, 84, 56, 120, 40);
    MidiTrack strings = Voice("Strings", 5, SYNTH_STRINGS, 60, 96, 127, 80);

    // Each chord lasts two bars; three passes of the eight-bar cycle, the
    // second and third with the melody, the last thinning out towards the loop.
    const int arpPattern[] = {0, 2, 4, 3, 1, 3, 2, 4};
    // A written theme: per bar, up to four notes as (beat, beats, key).
    struct ThemeNote
    {
        int beat;
        int beats;
        int key;
    };
    const std::vector<std::vector<ThemeNote>> theme = {{{0, 2, 76}, {2, 1, 74}, {3, 1, 72}},
                                                       {{0, 3, 71}, {3, 1, 69}},
                                                       {{0, 2, 72}, {2, 2, 76}},
                                                       {{0, 4, 79}},
                                                       {{0, 2, 79}, {2, 1, 76}, {3, 1, 74}},
                                                       {{0, 3, 72}, {3, 1, 71}},
                                                       {{0, 2, 71}, {2, 1, 72}, {3, 1, 74}},
                                                       {{0, 4, 76}}};

    for (int bar = 0; bar < TITLE_BARS; ++bar)
    {
        const int pass = bar / 8;
        // bar / 2 makes each chord last two bars, and % 4 repeats the four-chord cycle every eight
        // bars.
        const Chord& chord = chords[static_cast<size_t>((bar / 2) % 4)];
        const uint32_t start = BarStart(bar);
        if (bar % 2 == 0)
        {
            for (int tone : chord.tones)
                pad.Note(start, 0, tone, Humanise(random, 58, 4), 2 * BAR);
            // The root is held for a bar and three beats. The fifth (bass + 7) then fills the last
            // beat before the next chord.
            bass.Note(start, 2, chord.bass, 78, BAR + 3 * BEAT);
            bass.Note(start + BAR + 3 * BEAT, 2, chord.bass + 7, 60, BEAT);
            if (pass >= 1)
                halo.Note(start, 1, chord.tones.back() + 12, 50, 2 * BAR);
        }
        // The arpeggio falls silent only in pass 2, and only from bar TITLE_BARS - 2 onward.
        const bool arpOn = pass != 2 || bar < TITLE_BARS - 2;
        for (int step = 0; step < 8 && arpOn; ++step)
        {
            // The modulo keeps the pattern index inside the chord, and + 12 lifts the arpeggio an
            // octave above the pad.
            const int tone = chord.tones[static_cast<size_t>(arpPattern[step]) % chord.tones.size()] + 12;
            // Steps 0 and 4 fall on beats one and three, which get velocity 48 instead of 40.
            const int accent = step % 4 == 0 ? 8 : 0;
            arp.Note(start + static_cast<uint32_t>(step) * EIGHTH, 3, tone, Humanise(random, 40 + accent, 5), EIGHTH);
        }
        if (pass >= 1)
        {
            for (const ThemeNote& note : theme[static_cast<size_t>(bar % 8)])
            {
                // The last pass answers the theme an octave lower in its
                // second half, settling before the loop.
                const int key = pass == 2 && bar % 8 >= 4 ? note.key - 12 : note.key;
                melody.Note(start + static_cast<uint32_t>(note.beat) * BEAT, 4, key, Humanise(random, 70, 6),
                            static_cast<uint32_t>(note.beats) * BEAT - SIXTEENTH);
            }
        }
        if (pass == 2 && bar % 2 == 0)
            strings.Note(start, 5, chord.tones.front() + 24, 45, 2 * BAR);
    }
    tracks.push_back(std::move(pad));
    tracks.push_back(std::move(halo));
    tracks.push_back(std::move(bass));
    tracks.push_back(std::move(arp));
    tracks.push_back(std::move(melody));
    tracks.push_back(std::move(strings));
    return tracks;
}

void Composer::MissionDrums(MidiTrack& p_track, int p_bar, int p_section)
{
    const uint32_t start = BarStart(p_bar);
    const bool lastBar = p_bar == MISSION_BARS - 1;
    const bool breakdown = p_section == 3;
    // A crash marks every fourth bar except in the breakdown. The first bar gets the louder one.
    if (p_bar % 4 == 0 && !breakdown)
        p_track.Note(start, DRUMS, CRASH, p_bar == 0 ? 110 : 100, BEAT);
    if (lastBar)
    {
        // A tom fill rolls back into the first bar.
        p_track.Note(start, DRUMS, KICK, 110, EIGHTH);
        p_track.Note(start + BEAT, DRUMS, SNARE, 100, EIGHTH);
        for (int step = 0; step < 8; ++step)
            p_track.Note(start + 2 * BEAT + static_cast<uint32_t>(step) * SIXTEENTH, DRUMS,
                         TOMS[static_cast<size_t>(step * 6 / 8)], 90 + step * 4, SIXTEENTH);
        // The early return skips the groove, so the last bar holds only the crash (when it falls
        // on one), the kick, the snare and the fill.
        return;
    }
    if (breakdown)
    {
        // Half time: kick on one, snare on three, ride in quarters.
        p_track.Note(start, DRUMS, KICK, 105, EIGHTH);
        p_track.Note(start + 2 * BEAT, DRUMS, SNARE, 95, EIGHTH);
        for (int beat = 0; beat < 4; ++beat)
            p_track.Note(start + static_cast<uint32_t>(beat) * BEAT, DRUMS, RIDE, beat == 0 ? 80 : 64, EIGHTH);
        return;
    }
    // Kicks fall on one, on the off-beat after two, on three and on the off-beat after three.
    const uint32_t kicks[] = {0, 3 * EIGHTH, 4 * EIGHTH, 5 * EIGHTH};
    for (uint32_t kick : kicks)
        p_track.Note(start + kick, DRUMS, KICK, kick == 0 ? 115 : 100, EIGHTH);
    p_track.Note(start + BEAT, DRUMS, SNARE, 108, EIGHTH);
    p_track.Note(start + 3 * BEAT, DRUMS, SNARE, 112, EIGHTH);
    if (p_bar % 4 == 3)
        p_track.Note(start + 3 * BEAT + EIGHTH + SIXTEENTH, DRUMS, SNARE, 80, SIXTEENTH);
    for (int step = 0; step < 8; ++step)
    {
        // Hi-hats play in eighths, loud on the beat. On odd bars the last one opens.
        const bool open = step == 7 && p_bar % 2 == 1;
        p_track.Note(start + static_cast<uint32_t>(step) * EIGHTH, DRUMS, open ? OPEN_HAT : CLOSED_HAT,
                     step % 2 == 0 ? 90 : 62, EIGHTH);
    }
}

std::vector<MidiTrack> Composer::MissionMusic()
{
    // melodyKey carries over from bar to bar, so the lead line keeps moving across its sections
    // instead of restarting.
    SeededRandom random(9002);
    const std::vector<Chord> chords = MissionChords();
    const std::vector<int> scale = {64, 66, 67, 69, 71, 72, 74}; // E minor
    std::vector<MidiTrack> tracks;
    tracks.push_back(Conductor("Loops Of Fury", MISSION_TEMPO, MISSION_BARS));
    // Channel 9 is the General MIDI percussion channel, so note numbers choose drum sounds and the
    // program number 0 passed to Voice is not a melodic instrument.
    MidiTrack drums = Voice("Drums", DRUMS, 0, 110, 64, 40, 0);
    MidiTrack bass = Voice("Bass", 0, SYNTH_BASS, 105, 64, 20, 0);
    MidiTrack guitar = Voice("Guitar", 1, OVERDRIVE_GUITAR, 92, 44, 40, 10);
    MidiTrack lead = Voice("Lead", 2, SAW_LEAD, 88, 80, 60, 30);
    MidiTrack strings = Voice("Strings", 3, STRINGS, 70, 64, 90, 40);
    MidiTrack arp = Voice("Arpeggio", 4, SQUARE_LEAD, 70, 84, 70, 20);

    // Sections: intro (drums and bass), verse (guitar), lead, breakdown,
    // and the full verse again.
    auto sectionOf = [](int p_bar) { return p_bar < 4 ? 0 : p_bar < 12 ? 1 : p_bar < 20 ? 2 : p_bar < 28 ? 3 : 4; };
    int melodyKey = 71;
    for (int bar = 0; bar < MISSION_BARS; ++bar)
    {
        const int section = sectionOf(bar);
        const Chord& chord = chords[static_cast<size_t>(bar % 4)];
        const uint32_t start = BarStart(bar);
        MissionDrums(drums, bar, section);

        // Bass: driving eighths on the root, the octave on the off-beats of the
        // second half; held in the breakdown.
        if (section == 3)
            bass.Note(start, 0, chord.bass, 96, BAR - SIXTEENTH);
        else
            for (int step = 0; step < 8; ++step)
            {
                // Steps 5 and 7, the off-beats of the second half, jump up an octave. Each note is
                // 30 ticks shorter than an eighth so they stay separate.
                const int key = step >= 4 && step % 2 == 1 ? chord.bass + 12 : chord.bass;
                bass.Note(start + static_cast<uint32_t>(step) * EIGHTH, 0, key,
                          Humanise(random, step % 2 == 0 ? 104 : 88, 4), EIGHTH - 30);
            }

        // Guitar: power chords (root, fifth, octave) in a syncopated chug.
        if (section == 1 || section == 2 || section == 4)
        {
            // Each row is (offset, length): three sixteenths, three sixteenths and two sixteenths
            // across the first two beats, two eighths on beat three and nearly a quarter on beat
            // four.
            const uint32_t hits[][2] = {
                {0, 3 * SIXTEENTH}, {3 * SIXTEENTH, 3 * SIXTEENTH}, {6 * SIXTEENTH, 2 * SIXTEENTH},
                {BEAT * 2, EIGHTH}, {BEAT * 2 + EIGHTH, EIGHTH},    {BEAT * 3, BEAT - 20}};
            for (const auto& hit : hits)
                for (int interval : {0, 7, 12})
                    guitar.Note(start + hit[0], 1, chord.bass + 12 + interval, Humanise(random, 96, 6), hit[1] - 10);
        }

        // Strings: the chord held under the lead and the last verse.
        if (section == 2 || section == 3 || section == 4)
            for (int tone : chord.tones)
                strings.Note(start, 3, tone + 12, section == 3 ? 70 : 58, BAR - 10);

        // Lead: a line drawn from the chord and the scale, eighths and
        // quarters, resting in the last beat of every second bar.
        if (section == 2 || section == 4)
        {
            uint32_t position = 0;
            // On odd bars the line ends after three beats, leaving the fourth beat as a rest.
            const uint32_t end = bar % 2 == 1 ? 3 * BEAT : BAR;
            while (position < end)
            {
                const bool strong = position % BEAT == 0;
                // A quarter note can only start on a beat, 40% of the time. Because of the
                // short-circuit, NextFloat is drawn only on strong positions, and this affects
                // every later random value.
                const uint32_t length = strong && random.NextFloat() < 0.4f ? BEAT : EIGHTH;
                melodyKey = NextMelodyNote(melodyKey, chord, scale, strong, random.NextU32());
                lead.Note(start + position, 2, melodyKey, Humanise(random, strong ? 100 : 86, 6),
                          std::min(length, end - position) - 15);
                position += length;
            }
        }

        // Breakdown arpeggio: sixteenths up and down the chord.
        if (section == 3)
        {
            const int order[] = {0, 1, 2, 1};
            for (int step = 0; step < 16; ++step)
            {
                // Walks up and down the three chord tones in the order 0, 1, 2, 1. The first eight
                // sixteenths sit one octave up and the last eight two octaves up.
                const int tone = chord.tones[static_cast<size_t>(order[step % 4])] + 12 * (1 + step / 8);
                arp.Note(start + static_cast<uint32_t>(step) * SIXTEENTH, 4, tone, Humanise(random, 70, 8),
                         SIXTEENTH - 10);
            }
        }
    }
    tracks.push_back(std::move(drums));
    tracks.push_back(std::move(bass));
    tracks.push_back(std::move(guitar));
    tracks.push_back(std::move(lead));
    tracks.push_back(std::move(strings));
    tracks.push_back(std::move(arp));
    return tracks;
}

bool Composer::WriteAll(const std::string& p_folder)
{
    bool ok = MidiWriter::Write(p_folder + "/Loops_Of_Fury.mid", MissionMusic(), TICKS_PER_BEAT);
    // The second file is written even if the first failed, because Write is called before ok is
    // tested. The result is false if either file failed.
    ok = MidiWriter::Write(p_folder + "/title_screen.mid", TitleMusic(), TICKS_PER_BEAT) && ok;
    return ok;
}
