#pragma once

#include "content/MidiTrack.h"

#include <cstdint>
#include <string>
#include <vector>

// Writes the game's two pieces of music by code, as General MIDI songs:
// the calm, spacey title music of the menus and the driving mission music.
// Both loop: every note ends by the last bar line, and the last bar leads
// back into the first. Any variation is drawn from seeded sequences.
class Composer
{
public:
    // Timing: 4/4 throughout.
    static constexpr int TICKS_PER_BEAT = 480;
    static constexpr int BEATS_PER_BAR = 4;
    static constexpr uint32_t BAR = TICKS_PER_BEAT * BEATS_PER_BAR;

    // The songs, as tracks (the first is the conductor track).
    static std::vector<MidiTrack> TitleMusic();
    static std::vector<MidiTrack> MissionMusic();

    // Writes both into the folder (which must exist); false when a file
    // cannot be written.
    static bool WriteAll(const std::string& p_folder);

    // Tempi and lengths, so the loop points are known.
    static constexpr double TITLE_TEMPO = 72.0;
    static constexpr int TITLE_BARS = 24;
    static constexpr double MISSION_TEMPO = 140.0;
    static constexpr int MISSION_BARS = 36;

private:
    struct Chord
    {
        int bass;               // the root, low
        std::vector<int> tones; // the voicing, lowest first
    };

    // Building blocks: the tempo track, and a track set up for one instrument.
    static MidiTrack Conductor(const std::string& p_name, double p_tempo, int p_bars);
    static MidiTrack Voice(const std::string& p_name, int p_channel, int p_program, int p_volume, int p_pan,
                           int p_reverb, int p_chorus);
    // The title's four chords and the mission's four, one per slot.
    static std::vector<Chord> TitleChords();
    static std::vector<Chord> MissionChords();
    // A melody note for a beat: chord tones on strong beats, scale steps
    // between, moving from p_previous by small intervals.
    static int NextMelodyNote(int p_previous, const Chord& p_chord, const std::vector<int>& p_scale, bool p_strong,
                              uint32_t p_choice);
    // One bar of the mission's drum kit for its section (0 intro .. 4 reprise).
    static void MissionDrums(MidiTrack& p_track, int p_bar, int p_section);
};
