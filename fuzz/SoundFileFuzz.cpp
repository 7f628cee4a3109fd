// Seeds: *.wav
// Options: -max_len=65536
// Sound effects: the walk through a WAV file's chunks that tells a sound
// cut short, then the mixer's own loader, then a play of what loaded.
#include <cstddef>
#include <cstdint>
#include <string>

#include "support/FuzzAudio.h"
#include "support/FuzzFile.h"
#include "platform/AudioDevice.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    AudioDevice* device = &FuzzAudioDevice();
    const std::string path = WriteFuzzFile(p_data, p_size, ".wav");
    AudioDevice::Clip* clip = device->Load(path.c_str());
    if (clip == nullptr)
        return 0;
    device->Play(clip);
    device->Update();
    device->Stop(clip);
    device->Free(clip);
    return 0;
}
