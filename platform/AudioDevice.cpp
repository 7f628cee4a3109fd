#include "platform/AudioDevice.h"

#include "formats/DataErrors.h"
#include "formats/MidiCheck.h"
#include "formats/PathResolver.h"
#include "platform/SoundFontSubset.h"
#include "platform/SynthSetup.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <fluidsynth.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct AudioDevice::Clip
{
    Mix_Chunk* m_pChunk = nullptr;
    // Music keeps its file, which the synthesiser plays from.
    std::vector<uint8_t> m_midi;
    // The instruments the music asks for.
    MidiCheck::Programs m_programs;
    std::string m_path;
    bool m_isLooping = false;

    bool IsMusic() const { return m_pChunk == nullptr; }
};

namespace
{
AudioDevice::LockObserver s_musicLockObserver = nullptr;

// The lock the mixer's music stream renders under. Every hold the game's
// thread takes, through a standard guard or by hand, is told to the observer
// with the long steps of the watched font taken under it: no way of taking
// the lock on that thread escapes the count. The mixer's thread takes the
// plain mutex (ForMixer), which nobody is told of.
class MusicMutex
{
public:
    // The font whose long steps are counted; null counts none.
    void Watch(const SoundFontSubset* p_font) { m_pFont = p_font; }

    // The game's thread (the standard guards' names)
    void lock();
    void unlock();

    // The mixer's thread, while it renders
    std::mutex& ForMixer() { return m_mutex; }

private:
    unsigned long Steps() const { return m_pFont != nullptr ? m_pFont->GetLongSteps() : 0; }

    std::mutex m_mutex;
    const SoundFontSubset* m_pFont = nullptr;
    // Of the hold under way.
    unsigned long m_steps = 0;
    std::chrono::steady_clock::time_point m_taken;
};

void MusicMutex::lock()
{
    m_mutex.lock();
    m_steps = Steps();
    m_taken = std::chrono::steady_clock::now();
}

void MusicMutex::unlock()
{
    const unsigned long steps = Steps() - m_steps;
    const std::chrono::nanoseconds held = std::chrono::steady_clock::now() - m_taken;
    m_mutex.unlock();
    if (s_musicLockObserver != nullptr)
        s_musicLockObserver(held, steps);
}
}

// The one MIDI synthesiser of the device, with the General MIDI sound font
// found once when the device opens. Each piece has the font's presets for the
// instruments it asks for, and their sample data is read when they are first
// played. The mixer's music stream is
// handed to it: while a piece plays, the stream is what the synthesiser
// renders; otherwise it stays silent.
struct AudioDevice::Synth
{
    Synth() = default;
    ~Synth();
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    // Null when the synthesiser cannot be made or the font does not load.
    static std::unique_ptr<Synth> Create(const std::string& p_soundFont, int p_frequency, int p_channels);
    // The mixer's music stream (on the mixer's thread).
    static void SDLCALL Render(void* p_self, Uint8* p_stream, int p_bytes);

    // The piece from its start, with the instruments it asks for; false when
    // the synthesiser refuses the file.
    bool Start(const std::vector<uint8_t>& p_midi, const MidiCheck::Programs& p_programs);
    void Stop();
    // Until the piece's last event has played.
    bool IsPlaying();
    void SetVolume(int p_mixerVolume);

