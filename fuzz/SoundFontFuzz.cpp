// Seeds:
// Options: -max_len=8192 -timeout=20 -detect_leaks=0
// (The data folder holds no sound font: the corpus starts from the small
// font kept beside the target's regressions.)
// A sound font in the shared sound-font folder is read by the synthesiser,
// and the device makes parts of it for each piece of music: whatever the
// font holds, a part is made of sound tables or not at all, and the
// synthesiser never reads outside one. The input's first two bytes choose
// the programs asked for; the rest is the font. A note of each program is
// played.
#include <cstddef>
#include <cstdint>
#include <string>

#include <fluidsynth.h>

#include "support/FuzzFile.h"
#include "platform/SoundFontSubset.h"

namespace
{
constexpr size_t CHOICE_BYTES = 2;
constexpr int BLOCK_FRAMES = 256;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    static fluid_synth_t* s_synth = [] {
        fluid_set_log_function(FLUID_ERR, nullptr, nullptr);
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        fluid_settings_t* settings = new_fluid_settings();
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_synth_t* synth = new_fluid_synth(settings);
        fluid_synth_add_sfloader(synth, SoundFontSubset::NewLoader(settings));
        return synth;
    }();
    if (p_size < CHOICE_BYTES)
        return 0;
    const std::string path = WriteFuzzFile(p_data + CHOICE_BYTES, p_size - CHOICE_BYTES, ".sf2");
    SoundFontSubset font(path);
    int16_t block[BLOCK_FRAMES * 2];
    for (size_t choice = 0; choice < CHOICE_BYTES; ++choice)
    {
        const int program = p_data[choice] & 0x7F;
        if (!font.StartPiece(s_synth, SoundFontSubset::Programs().set(program)))
            continue;
        fluid_synth_program_change(s_synth, 0, program);
        fluid_synth_noteon(s_synth, 0, 60, 100);
        fluid_synth_noteon(s_synth, 9, 36, 100);
        fluid_synth_write_s16(s_synth, BLOCK_FRAMES, block, 0, 2, block, 1, 2);
    }
    // The synthesiser lets go of the font before the font goes.
    SoundFontSubset::Reset(s_synth);
    while (fluid_synth_sfcount(s_synth) > 0)
        fluid_synth_sfunload(s_synth, fluid_sfont_get_id(fluid_synth_get_sfont(s_synth, 0)), 1);
    return 0;
}
