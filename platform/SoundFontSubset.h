#pragma once

#include <fluidsynth.h>

#include <bitset>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// A General MIDI sound font loaded into the synthesiser only as far as the
// piece of music playing asks for it. The synthesiser keeps every preset,
// instrument and zone of a font it loads, about 2 kB a zone (4 MB for
// Debian's General MIDI font), though a piece plays a handful of instruments,
// and its program changes say which. So the synthesiser is given a font made
// of the presets with those program numbers, in every bank, and of program 0
// in every bank, the instruments they use and every sample header: the same
// records as in the whole font, so every note the piece can select sounds
// exactly as with the whole font (a channel's fallbacks, to bank 0 or to
// program 0, land on kept presets). Only the preset tables are made anew, in
// memory; the synthesiser reads everything else, the sample data included,
// from the font's own file through the loader made here.
//
// Making a part (reading the font's tables and choosing from them) is the
// long step of a change of music, and needs no synthesiser: Prepare does it
// alone, so that a caller whose synthesiser is in use on another thread
// makes the part first and hands the synthesiser over only to load it.
class SoundFontSubset
{
public:
    // The program numbers asked for, one bit each.
    using Programs = std::bitset<128>;

    explicit SoundFontSubset(std::string p_path);
    ~SoundFontSubset();
    SoundFontSubset(const SoundFontSubset&) = delete;
    SoundFontSubset& operator=(const SoundFontSubset&) = delete;

    // Loading
    // The loader that reads the fonts made here (and plain font files); a
    // synthesiser given to LoadInto must have it, added once, and must be
    // deleted before this object.
    static fluid_sfloader_t* NewLoader(fluid_settings_t* p_settings);
    // Makes the part of the font p_programs asks for, for the next LoadInto
    // or StartPiece with those programs; touches no synthesiser. Nothing to
    // do when the synthesiser holds that part already or the whole font.
    void Prepare(const Programs& p_programs);
    // Loads into p_synth the part of the font p_programs asks for (the one
    // prepared, or made now), in place of the part loaded before (the same
    // programs again load nothing). When the font cannot be read as a sound
    // font here, or the synthesiser refuses the part, the whole font is
    // loaded instead, once, and kept. False when not even that loads.
    bool LoadInto(fluid_synth_t* p_synth, const Programs& p_programs);
    // Makes p_synth ready for a new piece that asks for p_programs: Reset,
    // then, as LoadInto, the piece's part of the font in place of the last
    // piece's.
    bool StartPiece(fluid_synth_t* p_synth, const Programs& p_programs);
    // Stops every sound of p_synth and resets it (no instrument, controller
    // or note of the last piece left), so that a font unloaded next is freed
    // at once.
    static void Reset(fluid_synth_t* p_synth);
    // True once the whole font stands in for the parts.
    bool IsWhole() const;
    // How many parts this object has made and fonts it has loaded into a
    // synthesiser so far: the long steps, which a caller that shares the
    // synthesiser with another thread must never take while that thread
    // waits for it.
    unsigned long GetLongSteps() const;

    // Making
    // The body of a font's preset-table list ("pdta") for the presets of
    // p_programs and of program 0, from the whole font's; false when the
    // tables are damaged (a record cut short, a table missing, an index
    // outside its table).
    static bool MakeTables(const std::vector<uint8_t>& p_tables, const Programs& p_programs,
                           std::vector<uint8_t>& p_part);

private:
    // A part: a file the loader reads as a sound font.
    struct Part;
    // A file the loader has open.
    struct Reader;

    // The loader's file reading: parts by their names, other fonts from disk.
    // The loader hands the opening nothing but a name, so the parts of every
    // living object are found by their names through a list of the objects.
    static void* OpenFile(const char* p_name);
    static int ReadFile(void* p_buffer, fluid_long_long_t p_count, void* p_handle);
    static int SeekFile(void* p_handle, fluid_long_long_t p_offset, int p_origin);
    static fluid_long_long_t TellFile(void* p_handle);
    static int CloseFile(void* p_handle);

    // The part for p_programs; null when the font's file cannot be read as a
    // sound font.
    std::unique_ptr<Part> MakePart(const Programs& p_programs) const;
    // Keeps p_part among the parts the loader finds: its name.
    std::string Keep(std::unique_ptr<Part> p_part);
    // Frees the part named p_name; an empty name is none.
    void Forget(const std::string& p_name);

    std::string m_path;
    // The parts made, by the names the loader is given: the one the
    // synthesiser holds and the one prepared next.
    std::map<std::string, std::unique_ptr<Part>> m_parts;
    // The font the synthesiser holds: its id, the programs it was made for,
    // and its part's name (empty for the whole font).
    int m_fontId;
    Programs m_loaded;
    std::string m_loadedName;
    // The programs last prepared, and their part's name (empty when the
    // font could not be split).
    std::optional<Programs> m_prepared;
    std::string m_preparedName;
    bool m_isWhole;
    unsigned long m_longSteps;
};
