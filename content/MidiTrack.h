#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// One track of a Standard MIDI File, built from events at absolute times in
// ticks and encoded with delta times. At equal times note-offs come first
// and meta events before channel events, so a note that ends exactly where
// the next one starts never cuts it off.
class MidiTrack
{
public:
    // Meta events
    void Name(const std::string& p_name);
    void Tempo(uint32_t p_tick, double p_beatsPerMinute);
    void TimeSignature(uint32_t p_tick, int p_numerator, int p_denominatorPower);
    // A text marker (loop points and sections).
    void Marker(uint32_t p_tick, const std::string& p_text);

    // Channel events (channel 0..15; 9 is percussion in General MIDI)
    void Program(uint32_t p_tick, int p_channel, int p_program);
    void Control(uint32_t p_tick, int p_channel, int p_controller, int p_value);
    void Note(uint32_t p_tick, int p_channel, int p_key, int p_velocity, uint32_t p_length);

    // The encoded MTrk chunk, end-of-track included.
    std::vector<uint8_t> Encode() const;
    // The time of the last event.
    uint32_t EndTick() const;

private:
    struct Event
    {
        uint32_t tick;
        int order; // the sort rank at equal ticks
        size_t sequence;
        std::vector<uint8_t> bytes;
    };
    void Add(uint32_t p_tick, int p_order, std::vector<uint8_t> p_bytes);
    void AddMeta(uint32_t p_tick, uint8_t p_type, const std::vector<uint8_t>& p_data);

    std::vector<Event> m_events;
};
