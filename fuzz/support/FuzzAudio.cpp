/*
 * Opens one audio device on first use and returns that same device to every caller.
 */
#include "support/FuzzAudio.h"

#include <cstdlib>

#include "platform/AudioDevice.h"

AudioDevice& FuzzAudioDevice()
{
    static AudioDevice* s_device = [] {
        // The last argument 0 keeps any driver already set.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        auto* device = new AudioDevice;
        device->Open();
        return device;
    }();
    return *s_device;
}
