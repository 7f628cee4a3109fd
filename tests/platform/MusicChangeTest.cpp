#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/AudioDevice.h"

// A change of music never keeps the mixer waiting for the sound font. The
// mixer's thread renders the music under a lock and mixes the effects too,
// with one buffer (23 ms) to fill; making the next piece's part of the font
// and loading it takes tens of milliseconds, so the game's thread does both
// with the lock free and takes it only to hand a player over or take one
// back. Held to account by what happens under the lock, not by how long it
// is held: each hold is told with the font's long steps taken under it
// (however the game's thread takes the lock, a guard or by hand), and
// through changes between every shipped piece, a piece started over, the
// loop's restart and stops, there are none.
namespace
{
int s_holds = 0;
unsigned long s_stepsUnderTheLock = 0;

void CountHold(std::chrono::nanoseconds, unsigned long p_longSteps)
{
    ++s_holds;
    s_stepsUnderTheLock += p_longSteps;
}

std::vector<std::string> ShippedPieces()
{
    std::vector<std::string> pieces;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEP_DATA_DIR) + "/Sound"))
    {
        if (entry.path().extension() == ".mid")
            pieces.push_back(entry.path().string());
    }
    std::sort(pieces.begin(), pieces.end());
    return pieces;
}

TEST(MusicChangeTest, NoPartOfTheFontIsMadeOrLoadedWhileTheMixerWaits)
{
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    AudioDevice device;
    ASSERT_TRUE(device.Open());
    std::vector<AudioDevice::Clip*> clips;
    for (const std::string& piece : ShippedPieces())
    {
        AudioDevice::Clip* clip = device.Load(piece.c_str());
        EXPECT_NE(clip, nullptr) << piece;
        if (clip != nullptr)
            clips.push_back(clip);
    }
    ASSERT_GE(clips.size(), 2u) << "no two pieces of music to change between (sound font or data missing)";

    s_holds = 0;
    s_stepsUnderTheLock = 0;
    AudioDevice::SetMusicLockObserver(&CountHold);
    for (size_t i = 0; i <= clips.size(); ++i)
    {
        AudioDevice::Clip* clip = clips[i % clips.size()];
        EXPECT_TRUE(device.Play(clip));
        device.Update();
    }
    // The same piece again starts over on its player; a looping one that has
    // ended is started again by the next update.
    EXPECT_TRUE(device.Play(clips[0]));
    device.SetLooping(clips[1]);
    EXPECT_TRUE(device.Play(clips[1]));
    device.Update();
    device.Stop(clips[1]);
    EXPECT_TRUE(device.Play(clips[0]));
    device.StopAll();
    AudioDevice::SetMusicLockObserver(nullptr);

    // Two holds a change at the least: taking the last piece's player back
    // and handing the new one over.
    EXPECT_GE(s_holds, 2 * static_cast<int>(clips.size()));
    EXPECT_EQ(s_stepsUnderTheLock, 0u);
    for (AudioDevice::Clip* clip : clips)
        device.Free(clip);
}
} // namespace
