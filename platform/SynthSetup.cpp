/*
 * Builds a FluidSynth synthesiser from fresh settings (sample rate, sample data loaded on first
 * use, polyphony when asked) and adds SoundFontSubset's loader to it.
 */
#include "platform/SynthSetup.h"

#include "platform/SoundFontSubset.h"

fluid_synth_t* SynthSetup::NewSynth(int p_frequency, int p_voices, fluid_settings_t*& p_settings)
{
    p_settings = new_fluid_settings();
    if (p_settings == nullptr)
        return nullptr;
    fluid_settings_setnum(p_settings, "synth.sample-rate", static_cast<double>(p_frequency));
    fluid_settings_setint(p_settings, "synth.dynamic-sample-loading", 1);
    if (p_voices > 0)
        fluid_settings_setint(p_settings, "synth.polyphony", p_voices);
    fluid_synth_t* synth = new_fluid_synth(p_settings);
    // If the synth cannot be made, the settings are deleted and p_settings reset, so a caller
    // never holds settings without a synth.
    if (synth == nullptr)
    {
        delete_fluid_settings(p_settings);
        p_settings = nullptr;
        return nullptr;
    }
    // Without the parts' loader the parts do not load, and the whole font does.
    if (fluid_sfloader_t* loader = SoundFontSubset::NewLoader(p_settings); loader != nullptr)
        fluid_synth_add_sfloader(synth, loader);
    return synth;
}
