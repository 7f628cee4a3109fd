#pragma once

#include <fluidsynth.h>

// How the sound device makes its music synthesiser, kept in one place so
// that whatever else renders the game's music is made exactly as the device
// makes it, and a setting added here reaches them all. The music test's
// reference is made here too, so it reads the font through the same loader
// as the device (SoundFontSubset's file access under the library's reader):
// it differs only in holding the whole font and the library's default
// number of voices.
class SynthSetup
{
public:
    // Making
    // A synthesiser for p_frequency samples a second that sounds at most
    // p_voices notes at once (the library's default when p_voices is 0 or
    // less), reads the sample data of an instrument when it first plays and
    // reads sound fonts through the loader of SoundFontSubset. p_settings
    // gets the settings it is made with, to be deleted after it. Null, and
    // p_settings null, when the library cannot make them.
    static fluid_synth_t* NewSynth(int p_frequency, int p_voices, fluid_settings_t*& p_settings);
};
