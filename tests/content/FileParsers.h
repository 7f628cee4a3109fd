#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Independent readers for the files the generator writes, so the tests check
// the bytes against the formats rather than against the writers' own code.
// Each reader fills in `error` and returns false at the first fault.

struct ParsedBmp
{
    int width = 0;
    int height = 0; // as stored: negative for top-down files
    int bitsPerPixel = 0;
    uint32_t fileSizeField = 0;
    uint32_t pixelOffset = 0;
    uint32_t imageSizeField = 0;
    uint32_t coloursUsed = 0;
    std::vector<uint32_t> palette;     // 0x00RRGGBB per entry
    std::vector<uint32_t> pixels;      // 0xAARRGGBB, top row first, whatever the stored order
    std::vector<uint8_t> paddingBytes; // every padding byte at the end of the rows
    std::string error;
};

struct ParsedWav
{
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<int16_t> samples; // interleaved
    std::string error;

    double Seconds() const;
};

struct ParsedMidi
{
    struct Note
    {
        uint32_t start;
        uint32_t end;
        int channel;
        int key;
    };
    int format = -1;
    int division = 0;
    int declaredTracks = 0;
    int trackChunks = 0;
    double microsPerBeat = 500000.0; // the first tempo event
    uint32_t lastTick = 0;           // the latest end of track over all tracks
    std::vector<uint32_t> trackEnds;
    std::vector<Note> notes;
    std::vector<int> programChannels;   // channels that received a program change
    std::vector<int> unmatchedNoteOffs; // keys switched off that were not on
    int notesLeftOn = 0;
    std::string error;

    double Seconds() const;
};

std::vector<uint8_t> ReadWholeFile(const std::string& p_path);
bool ParseBmp(const std::vector<uint8_t>& p_bytes, ParsedBmp& p_out);
bool ParseWav(const std::vector<uint8_t>& p_bytes, ParsedWav& p_out);
bool ParseMidi(const std::vector<uint8_t>& p_bytes, ParsedMidi& p_out);
