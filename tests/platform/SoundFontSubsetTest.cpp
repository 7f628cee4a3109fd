#include <gtest/gtest.h>

#include <fluidsynth.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/SoundFontSubset.h"
#include "support/TempFolder.h"

// What the synthesiser is given of a sound font for a piece: the presets of
// the programs the piece asks for, in every bank, and of program 0. The sound
// of those presets is held to the whole font's by the music tests; here a
// small font shows which presets and instruments a part keeps, and damaged
// fonts show that a part is never made of one.

namespace
{
using Bytes = std::vector<uint8_t>;

Bytes operator+(Bytes p_left, const Bytes& p_right)
{
    p_left.insert(p_left.end(), p_right.begin(), p_right.end());
    return p_left;
}

// p_value in p_count little-endian bytes; past four, zeros.
void Put(Bytes& p_to, uint32_t p_value, int p_count)
{
    for (int i = 0; i < p_count; ++i)
        p_to.push_back(i < 4 ? static_cast<uint8_t>(p_value >> (8 * i)) : 0);
}

void PutName(Bytes& p_to, const char* p_name)
{
    char name[20] = {};
    std::strncpy(name, p_name, sizeof(name) - 1);
    p_to.insert(p_to.end(), name, name + sizeof(name));
}

Bytes Chunk(const char* p_id, const Bytes& p_body)
{
    Bytes chunk(p_id, p_id + 4);
    Put(chunk, static_cast<uint32_t>(p_body.size()), 4);
    chunk.insert(chunk.end(), p_body.begin(), p_body.end());
    if (p_body.size() % 2 != 0)
        chunk.push_back(0);
    return chunk;
}

Bytes List(const char* p_type, const std::vector<Bytes>& p_chunks)
{
    Bytes body(p_type, p_type + 4);
    for (const Bytes& chunk : p_chunks)
        body.insert(body.end(), chunk.begin(), chunk.end());
    return Chunk("LIST", body);
}

struct TinyPreset
{
    const char* m_name;
    uint16_t m_program;
    uint16_t m_bank;
    uint16_t m_instrument;
};

// Presets of one zone each, naming one of three instruments, each of one
// zone playing the font's one sample.
const TinyPreset TINY_PRESETS[] = {
    {"Piano", 0, 0, 0}, {"Five", 5, 0, 1}, {"Kit Five", 5, 128, 1}, {"Nine", 9, 0, 2}, {"Drums", 0, 128, 0},
};
constexpr int TINY_INSTRUMENTS = 3;
constexpr uint32_t SAMPLE_POINTS = 100;
constexpr uint32_t GENERATOR_INSTRUMENT = 41;
constexpr uint32_t GENERATOR_SAMPLE = 53;

// The preset-table list's body of the tiny font.
Bytes TinyTables()
{
    Bytes presets, presetBags, presetGenerators;
    uint16_t bag = 0;
    for (const TinyPreset& preset : TINY_PRESETS)
    {
        PutName(presets, preset.m_name);
        Put(presets, preset.m_program, 2);
        Put(presets, preset.m_bank, 2);
        Put(presets, bag, 2);
        Put(presets, 0, 12);
        Put(presetBags, bag, 2);
        Put(presetBags, 0, 2);
        Put(presetGenerators, GENERATOR_INSTRUMENT, 2);
        Put(presetGenerators, preset.m_instrument, 2);
        ++bag;
    }
    PutName(presets, "EOP");
    Put(presets, 0, 4);
    Put(presets, bag, 2);
    Put(presets, 0, 12);
    Put(presetBags, bag, 2);
    Put(presetBags, 0, 2);
    Put(presetGenerators, 0, 4);

    Bytes instruments, instrumentBags, instrumentGenerators;
    for (uint16_t instrument = 0; instrument < TINY_INSTRUMENTS; ++instrument)
    {
        PutName(instruments, ("Instrument " + std::to_string(instrument)).c_str());
        Put(instruments, instrument, 2);
        Put(instrumentBags, instrument, 2);
        Put(instrumentBags, 0, 2);
        Put(instrumentGenerators, GENERATOR_SAMPLE, 2);
        Put(instrumentGenerators, 0, 2);
    }
    PutName(instruments, "EOI");
    Put(instruments, TINY_INSTRUMENTS, 2);
    Put(instrumentBags, TINY_INSTRUMENTS, 2);
    Put(instrumentBags, 0, 2);
    Put(instrumentGenerators, 0, 4);

    Bytes samples;
    PutName(samples, "Saw");
    for (uint32_t value : {0u, SAMPLE_POINTS, 10u, SAMPLE_POINTS - 10, 22050u})
        Put(samples, value, 4);
    Put(samples, 60, 1);
    Put(samples, 0, 1);
    Put(samples, 0, 2);
    Put(samples, 1, 2);
    PutName(samples, "EOS");
    Put(samples, 0, 26);

    return Bytes{'p', 'd', 't', 'a'} + Chunk("phdr", presets) + Chunk("pbag", presetBags) +
           Chunk("pmod", Bytes(10, 0)) + Chunk("pgen", presetGenerators) + Chunk("inst", instruments) +
           Chunk("ibag", instrumentBags) + Chunk("imod", Bytes(10, 0)) + Chunk("igen", instrumentGenerators) +
           Chunk("shdr", samples);
}

Bytes TinyFont(const Bytes& p_tables)
{
    Bytes version;
    Put(version, 2, 2);
    Put(version, 1, 2);
    Bytes points;
    for (uint32_t point = 0; point < SAMPLE_POINTS + 46; ++point)
        Put(points, point < SAMPLE_POINTS ? point * 300 : 0, 2);
    Bytes body = {'s', 'f', 'b', 'k'};
    for (const Bytes& list :
         {List("INFO", {Chunk("ifil", version), Chunk("isng", Bytes{'E', 'M', 'U', '8', '0', '0', '0', 0}),
                        Chunk("INAM", Bytes{'T', 'i', 'n', 'y', 0, 0})}),
          List("sdta", {Chunk("smpl", points)}), Chunk("LIST", p_tables)})
        body.insert(body.end(), list.begin(), list.end());
    return Chunk("RIFF", body);
}

// The body of a preset-table list, as MakeTables takes it (no list type).
Bytes Body(const Bytes& p_list)
{
    return Bytes(p_list.begin() + 4, p_list.end());
}

// The (bank, program) of every preset a loaded font holds.
std::set<std::pair<int, int>> PresetsOf(fluid_synth_t* p_synth)
{
    std::set<std::pair<int, int>> presets;
    fluid_sfont_t* font = fluid_synth_get_sfont(p_synth, 0);
    if (font == nullptr)
        return presets;
    fluid_sfont_iteration_start(font);
    while (fluid_preset_t* preset = fluid_sfont_iteration_next(font))
        presets.insert({fluid_preset_get_banknum(preset), fluid_preset_get_num(preset)});
    return presets;
}

// A synthesiser with the loader the parts need.
class Synth
{
public:
    Synth()
    {
        m_pSettings = new_fluid_settings();
        fluid_settings_setint(m_pSettings, "synth.dynamic-sample-loading", 1);
        m_pSynth = new_fluid_synth(m_pSettings);
        fluid_synth_add_sfloader(m_pSynth, SoundFontSubset::NewLoader(m_pSettings));
    }
    ~Synth()
    {
        delete_fluid_synth(m_pSynth);
        delete_fluid_settings(m_pSettings);
    }
    Synth(const Synth&) = delete;
    Synth& operator=(const Synth&) = delete;

