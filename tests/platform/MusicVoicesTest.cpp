#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <fluidsynth.h>

#include "platform/AudioDevice.h"
#include "formats/MidiCheck.h"
#include "platform/SoundFontSubset.h"
#include "platform/SynthSetup.h"

// The game's music must sound exactly as the General MIDI sound font plays it
// with the library's defaults, though the device limits the notes sounding at
// once to AudioDevice::MUSIC_VOICES and gives the synthesiser only the part of
// the font each piece asks for. Every piece it ships, rendered the device's
// way, gives the same samples as rendered the default way. Every synthesiser
// here is made by the device's own set-up, so they differ only in what is
// held to account.

namespace
{
constexpr const char* SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int SAMPLE_RATE = 44100;
constexpr int BLOCK_FRAMES = 1024;
// No piece of the game plays longer than this.
constexpr long MAX_FRAMES = SAMPLE_RATE * 600L;

// One synthesiser made as the device makes it (with p_voices notes at once,
// or the library's default for 0), with the whole font or with the part each
// piece asks for, playing one piece after another as the device does.
class Player
{
public:
    Player(int p_voices, bool p_parts)
    {
        m_pSynth = SynthSetup::NewSynth(SAMPLE_RATE, p_voices, m_pSettings);
        if (m_pSynth == nullptr)
            return;
        if (p_parts)
        {
            m_pParts = std::make_unique<SoundFontSubset>(SOUND_FONT);
            m_loaded = m_pParts->LoadInto(m_pSynth, MidiCheck::Programs());
        }
        else
        {
            m_loaded = fluid_synth_sfload(m_pSynth, SOUND_FONT, 1) != FLUID_FAILED;
        }
    }
    ~Player()
    {
        if (m_pPlayer != nullptr)
            delete_fluid_player(m_pPlayer);
        if (m_pSynth != nullptr)
            delete_fluid_synth(m_pSynth);
        if (m_pSettings != nullptr)
            delete_fluid_settings(m_pSettings);
    }
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // The piece from its start on a reset synthesiser; false when it does
    // not start.
    bool Play(const std::string& p_midi)
    {
        if (m_pSynth == nullptr)
            return false;
        if (m_pPlayer != nullptr)
            delete_fluid_player(m_pPlayer);
        std::ifstream file(p_midi, std::ios::binary);
        const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        MidiCheck::Programs programs;
        MidiCheck::IsPlayable(bytes.data(), bytes.size(), &programs);
        if (m_pParts)
            m_loaded = m_loaded && m_pParts->StartPiece(m_pSynth, programs);
        else
            SoundFontSubset::Reset(m_pSynth);
        m_pPlayer = new_fluid_player(m_pSynth);
        return m_loaded && fluid_player_add(m_pPlayer, p_midi.c_str()) == FLUID_OK &&
               fluid_player_play(m_pPlayer) == FLUID_OK;
    }
    bool IsPlaying() const { return fluid_player_get_status(m_pPlayer) == FLUID_PLAYER_PLAYING; }
    bool IsPartOfTheFont() const { return m_pParts && !m_pParts->IsWhole(); }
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
    // Outlives the synthesiser, which reads from it.
    std::unique_ptr<SoundFontSubset> m_pParts;
    bool m_loaded = false;
    std::vector<int16_t> m_block;
};

std::vector<std::string> ShippedPieces()
{
    std::vector<std::string> pieces;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(ZEP_DATA_DIR) + "/Sound"))
    {
        if (entry.path().extension() == ".mid")
            pieces.push_back(entry.path().string());
    }
    return pieces;
}

// Renders p_piece on both to its end and expects the same samples.
void ExpectSameSamples(Player& p_tried, Player& p_reference, const std::string& p_piece)
{
    ASSERT_TRUE(p_tried.Play(p_piece) && p_reference.Play(p_piece)) << p_piece;
    long frames = 0;
    bool same = true;
    while (same && p_reference.IsPlaying() && frames < MAX_FRAMES)
    {
        same = p_tried.Render() == p_reference.Render();
        frames += BLOCK_FRAMES;
    }
    EXPECT_TRUE(same) << p_piece << " differs from " << frames - BLOCK_FRAMES << " frames on";
    EXPECT_FALSE(p_tried.IsPlaying() != p_reference.IsPlaying()) << p_piece;
}

class MusicVoicesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!std::filesystem::exists(SOUND_FONT))
            GTEST_SKIP() << "no General MIDI sound font at " << SOUND_FONT;
        m_pieces = ShippedPieces();
        ASSERT_FALSE(m_pieces.empty());
    }

    std::vector<std::string> m_pieces;
};
} // namespace

// The game's limit of voices never makes a note of its music give way.
TEST_F(MusicVoicesTest, TheGamesMusicSoundsAsWithTheDefaultVoices)
{
    for (const std::string& piece : m_pieces)
    {
        Player limited(AudioDevice::MUSIC_VOICES, false);
        Player reference(0, false);
        ExpectSameSamples(limited, reference, piece);
    }
}

// The pieces in turn on one synthesiser, as the game plays them, each with
// its part of the font (the first again at the end, its part made anew),
// against the same turn with the whole font.
TEST_F(MusicVoicesTest, TheGamesMusicSoundsAsWithTheWholeFont)
{
    Player parts(AudioDevice::MUSIC_VOICES, true);
    Player whole(AudioDevice::MUSIC_VOICES, false);
    std::vector<std::string> order = m_pieces;
    order.push_back(m_pieces.front());
    for (const std::string& piece : order)
    {
        ExpectSameSamples(parts, whole, piece);
        EXPECT_TRUE(parts.IsPartOfTheFont()) << piece;
    }
}