    fluid_settings_t* m_pSettings = nullptr;
    fluid_synth_t* m_pSynth = nullptr;
    // The piece on the stream and its file; null when none.
    fluid_player_t* m_pPlayer = nullptr;
    const std::vector<uint8_t>* m_pPiece = nullptr;
    // The font; it outlives the synthesiser, which reads it.
    std::unique_ptr<SoundFontSubset> m_pSoundFont;
    int m_channels = 2;
    // Stereo frames for an output of another channel count.
    std::vector<int16_t> m_stereo;
    // Guards the player on the stream: the mixer's thread renders under it.
    // The game's thread holds it only to hand a player over or take it back,
    // never while it makes a part of the font or loads one: with no player
    // on the stream the mixer leaves the synthesiser alone.
    MusicMutex m_mutex;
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
// The synthesiser's gain at full volume (its own default is 0.2).
constexpr float FULL_GAIN = 1.2f;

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

uint32_t LittleEndian32(const unsigned char* p_bytes)
{
    return p_bytes[0] | (p_bytes[1] << 8) | (p_bytes[2] << 16) | (static_cast<uint32_t>(p_bytes[3]) << 24);
}

// What the walk through a WAV file's chunks found. The mixer's loaders set
// aside as much memory as a chunk says it holds before they read a byte, so a
// damaged length (gigabytes in a file of a few hundred bytes) must not reach
// them: only WAV files go to the loader (the game's sound effects are WAVs;
// the mixer's other loaders would trust their lengths the same way), a
// cut-short data chunk is handed over with the length the file holds, and a
// chunk before it that runs past the end is refused.
struct WaveWalk
{
    // Neither a RIFF WAVE file nor the bare WAVE form the loader also reads.
    bool m_notWave = false;
    // A chunk before the samples runs past the end of the file.
    bool m_broken = false;
    // The samples end before their stated length; where that length stands
    // in the file and how many bytes of samples there are.
    bool m_cutShort = false;
    long m_lengthAt = 0;
    uint32_t m_held = 0;
};

WaveWalk WalkWave(FILE* p_file)
{
    WaveWalk walk;
    unsigned char header[12];
    if (std::fseek(p_file, 0, SEEK_END) == 0)
    {
        const long size = std::ftell(p_file);
        std::rewind(p_file);
        const bool whole = size >= 0 && std::fread(header, 1, sizeof header, p_file) == sizeof header;
        long at = 0;
        if (whole && std::memcmp(header, "RIFF", 4) == 0 && std::memcmp(header + 8, "WAVE", 4) == 0)
            at = sizeof header;
        else if (whole && std::memcmp(header, "WAVE", 4) == 0)
            at = 4;
        else
            walk.m_notWave = true;
        if (at != 0 && std::fseek(p_file, at, SEEK_SET) == 0)
        {
            unsigned char chunk[8];
            while (std::fread(chunk, 1, sizeof chunk, p_file) == sizeof chunk)
            {
                const uint32_t length = LittleEndian32(chunk + 4);
                at += sizeof chunk;
                const unsigned long left = static_cast<unsigned long>(size - at);
                if (std::memcmp(chunk, "data", 4) == 0)
                {
                    walk.m_cutShort = length > left;
                    walk.m_lengthAt = at - 4;
                    walk.m_held = static_cast<uint32_t>(std::min<unsigned long>(length, left));
                    break;
                }
                if (length > left)
                {
                    walk.m_broken = true;
                    break;
                }
                // Chunks are padded to an even length.
                const long next = at + static_cast<long>(length) + static_cast<long>(length & 1);
                if (next > size || std::fseek(p_file, next, SEEK_SET) != 0)
                    break;
                at = next;
            }
        }
    }
    std::rewind(p_file);
    return walk;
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
    // Chunks count extra repeats, -1 endless.
    return p_clip->m_isLooping ? -1 : 0;
}

bool IsChannelPlaying(int p_channel, const Mix_Chunk* p_chunk)
{
    return Mix_Playing(p_channel) != 0 && Mix_GetChunk(p_channel) == p_chunk;
}
}

AudioDevice::AudioDevice() : m_isOpen(false), m_mixerVolume(MIXER_MAX_VOLUME), m_pMusicClip(nullptr)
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
    // The mixer's own MIDI support goes unused: the device drives its own
    // synthesiser (below).
    if (Mix_OpenAudio(SAMPLE_RATE, MIX_DEFAULT_FORMAT, OUTPUT_CHANNELS, BUFFER_FRAMES) != 0)
    {
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(MIXER_CHANNELS);
    // Without a sound font (or in an output format it cannot render) there
    // is no synthesiser, and music does not load.
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    const std::string soundFont = FindSoundFont();
    if (!soundFont.empty() && Mix_QuerySpec(&frequency, &format, &channels) != 0 && format == AUDIO_S16SYS)
        m_pSynth = Synth::Create(soundFont, frequency, channels);
    if (m_pSynth)
        Mix_HookMusic(&Synth::Render, m_pSynth.get());
    m_isOpen = true;
    // A volume chosen while the device was closed still counts.
    Mix_Volume(-1, m_mixerVolume);
    Mix_VolumeMusic(m_mixerVolume);
    if (m_pSynth)
        m_pSynth->SetVolume(m_mixerVolume);
    return true;
}