    operator fluid_synth_t*() const { return m_pSynth; }

private:
    fluid_settings_t* m_pSettings = nullptr;
    fluid_synth_t* m_pSynth = nullptr;
};

int ThreadCount()
{
    int threads = 0;
    for ([[maybe_unused]] const auto& task : std::filesystem::directory_iterator("/proc/self/task"))
        ++threads;
    return threads;
}

class SoundFontSubsetTest : public ::testing::Test
{
protected:
    std::string Write(const Bytes& p_bytes) const
    {
        const std::string path = (m_folder.Path() / "font.sf2").string();
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(p_bytes.data()), static_cast<std::streamsize>(p_bytes.size()));
        return path;
    }

    TempFolder m_folder;
};
} // namespace

TEST_F(SoundFontSubsetTest, KeepsTheAskedProgramsInEveryBankAndProgramZero)
{
    struct Case
    {
        std::vector<int> asked;
        std::set<std::pair<int, int>> kept;
    };
    const Case cases[] = {
        {{}, {{0, 0}, {128, 0}}},
        {{5}, {{0, 0}, {128, 0}, {0, 5}, {128, 5}}},
        {{9, 127}, {{0, 0}, {128, 0}, {0, 9}}},
        {{0, 5, 9}, {{0, 0}, {128, 0}, {0, 5}, {128, 5}, {0, 9}}},
    };
    SoundFontSubset font(Write(TinyFont(TinyTables())));
    Synth synth;
    for (const Case& c : cases)
    {
        SoundFontSubset::Programs asked;
        for (int program : c.asked)
            asked.set(program);
        SCOPED_TRACE(asked.count());
        ASSERT_TRUE(font.LoadInto(synth, asked));
        EXPECT_FALSE(font.IsWhole());
        EXPECT_EQ(PresetsOf(synth), c.kept);
        // The part the synthesiser had before is gone: one font at a time.
        EXPECT_EQ(fluid_synth_sfcount(synth), 1);
    }
}

