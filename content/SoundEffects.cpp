/*
 * Builds each effect by layering voices on a Synth of fixed length and seed, then filtering,
 * normalising and fading its ends, and returns the samples. WriteAll saves them as WAV files.
 * Victory builds two Synths, one per channel, and interleaves them into stereo.
 */
#include "content/SoundEffects.h"

#include "content/Synth.h"
#include "content/WavWriter.h"

#include <cmath>

namespace
{
// Equal-tempered pitch from a MIDI key: key 69 is 440 Hz and each key is a semitone, so key 60 is
// about 261.6 Hz and key 36 about 65.4 Hz.
float NoteHz(int p_midiKey)
{
    return 440.0f * std::pow(2.0f, static_cast<float>(p_midiKey - 69) / 12.0f);
}
} // namespace

std::vector<float> SoundEffects::Shot()
{
    Synth synth(EFFECT_RATE, 0.3f, 101);
    // A sharp crack of bright noise, the body of the shot in a falling
    // thump, and a short dull tail.
    synth.AddNoise(0.0f, Filter::Kind::BAND_PASS, 4200.0f, 1400.0f, 0.8f, 1.6f,
                   Envelope({{0.0f, 0.0f}, {0.002f, 1.0f}, {0.03f, 0.35f}, {0.12f, 0.0f}}));
    synth.AddTone(0.0f, Synth::Wave::SINE, 190.0f, 55.0f, 0.9f,
                  Envelope({{0.0f, 0.0f}, {0.003f, 1.0f}, {0.08f, 0.3f}, {0.16f, 0.0f}}));
    synth.AddTone(0.0f, Synth::Wave::SQUARE, 900.0f, 260.0f, 0.15f,
                  Envelope({{0.0f, 0.0f}, {0.001f, 1.0f}, {0.025f, 0.0f}}));
    synth.AddNoise(0.01f, Filter::Kind::LOW_PASS, 1800.0f, 300.0f, 0.7f, 0.6f,
                   Envelope({{0.0f, 0.0f}, {0.01f, 0.6f}, {0.25f, 0.0f}}));
    // Normalise comes after every layer is added and before FadeEdges, so the fades act on the
    // final level.
    synth.Normalise(0.85f);
    synth.FadeEdges(0.0005f, 0.02f);
    return synth.Samples();
}

std::vector<float> SoundEffects::Explosion()
{
    Synth synth(EFFECT_RATE, 1.25f, 202);
    // The blast: a wide noise burst whose brightness falls away.
    synth.AddNoise(0.0f, Filter::Kind::LOW_PASS, 5200.0f, 180.0f, 0.9f, 1.6f,
                   Envelope({{0.0f, 0.0f}, {0.004f, 1.0f}, {0.12f, 0.5f}, {0.5f, 0.15f}, {1.2f, 0.0f}}));
    // The rumble underneath, longer than the blast.
    synth.AddRumble(0.0f, 0.3f, Envelope({{0.0f, 0.0f}, {0.03f, 1.0f}, {0.35f, 0.6f}, {0.8f, 0.25f}, {1.22f, 0.0f}}));
    synth.AddTone(0.0f, Synth::Wave::SINE, 70.0f, 28.0f, 0.7f,
                  Envelope({{0.0f, 0.0f}, {0.01f, 1.0f}, {0.4f, 0.4f}, {1.0f, 0.0f}}));
    synth.AddCrackle(0.05f, 0.9f, 60.0f, 0.35f);
    synth.LowPass(7000.0f);
    synth.Normalise(0.9f);
    synth.FadeEdges(0.001f, 0.08f);
    return synth.Samples();
}