void AudioDevice::Close()
{
    if (!m_isOpen)
        return;
    StopAll();
    Mix_HookMusic(nullptr, nullptr);
    m_pSynth.reset();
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
        if (!MidiCheck::IsPlayable(clip->m_midi.data(), clip->m_midi.size(), &clip->m_programs))
        {
            delete clip;
            DataErrors::Report(p_path, "a MIDI file that cannot be played (damaged or cut short)");
            return nullptr;
        }
        if (!m_pSynth)
        {
            delete clip;
            DataErrors::Report(p_path, "not playable music: no General MIDI sound font");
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
    const WaveWalk walk = WalkWave(file);
    if (walk.m_notWave)
    {
        std::fclose(file);
        DataErrors::Report(p_path, "not a playable sound: not a WAV file");
        return nullptr;
    }
    if (walk.m_broken)
    {
        std::fclose(file);
        DataErrors::Report(p_path, "not a playable sound: a chunk before its samples runs past the end of the file");
        return nullptr;
    }
    // A file cut short in its samples goes to the loader from memory, its
    // data chunk's length set to the samples it holds.
    std::vector<uint8_t> patched;
    if (walk.m_cutShort)
    {
        patched = ReadAll(file);
        std::fclose(file);
        file = nullptr;
        if (patched.size() < static_cast<size_t>(walk.m_lengthAt) + 4 || patched.size() > INT_MAX)
        {
            DataErrors::Report(p_path, "cannot be read: it changed while it was read");
            return nullptr;
        }
        for (int i = 0; i < 4; ++i)
            patched[walk.m_lengthAt + i] = static_cast<uint8_t>(walk.m_held >> (8 * i));
    }
    SDL_RWops* source = file != nullptr ? SDL_RWFromFP(file, SDL_TRUE)
                                        : SDL_RWFromConstMem(patched.data(), static_cast<int>(patched.size()));
    if (source == nullptr)
    {
        if (file != nullptr)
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
    if (walk.m_cutShort)
        DataErrors::Report(p_path,
                           "a sound cut short: its samples end before their stated length; what is there plays");
    // The loader converts into a buffer sized for the worst case of its
    // resampling, several times the sound; only the converted samples stay.
    if (chunk->allocated != 0 && chunk->alen > 0)
    {
        if (auto* exact = static_cast<Uint8*>(SDL_realloc(chunk->abuf, chunk->alen)); exact != nullptr)
            chunk->abuf = exact;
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
        // A new piece replaces the one on the stream.
        if (!m_pSynth || !m_pSynth->Start(p_clip->m_midi, p_clip->m_programs))
        {
            m_pMusicClip = nullptr;
            DataErrors::Report(p_clip->m_path, "not playable music: the synthesiser refused it");
            return false;
        }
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
        if (p_clip == m_pMusicClip)
        {
            m_pSynth->Stop();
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
    if (m_pSynth)
        m_pSynth->Stop();
    m_pMusicClip = nullptr;
}

void AudioDevice::Update()
{
    if (!m_isOpen || m_pMusicClip == nullptr || m_pSynth->IsPlaying())
        return;
    // A piece always plays once and looping music is started again here,
    // never left to loop by itself: a synthesiser stuck on a file would then
    // hold the stream forever.
    if (m_pMusicClip->m_isLooping && m_pSynth->Start(m_pMusicClip->m_midi, m_pMusicClip->m_programs))
        return;
    m_pSynth->Stop();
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
    if (m_pSynth)
        m_pSynth->SetVolume(m_mixerVolume);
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

void AudioDevice::SetMusicLockObserver(LockObserver p_observer)
{
    s_musicLockObserver = p_observer;
}

bool AudioDevice::IsCurrentMusic(const Clip* p_clip) const
{
    // Looping music between its end and the next Update still counts as playing.
    return p_clip == m_pMusicClip && (m_pSynth->IsPlaying() || p_clip->m_isLooping);
}

AudioDevice::Synth::~Synth()
{
    if (m_pPlayer != nullptr)
        delete_fluid_player(m_pPlayer);
    if (m_pSynth != nullptr)
        delete_fluid_synth(m_pSynth);
    if (m_pSettings != nullptr)
        delete_fluid_settings(m_pSettings);
}

std::unique_ptr<AudioDevice::Synth> AudioDevice::Synth::Create(const std::string& p_soundFont, int p_frequency,
                                                               int p_channels)
{
    auto synth = std::make_unique<Synth>();
    synth->m_channels = p_channels;
    synth->m_pSynth = SynthSetup::NewSynth(p_frequency, MUSIC_VOICES, synth->m_pSettings);
    if (synth->m_pSynth == nullptr)
        return nullptr;
    synth->m_pSoundFont = std::make_unique<SoundFontSubset>(p_soundFont);
    synth->m_mutex.Watch(synth->m_pSoundFont.get());
    // Until a piece asks for more, the instruments of a channel with no
    // program.
    if (!synth->m_pSoundFont->LoadInto(synth->m_pSynth, MidiCheck::Programs()))
        return nullptr;
    return synth;
}

void SDLCALL AudioDevice::Synth::Render(void* p_self, Uint8* p_stream, int p_bytes)
{
    // The mixer hands the stream over silent.
    auto* self = static_cast<Synth*>(p_self);
    std::lock_guard<std::mutex> lock(self->m_mutex.ForMixer());
    if (self->m_pPlayer == nullptr || fluid_player_get_status(self->m_pPlayer) != FLUID_PLAYER_PLAYING ||
        self->m_channels <= 0)
        return;
    const int frames = p_bytes / static_cast<int>(sizeof(int16_t)) / self->m_channels;
    auto* out = reinterpret_cast<int16_t*>(p_stream);
    if (self->m_channels == 2)
    {
        fluid_synth_write_s16(self->m_pSynth, frames, out, 0, 2, out, 1, 2);
        return;
    }
    self->m_stereo.resize(static_cast<size_t>(frames) * 2);
    int16_t* stereo = self->m_stereo.data();
    fluid_synth_write_s16(self->m_pSynth, frames, stereo, 0, 2, stereo, 1, 2);
    for (int frame = 0; frame < frames; ++frame)
    {
        const int left = stereo[frame * 2];
        const int right = stereo[frame * 2 + 1];
        int16_t* to = out + static_cast<ptrdiff_t>(frame) * self->m_channels;
        if (self->m_channels == 1)
        {
            to[0] = static_cast<int16_t>((left + right) / 2);
            continue;
        }
        to[0] = static_cast<int16_t>(left);
        to[1] = static_cast<int16_t>(right);
    }
}

bool AudioDevice::Synth::Start(const std::vector<uint8_t>& p_midi, const MidiCheck::Programs& p_programs)
{
    {
        std::lock_guard<MusicMutex> lock(m_mutex);
        // The same piece again (a loop) starts over on its own player.
        if (m_pPlayer != nullptr && m_pPiece == &p_midi)
        {
            fluid_player_seek(m_pPlayer, 0);
            return fluid_player_play(m_pPlayer) == FLUID_OK;
        }
    }
    // The new piece's part of the font is made while the last piece plays
    // on: it is the long step of a change (tens of milliseconds), longer
    // than the mixer's buffer, and the mixer mixes the effects too.
    m_pSoundFont->Prepare(p_programs);
    Stop();
    // The stream renders nothing now, so the synthesiser is this thread's
    // until the new player is handed over. A new piece starts on a
    // synthesiser as fresh as a new one.
    if (!m_pSoundFont->StartPiece(m_pSynth, p_programs))
        return false;
    fluid_player_t* player = new_fluid_player(m_pSynth);
    if (player != nullptr && fluid_player_add_mem(player, p_midi.data(), p_midi.size()) == FLUID_OK &&
        fluid_player_play(player) == FLUID_OK)
    {
        std::lock_guard<MusicMutex> lock(m_mutex);
        m_pPlayer = player;
        m_pPiece = &p_midi;
        return true;
    }
    if (player != nullptr)
        delete_fluid_player(player);
    return false;
}

void AudioDevice::Synth::Stop()
{
    fluid_player_t* player = nullptr;
    {
        std::lock_guard<MusicMutex> lock(m_mutex);
        player = m_pPlayer;
        m_pPlayer = nullptr;
        m_pPiece = nullptr;
    }
    // Out of the stream's reach now.
    if (player != nullptr)
        delete_fluid_player(player);
}

bool AudioDevice::Synth::IsPlaying()
{
    std::lock_guard<MusicMutex> lock(m_mutex);
    return m_pPlayer != nullptr && fluid_player_get_status(m_pPlayer) == FLUID_PLAYER_PLAYING;
}

void AudioDevice::Synth::SetVolume(int p_mixerVolume)
{
    // Full volume is the gain the mixer gave its own synthesiser.
    fluid_synth_set_gain(m_pSynth, FULL_GAIN * static_cast<float>(p_mixerVolume) / MIXER_MAX_VOLUME);
}
