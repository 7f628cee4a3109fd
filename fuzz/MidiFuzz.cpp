// Seeds: *.mid
// Options: -max_len=16384 -timeout=20
// Music files reach the synthesizer only through the strict check; what
// passes is played set to loop, with the game's frames keeping it going,
// then stopped: a file that hangs the synthesizer hangs this target.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/FuzzAudio.h"
#include "support/FuzzFile.h"
#include "platform/AudioDevice.h"
#include "formats/MidiCheck.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    AudioDevice* device = &FuzzAudioDevice();
    const bool playable = MidiCheck::IsPlayable(p_data, p_size);
    const std::string path = WriteFuzzFile(p_data, p_size, ".mid");
    AudioDevice::Clip* clip = device->Load(path.c_str());
    // Whatever starts as MIDI loads only when it passed the check.
    if (clip != nullptr && device->IsMusic(clip) && !playable)
        __builtin_trap();
    if (clip == nullptr)
        return 0;
    device->SetLooping(clip);
    device->Play(clip);
    for (int frame = 0; frame < 3; ++frame)
        device->Update();
    device->Stop(clip);
    device->Free(clip);
    return 0;
}
