#include "platform/AudioDevice.h"

#include "platform/DataErrors.h"
#include "platform/MidiCheck.h"
#include "platform/PathResolver.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

struct AudioDevice::Clip
{
    Mix_Chunk* m_pChunk = nullptr;
    // Music keeps its file; its synthesiser is built from it when it plays.
    std::vector<uint8_t> m_midi;
    Mix_Music* m_pMusic = nullptr;
    std::string m_path;
    bool m_isLooping = false;

    bool IsMusic() const { return m_pChunk == nullptr; }
};

namespace
{
constexpr int SAMPLE_RATE = 44100;
constexpr int OUTPUT_CHANNELS = 2;
constexpr int BUFFER_FRAMES = 1024;
// Enough voices for a burst of gunfire under explosions; when all are busy
// the oldest effect makes way for the newest.
constexpr int MIXER_CHANNELS = 32;
constexpr const char* SOUNDFONT_FOLDER = "/usr/share/sounds/sf2";
constexpr const char* PREFERRED_SOUNDFONT = "TimGM6mb.sf2";

// Debian's General MIDI soundfont when it is there, else any other one in the
// shared soundfont folder.
std::string FindSoundFont()
{
    std::error_code error;
    std::filesystem::path preferred = std::filesystem::path(SOUNDFONT_FOLDER) / PREFERRED_SOUNDFONT;
    if (std::filesystem::is_regular_file(preferred, error))
        return preferred.string();
    std::string found;
    for (std::filesystem::directory_iterator it(SOUNDFONT_FOLDER, error), end; !error && it != end; it.increment(error))
    {
        if (it->path().extension() == ".sf2" && std::filesystem::exists(it->path(), error))
        {
            std::string candidate = it->path().string();
            if (found.empty() || candidate < found)
                found = candidate;
        }
    }
    return found;
}

bool StartsAsMidi(FILE* p_file)
{
    char magic[4] = {};
    bool isMidi =
        std::fread(magic, 1, sizeof(magic), p_file) == sizeof(magic) && std::memcmp(magic, "MThd", sizeof(magic)) == 0;
    std::rewind(p_file);
    return isMidi;
}

// The mixer's sound loader leaks its source when a file ends before the
// 12-byte header every format it plays begins with, so such a file never
// reaches it.
constexpr long SOUND_HEADER_SIZE = 12;

bool HoldsASoundHeader(FILE* p_file)
{
    char header[SOUND_HEADER_SIZE];
    const bool whole = std::fread(header, 1, sizeof(header), p_file) == sizeof(header);
    std::rewind(p_file);
    return whole;
}

std::vector<uint8_t> ReadAll(FILE* p_file)
{
    std::vector<uint8_t> bytes;
    uint8_t block[4096];
    size_t got = 0;
    while ((got = std::fread(block, 1, sizeof(block), p_file)) > 0)
        bytes.insert(bytes.end(), block, block + got);
    return bytes;
}

int LoopCount(const AudioDevice::Clip* p_clip)
{
    // Music always plays once: looping music is started again by Update, never
    // left to the mixer's endless loop (a synthesizer stuck on a file would
    // then hold the mixer forever). Chunks count extra repeats, -1 endless.
    if (p_clip->IsMusic())
        return 1;
    return p_clip->m_isLooping ? -1 : 0;
}

bool IsChannelPlaying(int p_channel, const Mix_Chunk* p_chunk)
{
    return Mix_Playing(p_channel) != 0 && Mix_GetChunk(p_channel) == p_chunk;
}
}

AudioDevice::AudioDevice()
    : m_isOpen(false), m_mixerVolume(MIXER_MAX_VOLUME), m_pMusicClip(nullptr), m_pSynthClip(nullptr)
{
}

AudioDevice::~AudioDevice()
{
    Close();
}

bool AudioDevice::Open()
{
    if (m_isOpen)
        return true;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // MIDI support is optional: without it music files simply fail to load.
    Mix_Init(MIX_INIT_MID);
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, BUFFER_FRAMES) != 0)
    {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(MIXER_CHANNELS);
    std::string soundFont = FindSoundFont();
    if (!soundFont.empty())
        Mix_SetSoundFonts(soundFont.c_str());
    m_isOpen = true;
    // A volume chosen while the device was closed still counts.
    Mix_Volume(-1, m_mixerVolume);
    Mix_VolumeMusic(m_mixerVolume);
    return true;
}