TEST_F(SoundFontSubsetTest, RenumbersTheInstrumentsAPartKeeps)
{
    Bytes part;
    ASSERT_TRUE(SoundFontSubset::MakeTables(Body(TinyTables()), SoundFontSubset::Programs().set(9), part));
    // Piano and Drums share instrument 0, Nine has instrument 2: the part
    // holds two instruments (and the terminal record), Nine's now number 1.
    const auto find = [&part](const char* p_id) {
        return std::search(part.begin(), part.end(), p_id, p_id + 4) - part.begin();
    };
    const size_t instruments = find("inst");
    EXPECT_EQ(part[instruments + 4], 3 * 22);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(&part[instruments + 8 + 22])), "Instrument 2");
    const size_t generators = find("pgen");
    std::vector<int> named;
    for (size_t at = generators + 8; at + 4 <= generators + 8 + part[generators + 4]; at += 4)
        named.push_back(part[at] == GENERATOR_INSTRUMENT ? part[at + 2] : -1);
    EXPECT_EQ(named, (std::vector<int>{0, 1, 0, -1}));
}

// A part is never made of damaged tables: each of these would make it read
// outside a table.
TEST_F(SoundFontSubsetTest, RefusesDamagedTables)
{
    const Bytes good = Body(TinyTables());
    const auto at = [&good](const char* p_id) {
        return static_cast<size_t>(std::search(good.begin(), good.end(), p_id, p_id + 4) - good.begin()) + 8;
    };
    struct Damage
    {
        const char* name;
        size_t offset;
        uint8_t value;
    };
    const Damage damages[] = {
        {"a preset's zones past its bag table", at("phdr") + 38 + 24, 40},
        {"the presets' zones running backwards", at("phdr") + 2 * 38 + 24, 0},
        {"a zone naming an instrument past the table", at("pgen") + 4 + 2, 3},
        {"a preset zone's generators past their table", at("pbag") + 4, 9},
        {"an instrument's zones past its bag table", at("inst") + 22 + 20, 30},
        {"an instrument zone's modulators past their table", at("ibag") + 4 + 2, 4},
    };
    Bytes part;
    for (const Damage& damage : damages)
    {
        SCOPED_TRACE(damage.name);
        Bytes tables = good;
        tables[damage.offset] = damage.value;
        EXPECT_FALSE(SoundFontSubset::MakeTables(tables, SoundFontSubset::Programs().set(5).set(9), part));
    }
    for (size_t size = 0; size < good.size(); ++size)
    {
        const Bytes cut(good.begin(), good.begin() + static_cast<long>(size));
        EXPECT_FALSE(SoundFontSubset::MakeTables(cut, SoundFontSubset::Programs().set(5), part)) << size;
    }
    // A table of records cut short.
    Bytes odd = good;
    odd[at("shdr") - 4] = 45;
    EXPECT_FALSE(SoundFontSubset::MakeTables(odd, SoundFontSubset::Programs(), part));
}

