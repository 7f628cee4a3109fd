#pragma once

#include <chrono>
#include <memory>

// The audio output the sound system plays through: one mixer with many effect
// channels and one music stream. WAV effects become mixer chunks that play on
// any free channel, so shots and explosions overlap each other and the music;
// MIDI files become the music, rendered by one synthesiser with a General MIDI
// soundfont loaded once when the device opens. A new piece of music replaces
// the one playing (there is only one stream).
//
// Volumes arrive as attenuations in hundredths of a decibel (0 full, -10000
// silent, as the volume setting stores them) and are turned into the mixer's
// linear 0..128 scale here.
class AudioDevice
{
public:
    // A loaded sound; opaque outside the device.
    struct Clip;

    static constexpr long SILENT_VOLUME = -10000;
    static constexpr int MIXER_MAX_VOLUME = 128;
    // Notes the synthesiser sounds at once. The game's music peaks at 83;
    // half the library's default of 256 keeps a megabyte and a half of voice
    // state out of memory.
    static constexpr int MUSIC_VOICES = 128;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Opening
    // False when no audio output can be opened; the device then stays closed
    // and every other operation does nothing.
    bool Open();
    void Close();
    bool IsOpen() const;

    // Clips
    // Loads a game path (resolved case-insensitively). A file that starts as a
    // Standard MIDI File becomes music, anything else is decoded as an effect.
    // Null when the device is closed or the file is missing or not a sound;
    // a file that does not load is told to DataErrors with its reason.
    Clip* Load(const char* p_path);
    // Stops the clip wherever it plays and frees it; null is ignored.
    void Free(Clip* p_clip);

    // Playback
    // Starts the clip once, or without end when it is set to loop.
    bool Play(Clip* p_clip);
    void Stop(Clip* p_clip);
    void StopAll();
    // The clip repeats without end from now on; a play that is under way is
    // restarted as a looping one so that it does not run out.
    void SetLooping(Clip* p_clip);
    // Called once per frame: starts looping music again when it has ended.
    void Update();
    bool IsPlaying(const Clip* p_clip) const;
    bool IsLooping(const Clip* p_clip) const;
    bool IsMusic(const Clip* p_clip) const;

    // Volume
    void SetVolume(long p_hundredthsOfDecibel);
    // The mixer's linear volume for an attenuation: 10^(dB / 20) of full scale,
    // rounded; 0 and above are full, -10000 and below silent.
    static int ToMixerVolume(long p_hundredthsOfDecibel);

    // Diagnostics
    // Told on the game's thread of each hold of the lock that the mixer's
    // music stream renders under (while it is held, the mixer, which mixes
    // the effects too, waits): how long it lasted, and how many of the sound
    // font's long steps (a part made, a font loaded) were taken under it;
    // null tells nobody. For benchmarks and tests.
    using LockObserver = void (*)(std::chrono::nanoseconds p_held, unsigned long p_longSteps);
    static void SetMusicLockObserver(LockObserver p_observer);

private:
    // The music synthesiser; opaque outside the device.
    struct Synth;

    bool IsCurrentMusic(const Clip* p_clip) const;

    bool m_isOpen;
    int m_mixerVolume;
    // The clip last handed to the music stream; null when none.
    Clip* m_pMusicClip;
    // Null while closed, or when no sound font loads.
    std::unique_ptr<Synth> m_pSynth;
};