void AudioDevice::Close()
{
    if (!m_isOpen)
        return;
    StopAll();
    FreeSynth();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_isOpen = false;
}

bool AudioDevice::IsOpen() const
{
    return m_isOpen;
}

AudioDevice::Clip* AudioDevice::Load(const char* p_path)
{
    if (!m_isOpen || p_path == nullptr)
        return nullptr;
    errno = 0;
    FILE* file = PathResolver::Open(p_path, "rb");
    if (file == nullptr)
    {
        DataErrors::Report(p_path, DataErrors::SystemReason(errno));
        return nullptr;
    }
    if (StartsAsMidi(file))
    {
        Clip* clip = new Clip;
        clip->m_midi = ReadAll(file);
        clip->m_path = p_path;
        std::fclose(file);
        if (!MidiCheck::IsPlayable(clip->m_midi.data(), clip->m_midi.size()))
        {
            delete clip;
            DataErrors::Report(p_path, "a MIDI file that cannot be played (damaged or cut short)");
            return nullptr;
        }
        return clip;
    }
    if (!HoldsASoundHeader(file))
    {
        std::fclose(file);
        DataErrors::Report(p_path, "not a playable sound: the file ends before its first 12 bytes");
        return nullptr;
    }
    SDL_RWops* source = SDL_RWFromFP(file, SDL_TRUE);
    if (source == nullptr)
    {
        std::fclose(file);
        DataErrors::Report(p_path, std::string("cannot be read: ") + SDL_GetError());
        return nullptr;
    }
    // The loader closes the source whether or not it succeeds.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(source, 1);
    if (chunk == nullptr)
    {
        DataErrors::Report(p_path, std::string("not a playable sound: ") + Mix_GetError());
        return nullptr;
    }
    Clip* clip = new Clip;
    clip->m_pChunk = chunk;
    return clip;
}

void AudioDevice::Free(Clip* p_clip)
{
    if (p_clip == nullptr)
        return;
    Stop(p_clip);
    if (p_clip == m_pMusicClip)
        m_pMusicClip = nullptr;
    if (p_clip == m_pSynthClip)
        FreeSynth();
    if (p_clip->m_pChunk != nullptr)
        Mix_FreeChunk(p_clip->m_pChunk);
    delete p_clip;
}

bool AudioDevice::Play(Clip* p_clip)
{
    if (!m_isOpen || p_clip == nullptr)
        return false;
    if (p_clip->IsMusic())
    {
        if (!BuildSynth(p_clip) || Mix_PlayMusic(p_clip->m_pMusic, LoopCount(p_clip)) != 0)
            return false;
        m_pMusicClip = p_clip;
        return true;
    }
    if (Mix_PlayChannel(-1, p_clip->m_pChunk, LoopCount(p_clip)) >= 0)
        return true;
    int oldest = Mix_GroupOldest(-1);
    return oldest >= 0 && Mix_PlayChannel(oldest, p_clip->m_pChunk, LoopCount(p_clip)) >= 0;
}

void AudioDevice::Stop(Clip* p_clip)
{
    if (!m_isOpen || p_clip == nullptr)
        return;
    if (p_clip->IsMusic())
    {
        if (IsCurrentMusic(p_clip))
        {
            Mix_HaltMusic();
            m_pMusicClip = nullptr;
        }
        return;
    }
    for (int channel = 0; channel < MIXER_CHANNELS; ++channel)
    {
        if (IsChannelPlaying(channel, p_clip->m_pChunk))
            Mix_HaltChannel(channel);
    }
}

void AudioDevice::StopAll()
{
    if (!m_isOpen)
        return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    m_pMusicClip = nullptr;
}