// A font this cannot make parts of is loaded whole, as the synthesiser reads
// it; one the synthesiser cannot read either loads nothing.
TEST_F(SoundFontSubsetTest, FallsBackToTheWholeFontOrToNothing)
{
    struct Case
    {
        const char* name;
        Bytes file;
        bool loads;
    };
    Bytes noTables = TinyFont(TinyTables());
    noTables.resize(noTables.size() - TinyTables().size() - 8);
    const Case cases[] = {
        {"no file at all", {}, false},
        {"not a sound font", Bytes(64, 'x'), false},
        {"a font cut before its tables", noTables, false},
        {"a zone naming an instrument past the table",
         [] {
             Bytes tables = TinyTables();
             const char* id = "pgen";
             const size_t at =
                 static_cast<size_t>(std::search(tables.begin(), tables.end(), id, id + 4) - tables.begin());
             tables[at + 8 + 4 + 2] = 7;
             return TinyFont(tables);
         }(),
         false},
        // The synthesiser reads the first and never looks at the second.
        {"a second list of preset tables",
         [] {
             Bytes file = TinyFont(TinyTables());
             const Bytes second = Chunk("LIST", TinyTables());
             file.insert(file.end(), second.begin(), second.end());
             const uint32_t size = static_cast<uint32_t>(file.size() - 8);
             std::memcpy(&file[4], &size, 4);
             return file;
         }(),
         true},
        {"a font cut inside its sample data",
         [] {
             Bytes file = TinyFont(TinyTables());
             file.resize(120);
             return file;
         }(),
         false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        SoundFontSubset font(c.file.empty() ? (m_folder.Path() / "missing.sf2").string() : Write(c.file));
        Synth synth;
        EXPECT_EQ(font.LoadInto(synth, SoundFontSubset::Programs().set(5)), c.loads);
        EXPECT_EQ(font.IsWhole(), c.loads);
        EXPECT_EQ(fluid_synth_sfcount(synth), c.loads ? 1 : 0);
    }
}

// A piece that sounded notes, followed by one that asks for other
// instruments: the last piece's part goes at once. One whose voices still held
// its samples would stay, with a thread of the synthesiser's retrying to free
// it, at every change of music.
TEST_F(SoundFontSubsetTest, APieceChangeLetsGoOfTheLastPiecesPart)
{
    SoundFontSubset font(Write(TinyFont(TinyTables())));
    Synth synth;
    int16_t block[2 * 256];
    // The threads after the first piece has sounded (the synthesiser's own
    // start theirs by then).
    int threads = 0;
    for (int program : {5, 9, 5, 9})
    {
        SCOPED_TRACE(program);
        ASSERT_TRUE(font.StartPiece(synth, SoundFontSubset::Programs().set(program)));
        EXPECT_EQ(fluid_synth_sfcount(synth), 1);
        if (threads != 0)
        {
            EXPECT_EQ(ThreadCount(), threads);
        }
        fluid_synth_program_change(synth, 0, program);
        fluid_synth_noteon(synth, 0, 60, 100);
        fluid_synth_noteon(synth, 9, 36, 100);
        fluid_synth_write_s16(synth, 256, block, 0, 2, block, 1, 2);
        if (threads == 0)
            threads = ThreadCount();
    }
}

// A part made ahead of its load (while the synthesiser is busy elsewhere) is
// the one loaded when the programs match, and is never loaded for others.
TEST_F(SoundFontSubsetTest, APreparedPartIsLoadedOnlyForItsPrograms)
{
    SoundFontSubset font(Write(TinyFont(TinyTables())));
    Synth synth;
    font.Prepare(SoundFontSubset::Programs().set(5));
    ASSERT_TRUE(font.LoadInto(synth, SoundFontSubset::Programs().set(5)));
    EXPECT_EQ(PresetsOf(synth), (std::set<std::pair<int, int>>{{0, 0}, {128, 0}, {0, 5}, {128, 5}}));

    font.Prepare(SoundFontSubset::Programs().set(5).set(9));
    ASSERT_TRUE(font.StartPiece(synth, SoundFontSubset::Programs().set(9)));
    EXPECT_EQ(PresetsOf(synth), (std::set<std::pair<int, int>>{{0, 0}, {128, 0}, {0, 9}}));
    EXPECT_EQ(fluid_synth_sfcount(synth), 1);
}

// The loader finds a part by its whole name among the parts that live: the
// name of one replaced since, or any other name made to look like a part's,
// opens nothing (and reads no memory it names).
TEST_F(SoundFontSubsetTest, TheLoaderOpensOnlyLivingPartsByName)
{
    const std::string path = Write(TinyFont(TinyTables()));
    SoundFontSubset font(path);
    Synth synth;
    ASSERT_TRUE(font.LoadInto(synth, SoundFontSubset::Programs().set(5)));
    const std::string replaced = fluid_sfont_get_name(fluid_synth_get_sfont(synth, 0));
    ASSERT_TRUE(font.LoadInto(synth, SoundFontSubset::Programs().set(9)));
    const std::string living = fluid_sfont_get_name(fluid_synth_get_sfont(synth, 0));
    ASSERT_NE(living, replaced);

    for (const std::string& name :
         {replaced, std::string("zephrane-sound-font-part:7fff0badf00d:") + path,
          std::string("zephrane-sound-font-part:"), std::string("zephrane-sound-font-part:1")})
    {
        SCOPED_TRACE(name);
        EXPECT_EQ(fluid_synth_sfload(synth, name.c_str(), 0), FLUID_FAILED);
    }
    // A second synthesiser may load the living part by its name.
    Synth other;
    EXPECT_NE(fluid_synth_sfload(other, living.c_str(), 0), FLUID_FAILED);
    EXPECT_EQ(fluid_synth_sfcount(synth), 1);
}
