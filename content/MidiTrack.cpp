/*
 * Collects MIDI events for one track at absolute tick times and serialises them as an MTrk chunk.
 * Every public method funnels into Add, which records the tick, a same-tick rank and the insertion
 * index. Encode sorts by those three keys, turns the absolute ticks into variable-length deltas
 * and appends the end-of-track meta event. Events may be added in any order, and Encode can be
 * called repeatedly: it sorts a list of pointers and leaves m_events untouched.
 */
#include "content/MidiTrack.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// The sort ranks of events that share a tick.
constexpr int ORDER_META = 0;
constexpr int ORDER_NOTE_OFF = 1;
constexpr int ORDER_SETUP = 2;
constexpr int ORDER_NOTE_ON = 3;

uint8_t Data7(int p_value)
{
    return static_cast<uint8_t>(std::clamp(p_value, 0, 127));
}

uint8_t Status(int p_kind, int p_channel)
{
    return static_cast<uint8_t>(p_kind | std::clamp(p_channel, 0, 15));
}

// Writes a variable-length quantity: 7-bit groups, most significant first, with the top bit set on
// every byte but the last. For 200 the groups are 0x48 and 0x01, written as 0x81 0x48.
void PutVariable(std::vector<uint8_t>& p_out, uint32_t p_value)
{
    uint8_t groups[5];
    int count = 0;
    do
    {
        groups[count++] = static_cast<uint8_t>(p_value & 0x7F);
        p_value >>= 7;
    } while (p_value != 0 && count < 5);
    while (count > 1)
        p_out.push_back(static_cast<uint8_t>(groups[--count] | 0x80));
    p_out.push_back(groups[0]);
}
} // namespace

void MidiTrack::Add(uint32_t p_tick, int p_order, std::vector<uint8_t> p_bytes)
{
    // The current size is the insertion index. It breaks ties at equal tick and rank, so such
    // events keep the order they were added in.
    m_events.push_back(Event{p_tick, p_order, m_events.size(), std::move(p_bytes)});
}

void MidiTrack::AddMeta(uint32_t p_tick, uint8_t p_type, const std::vector<uint8_t>& p_data)
{
    std::vector<uint8_t> bytes{0xFF, p_type};
    PutVariable(bytes, static_cast<uint32_t>(p_data.size()));
    bytes.insert(bytes.end(), p_data.begin(), p_data.end());
    Add(p_tick, ORDER_META, std::move(bytes));
}

void MidiTrack::Name(const std::string& p_name)
{
    AddMeta(0, 0x03, std::vector<uint8_t>(p_name.begin(), p_name.end()));
}

void MidiTrack::Tempo(uint32_t p_tick, double p_beatsPerMinute)
{
    // Microseconds per beat, in three bytes: 120 beats per minute gives 500000, written 07 A1 20.
    // The floor of 4 keeps the value within 24 bits (15000000) and prevents division by zero.
    const auto micros = static_cast<uint32_t>(std::lround(60000000.0 / std::max(p_beatsPerMinute, 4.0)));
    AddMeta(p_tick, 0x51,
            {static_cast<uint8_t>((micros >> 16) & 0xFF), static_cast<uint8_t>((micros >> 8) & 0xFF),
             static_cast<uint8_t>(micros & 0xFF)});
}

void MidiTrack::TimeSignature(uint32_t p_tick, int p_numerator, int p_denominatorPower)
{
    // The last two bytes are 24 MIDI clocks per metronome click and 8 thirty-second notes per
    // quarter.
    AddMeta(p_tick, 0x58, {Data7(p_numerator), Data7(p_denominatorPower), 24, 8});
}

void MidiTrack::Marker(uint32_t p_tick, const std::string& p_text)
{
    AddMeta(p_tick, 0x06, std::vector<uint8_t>(p_text.begin(), p_text.end()));
}

void MidiTrack::Program(uint32_t p_tick, int p_channel, int p_program)
{
    Add(p_tick, ORDER_SETUP, {Status(0xC0, p_channel), Data7(p_program)});
}

void MidiTrack::Control(uint32_t p_tick, int p_channel, int p_controller, int p_value)
{
    Add(p_tick, ORDER_SETUP, {Status(0xB0, p_channel), Data7(p_controller), Data7(p_value)});
}

void MidiTrack::Note(uint32_t p_tick, int p_channel, int p_key, int p_velocity, uint32_t p_length)
{
    // A zero-length note would put its note-off at the same tick, where the sort places it before
    // the note-on, so such a note is dropped.
    if (p_length == 0)
        return;
    // Velocity is clamped to at least 1, because a note-on with velocity 0 reads as a note-off.
    Add(p_tick, ORDER_NOTE_ON,
        {Status(0x90, p_channel), Data7(p_key), static_cast<uint8_t>(std::clamp(p_velocity, 1, 127))});
    Add(p_tick + p_length, ORDER_NOTE_OFF, {Status(0x80, p_channel), Data7(p_key), 64});
}

uint32_t MidiTrack::EndTick() const
{
    // Note-offs count, so this is the tick where the last note ends; an empty track gives 0.
    uint32_t end = 0;
    for (const Event& event : m_events)
        end = std::max(end, event.tick);
    return end;
}

std::vector<uint8_t> MidiTrack::Encode() const
{
    std::vector<const Event*> sorted;
    sorted.reserve(m_events.size());
    for (const Event& event : m_events)
        sorted.push_back(&event);
    std::sort(sorted.begin(), sorted.end(), [](const Event* p_a, const Event* p_b) {
        if (p_a->tick != p_b->tick)
            return p_a->tick < p_b->tick;
        if (p_a->order != p_b->order)
            return p_a->order < p_b->order;
        return p_a->sequence < p_b->sequence;
    });
    std::vector<uint8_t> body;
    uint32_t now = 0;
    for (const Event* event : sorted)
    {
        // Sorted ticks never decrease, so this subtraction cannot wrap.
        PutVariable(body, event->tick - now);
        now = event->tick;
        body.insert(body.end(), event->bytes.begin(), event->bytes.end());
    }
    PutVariable(body, 0);
    body.insert(body.end(), {0xFF, 0x2F, 0x00});

    std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
    const auto length = static_cast<uint32_t>(body.size());
    chunk.insert(chunk.end(), {static_cast<uint8_t>(length >> 24), static_cast<uint8_t>((length >> 16) & 0xFF),
                               static_cast<uint8_t>((length >> 8) & 0xFF), static_cast<uint8_t>(length & 0xFF)});
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}
