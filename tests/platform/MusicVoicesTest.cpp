#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include <fluidsynth.h>

#include "platform/AudioDevice.h"

// The synthesiser sounds at most AudioDevice::MUSIC_VOICES notes at once. The
// game's music must sound exactly as with the library's default: every piece
// it ships, rendered with the game's limit, gives the same samples as with the
// default's, which it does only while no note has to make way for another.

namespace
{
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int SAMPLE_RATE = 44100;
constexpr int BLOCK_FRAMES = 1024;
// No piece of the game plays longer than this.
constexpr long MAX_FRAMES = SAMPLE_RATE * 600L;

// One synthesiser as the device makes it, playing one file.
class Player
{
public:
    Player(int p_voices, const std::string& p_midi)
    {
        m_pSettings = new_fluid_settings();
        fluid_settings_setnum(m_pSettings, "synth.sample-rate", SAMPLE_RATE);
        fluid_settings_setint(m_pSettings, "synth.dynamic-sample-loading", 1);
        if (p_voices > 0)
            fluid_settings_setint(m_pSettings, "synth.polyphony", p_voices);
        m_pSynth = new_fluid_synth(m_pSettings);
        m_loaded = fluid_synth_sfload(m_pSynth, SOUND_FONT, 1) != FLUID_FAILED;
        m_pPlayer = new_fluid_player(m_pSynth);
        m_loaded = m_loaded && fluid_player_add(m_pPlayer, p_midi.c_str()) == FLUID_OK &&
                   fluid_player_play(m_pPlayer) == FLUID_OK;
    }
    ~Player()
    {
        delete_fluid_player(m_pPlayer);
        delete_fluid_synth(m_pSynth);
        delete_fluid_settings(m_pSettings);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    bool IsLoaded() const { return m_loaded; }
    bool IsPlaying() const { return fluid_player_get_status(m_pPlayer) == FLUID_PLAYER_PLAYING; }
    const std::vector<int16_t>& Render()
    {
        m_block.resize(static_cast<size_t>(BLOCK_FRAMES) * 2);
        fluid_synth_write_s16(m_pSynth, BLOCK_FRAMES, m_block.data(), 0, 2, m_block.data(), 1, 2);
        return m_block;
    }

private:
    fluid_settings_t* m_pSettings = nullptr;
    fluid_synth_t* m_pSynth = nullptr;
    fluid_player_t* m_pPlayer = nullptr;
    bool m_loaded = false;
    std::vector<int16_t> m_block;
};
} // namespace

TEST(MusicVoicesTest, TheGamesMusicSoundsAsWithTheDefaultVoices)
{
    if (!std::filesystem::exists(SOUND_FONT))
        GTEST_SKIP() << "no General MIDI sound font at " << SOUND_FONT;
    std::vector<std::string> pieces;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEP_DATA_DIR) + "/Sound"))
    {
        if (entry.path().extension() == ".mid")
            pieces.push_back(entry.path().string());
    }
    ASSERT_FALSE(pieces.empty());
    for (const std::string& piece : pieces)
    {
        Player limited(AudioDevice::MUSIC_VOICES, piece);
        Player reference(0, piece);
        ASSERT_TRUE(limited.IsLoaded() && reference.IsLoaded()) << piece;
        long frames = 0;
        bool same = true;
        while (same && reference.IsPlaying() && frames < MAX_FRAMES)
        {
            same = limited.Render() == reference.Render();
            frames += BLOCK_FRAMES;
        }
        EXPECT_TRUE(same) << piece << " differs from " << frames - BLOCK_FRAMES << " frames on";
        EXPECT_FALSE(limited.IsPlaying() != reference.IsPlaying()) << piece;
    }
}
