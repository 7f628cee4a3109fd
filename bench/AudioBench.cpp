#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

// A change of music must never hold up the mixer's thread, which mixes the
// effects too and has one buffer (23 ms) to fill: the lock the music stream
// renders under is to be held for no more than a pointer swap while the game
// builds the next piece's part of the sound font. Each iteration changes to
// the next of the shipped pieces; the counters are the time the game's thread
// held that lock per change, on average and at the longest, in microseconds.

namespace
{
std::chrono::nanoseconds s_heldThisChange;

void AddHold(std::chrono::nanoseconds p_held, unsigned long)
{
    s_heldThisChange += p_held;
}

std::vector<std::string> ShippedPieces()
{
    std::vector<std::string> pieces;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEP_DATA_DIR) + "/Sound", error))
    {
        if (entry.path().extension() == ".mid")
            pieces.push_back(entry.path().string());
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

void BM_MusicChangeLockHold(benchmark::State& p_state)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioDevice device;
    std::vector<AudioDevice::Clip*> clips;
    if (device.Open())
    {
        for (const std::string& piece : ShippedPieces())
        {
            if (AudioDevice::Clip* clip = device.Load(piece.c_str()); clip != nullptr)
                clips.push_back(clip);
        }
    }
    if (clips.size() < 2)
    {
        p_state.SkipWithError("no two pieces of music to change between (audio, sound font or data missing)");
        return;
    }
    AudioDevice::SetMusicLockObserver(&AddHold);
    double total = 0;
    double longest = 0;
    size_t next = 0;
    for (auto _ : p_state)
    {
        s_heldThisChange = {};
        device.Play(clips[next]);
        next = (next + 1) % clips.size();
        const double held = std::chrono::duration<double, std::micro>(s_heldThisChange).count();
        total += held;
        longest = std::max(longest, held);
    }
    AudioDevice::SetMusicLockObserver(nullptr);
    p_state.counters["held_us_mean"] = total / static_cast<double>(p_state.iterations());
    p_state.counters["held_us_max"] = longest;
    for (AudioDevice::Clip* clip : clips)
        device.Free(clip);
}
BENCHMARK(BM_MusicChangeLockHold)->Unit(benchmark::kMillisecond)->Iterations(40);
} // namespace