std::vector<float> SoundEffects::Victory()
{
    // A rising arpeggio of C major in a bright brass-like voice, landing on a
    // held chord; the voices sit a little left and right for width.
    const int arpeggio[] = {60, 64, 67, 72, 76};
    // Keys 60, 64, 67 and 72 are C4, E4, G4 and C5; the arpeggio adds E5 at 76.
    const int chord[] = {60, 64, 67, 72};
    Synth left(FANFARE_RATE, 2.1f, 303);
    Synth right(FANFARE_RATE, 2.1f, 304);
    float start = 0.0f;
    for (size_t i = 0; i < std::size(arpeggio); ++i)
    {
        const float hz = NoteHz(arpeggio[i]);
        const Envelope note = Envelope::Adsr(0.01f, 0.08f, 0.6f, 0.12f, 0.1f);
        // pan goes from 0 to 1 over the five notes, so the left gain falls from 0.6 to 0.36 while
        // the right rises from 0.36 to 0.6, and the arpeggio travels left to right.
        const float pan = static_cast<float>(i) / static_cast<float>(std::size(arpeggio) - 1);
        left.AddTone(start, Synth::Wave::SAW, hz, hz, 0.6f * (1.0f - 0.4f * pan), note);
        right.AddTone(start, Synth::Wave::SAW, hz, hz, 0.6f * (0.6f + 0.4f * pan), note);
        left.AddTone(start, Synth::Wave::SQUARE, hz * 2.0f, hz * 2.0f, 0.1f, note);
        right.AddTone(start, Synth::Wave::SQUARE, hz * 2.0f, hz * 2.0f, 0.1f, note);
        // Notes start 0.11 s apart, so after five notes the chord begins at 0.55 s.
        start += 0.11f;
    }
    const Envelope held = Envelope::Adsr(0.03f, 0.3f, 0.55f, 1.1f, 0.4f);
    for (size_t i = 0; i < std::size(chord); ++i)
    {
        const float hz = NoteHz(chord[i]);
        // Only the right channel is detuned, by 1.002 for the first chord note up to 1.008 for the
        // fourth, so the two sides beat slightly against each other.
        const float detune = 1.0f + 0.002f * static_cast<float>(i + 1);
        left.AddTone(start, Synth::Wave::SAW, hz, hz, 0.14f, held, 5.0f, 0.003f);
        right.AddTone(start, Synth::Wave::SAW, hz * detune, hz * detune, 0.14f, held, 5.5f, 0.003f);
    }
    left.AddTone(start, Synth::Wave::TRIANGLE, NoteHz(36), NoteHz(36), 0.35f, held);
    right.AddTone(start, Synth::Wave::TRIANGLE, NoteHz(36), NoteHz(36), 0.35f, held);
    // A timpani-like hit under the landing chord.
    left.AddTone(start, Synth::Wave::SINE, 110.0f, 70.0f, 0.5f, Envelope({{0.0f, 1.0f}, {0.5f, 0.0f}}));
    right.AddTone(start, Synth::Wave::SINE, 110.0f, 70.0f, 0.5f, Envelope({{0.0f, 1.0f}, {0.5f, 0.0f}}));
    Synth* channels[] = {&left, &right};
    // Each channel is filtered and normalised on its own, so both reach the same peak even though
    // their notes are panned differently.
    for (Synth* channel : channels)
    {
        channel->LowPass(4500.0f);
        channel->Echo(0.18f, 0.22f);
        channel->Normalise(0.8f);
        channel->FadeEdges(0.002f, 0.1f);
    }
    std::vector<float> stereo;
    stereo.reserve(left.Samples().size() * 2);
    // Samples interleave left then right; the loop follows left's length, relying on both Synths
    // being built with the same rate and duration.
    for (size_t i = 0; i < left.Samples().size(); ++i)
    {
        stereo.push_back(left.Samples()[i]);
        stereo.push_back(right.Samples()[i]);
    }
    return stereo;
}

std::vector<float> SoundEffects::LaserShot()
{
    Synth synth(EFFECT_RATE, 0.4f, 404);
    // A falling zap: two detuned saws sweeping down fast, a square an octave
    // up for bite, and a fizz of high noise at the start.
    const Envelope zap({{0.0f, 0.0f}, {0.004f, 1.0f}, {0.1f, 0.6f}, {0.36f, 0.0f}});
    synth.AddTone(0.0f, Synth::Wave::SAW, 2400.0f, 160.0f, 0.45f, zap, 38.0f, 0.02f);
    // The second saw starts 60 Hz higher and ends 10 Hz lower than the first, so the two beat
    // against each other as they fall.
    synth.AddTone(0.0f, Synth::Wave::SAW, 2460.0f, 150.0f, 0.35f, zap);
    synth.AddTone(0.0f, Synth::Wave::SQUARE, 4600.0f, 400.0f, 0.12f,
                  Envelope({{0.0f, 0.0f}, {0.002f, 1.0f}, {0.12f, 0.0f}}));
    synth.AddNoise(0.0f, Filter::Kind::HIGH_PASS, 6000.0f, 3000.0f, 0.7f, 0.25f,
                   Envelope({{0.0f, 0.0f}, {0.002f, 1.0f}, {0.05f, 0.0f}}));
    synth.LowPass(6500.0f);
    synth.Echo(0.06f, 0.25f);
    synth.Normalise(0.8f);
    synth.FadeEdges(0.001f, 0.03f);
    return synth.Samples();
}

bool SoundEffects::WriteAll(const std::string& p_folder)
{
    // Each write comes before && ok, so all four files are attempted even after a failure, and the
    // result is false if any failed.
    bool ok = WavWriter::Write(p_folder + "/shoot.wav", Shot(), 1, EFFECT_RATE);
    ok = WavWriter::Write(p_folder + "/explosion.wav", Explosion(), 1, EFFECT_RATE) && ok;
    ok = WavWriter::Write(p_folder + "/victory.wav", Victory(), 2, FANFARE_RATE) && ok;
    ok = WavWriter::Write(p_folder + "/laser_shot.wav", LaserShot(), 1, EFFECT_RATE) && ok;
    return ok;
}