void AudioDevice::Update()
{
    if (!m_isOpen || m_pMusicClip == nullptr || Mix_PlayingMusic() != 0)
        return;
    if (!m_pMusicClip->m_isLooping || m_pMusicClip->m_pMusic == nullptr ||
        Mix_PlayMusic(m_pMusicClip->m_pMusic, 1) != 0)
        m_pMusicClip = nullptr;
}

void AudioDevice::SetLooping(Clip* p_clip)
{
    if (p_clip == nullptr || p_clip->m_isLooping)
        return;
    p_clip->m_isLooping = true;
    if (!m_isOpen)
        return;
    // Music is started again by Update when it ends. The mixer fixes a
    // chunk's repeat count when its play starts, so a play under way is
    // started again as an endless one.
    if (p_clip->IsMusic())
        return;
    for (int channel = 0; channel < MIXER_CHANNELS; ++channel)
    {
        if (IsChannelPlaying(channel, p_clip->m_pChunk))
            Mix_PlayChannel(channel, p_clip->m_pChunk, -1);
    }
}

bool AudioDevice::IsPlaying(const Clip* p_clip) const
{
    if (!m_isOpen || p_clip == nullptr)
        return false;
    if (p_clip->IsMusic())
        return IsCurrentMusic(p_clip);
    for (int channel = 0; channel < MIXER_CHANNELS; ++channel)
    {
        if (IsChannelPlaying(channel, p_clip->m_pChunk))
            return true;
    }
    return false;
}

bool AudioDevice::IsLooping(const Clip* p_clip) const
{
    return p_clip != nullptr && p_clip->m_isLooping;
}

bool AudioDevice::IsMusic(const Clip* p_clip) const
{
    return p_clip != nullptr && p_clip->IsMusic();
}

void AudioDevice::SetVolume(long p_hundredthsOfDecibel)
{
    m_mixerVolume = ToMixerVolume(p_hundredthsOfDecibel);
    if (!m_isOpen)
        return;
    Mix_Volume(-1, m_mixerVolume);
    Mix_VolumeMusic(m_mixerVolume);
}

int AudioDevice::ToMixerVolume(long p_hundredthsOfDecibel)
{
    if (p_hundredthsOfDecibel >= 0)
        return MIXER_MAX_VOLUME;
    if (p_hundredthsOfDecibel <= SILENT_VOLUME)
        return 0;
    double amplitude = std::pow(10.0, static_cast<double>(p_hundredthsOfDecibel) / 2000.0);
    return static_cast<int>(std::lround(amplitude * MIXER_MAX_VOLUME));
}

bool AudioDevice::IsCurrentMusic(const Clip* p_clip) const
{
    // Looping music between its end and the next Update still counts as playing.
    return p_clip == m_pMusicClip && (Mix_PlayingMusic() != 0 || p_clip->m_isLooping);
}

bool AudioDevice::BuildSynth(Clip* p_clip)
{
    if (p_clip->m_pMusic != nullptr)
        return true;
    // The mixer's synthesiser holds a whole General MIDI sound font per piece
    // of music: only the piece that plays has one, and the last one goes
    // before the next is built, so there is never more than one in memory.
    FreeSynth();
    SDL_RWops* source = p_clip->m_midi.size() <= static_cast<size_t>(INT_MAX)
                            ? SDL_RWFromConstMem(p_clip->m_midi.data(), static_cast<int>(p_clip->m_midi.size()))
                            : nullptr;
    p_clip->m_pMusic = source != nullptr ? Mix_LoadMUSType_RW(source, MUS_MID, 1) : nullptr;
    if (p_clip->m_pMusic == nullptr)
    {
        DataErrors::Report(p_clip->m_path, std::string("not playable music: ") + Mix_GetError());
        return false;
    }
    m_pSynthClip = p_clip;
    return true;
}

void AudioDevice::FreeSynth()
{
    if (m_pSynthClip == nullptr)
        return;
    if (m_pMusicClip == m_pSynthClip)
    {
        Mix_HaltMusic();
        m_pMusicClip = nullptr;
    }
    Mix_FreeMusic(m_pSynthClip->m_pMusic);
    m_pSynthClip->m_pMusic = nullptr;
    m_pSynthClip = nullptr;
}
