#pragma once

#include "platform/AudioDevice.h"

// Plays the game's six sounds by number. A sound is loaded from its file the
// first time it is asked for and stays loaded until it is unloaded; every mode
// switch unloads them all, so each mode begins with none. Effects overlap
// everything, themselves included; music has one stream, so a piece that
// starts replaces the one playing. When no audio output can be opened the game
// goes on silently: nothing loads and nothing plays.
class SoundSystem
{
public:
    // The sound table: the number of a sound is its index.
    static constexpr int NUM_SOUNDS = 6;
    static const char* const SOUND_FILES[NUM_SOUNDS];

    SoundSystem();
    virtual ~SoundSystem();
    SoundSystem(const SoundSystem&) = delete;
    SoundSystem& operator=(const SoundSystem&) = delete;

    // Lifetime
    // Opens the audio output; when it cannot, says so in a box and leaves the
    // sound system silent. Answers whether sound is available.
    bool Init();
    // Stops everything, unloads every sound and closes the audio output.
    void Shutdown();

    // Loading
    // False when the sound is already loaded, when its number is not in the
    // table, or when its file cannot be loaded (then no entry is added, and
    // the audio device tells DataErrors which file and why).
    bool Load(int p_number);
    // Stops the sound and releases it; false when it is not loaded.
    bool Unload(int p_number);
    // Unloads in the order of loading.
    void UnloadAll();

    // Playing
    // Loads the sound when needed; false only when it could not be loaded.
    bool Play(int p_number);
    bool Stop(int p_number);
    // The sound repeats without end, including a play under way; false when it
    // is not loaded.
    bool SetLooping(int p_number);
    // Once per frame: keeps looping music going.
    void Update();
    // Attenuation in hundredths of a decibel: 0 full, -10000 silent.
    void SetVolume(long p_volume);
    // The last attenuation set; 0 (full) until one is.
    long GetVolume() const;
    // Objectives call this when completed; it carries no tempo, so nothing
    // audible changes.
    void SetTempoParam();

    // State
    int GetNumEntries() const;
    // The number of the entry at p_index in the order of loading; -1 past the end.
    int GetEntryNumber(int p_index) const;
    bool IsPlaying(int p_number) const;
    bool IsLooping(int p_number) const;
    bool IsAvailable() const;

private:
    // One loaded sound, kept in the order of loading.
    struct SoundEntry
    {
        AudioDevice::Clip* m_pClip;
        int m_number;
        SoundEntry* m_pPrev;
        SoundEntry* m_pNext;
    };

    SoundEntry* FindEntry(int p_number) const;

    AudioDevice* m_pDevice;
    SoundEntry* m_pFirstEntry;
    int m_numEntries;
    long m_volume;
};

extern SoundSystem* g_soundSystem;
