#include "platform/SoundFontSubset.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <sys/stat.h>

// A part is the whole font's file but for its preset-table list, which is
// made anew: a run of pieces, each either bytes of the font's file or bytes
// held here.
struct SoundFontSubset::Part
{
    struct Piece
    {
        uint64_t m_size = 0;
        // Where the piece starts in the font's file, or in m_bytes when
        // m_isHeld.
        uint64_t m_from = 0;
        bool m_isHeld = false;
    };

    std::string m_path;
    std::vector<uint8_t> m_bytes;
    std::vector<Piece> m_pieces;
    uint64_t m_size = 0;

    void AddHeld(const uint8_t* p_bytes, size_t p_count);
    void AddFromFile(uint64_t p_from, uint64_t p_size);
};

namespace
{
// Frames rendered to silence the last piece's voices: one block of the
// synthesiser's.
constexpr int SILENCING_FRAMES = 64;
// A part's name: this prefix, a number no other part of the run has, a colon
// and the font's path.
constexpr const char* PART_NAME_PREFIX = "zephrane-sound-font-part:";
constexpr size_t RIFF_HEADER_SIZE = 12;
constexpr size_t CHUNK_HEADER_SIZE = 8;

uint32_t ReadLittle(const uint8_t* p_bytes, int p_count)
{
    uint32_t value = 0;
    for (int i = p_count - 1; i >= 0; --i)
        value = (value << 8) | p_bytes[i];
    return value;
}

void PutLittle(std::vector<uint8_t>& p_to, uint32_t p_value, int p_count)
{
    for (int i = 0; i < p_count; ++i)
        p_to.push_back(static_cast<uint8_t>(p_value >> (8 * i)));
}

void PutLittleAt(uint8_t* p_to, uint32_t p_value, int p_count)
{
    for (int i = 0; i < p_count; ++i)
        p_to[i] = static_cast<uint8_t>(p_value >> (8 * i));
}

bool IsId(const uint8_t* p_bytes, const char* p_id)
{
    return std::memcmp(p_bytes, p_id, 4) == 0;
}

// One table of the preset-table list: fixed-size records, the last of them
// the table's terminal record.
struct Table
{
    const char* m_id;
    size_t m_recordSize;
    const uint8_t* m_records = nullptr;
    size_t m_count = 0;

    const uint8_t* Record(size_t p_index) const { return m_records + p_index * m_recordSize; }
    uint32_t Field(size_t p_index, size_t p_offset) const { return ReadLittle(Record(p_index) + p_offset, 2); }
};

// The tables in the order the format lays them out.
enum TableIndex
{
    PRESETS,
    PRESET_BAGS,
    PRESET_MODULATORS,
    PRESET_GENERATORS,
    INSTRUMENTS,
    INSTRUMENT_BAGS,
    INSTRUMENT_MODULATORS,
    INSTRUMENT_GENERATORS,
    SAMPLES,
    TABLE_COUNT
};

// Fields the subset reads and renumbers.
constexpr size_t PRESET_PROGRAM = 20;
constexpr size_t PRESET_BAG = 24;
constexpr size_t INSTRUMENT_BAG = 20;
constexpr size_t BAG_GENERATOR = 0;
constexpr size_t BAG_MODULATOR = 2;
constexpr size_t GENERATOR_OPERATOR = 0;
constexpr size_t GENERATOR_AMOUNT = 2;
// The preset generator that names the zone's instrument.
constexpr uint32_t GENERATOR_INSTRUMENT = 41;
// A channel with no program change, or whose program is missing, plays
// program 0.
constexpr size_t FALLBACK_PROGRAM = 0;

std::array<Table, TABLE_COUNT> EmptyTables()
{
    return {{{"phdr", 38},
             {"pbag", 4},
             {"pmod", 10},
             {"pgen", 4},
             {"inst", 22},
             {"ibag", 4},
             {"imod", 10},
             {"igen", 4},
             {"shdr", 46}}};
}

// Finds every table in a preset-table list's body; false when one is
// missing, cut short or holds no terminal record.
bool ReadTables(const std::vector<uint8_t>& p_body, std::array<Table, TABLE_COUNT>& p_tables)
{
    size_t at = 0;
    while (p_body.size() - at >= CHUNK_HEADER_SIZE)
    {
        const uint8_t* header = p_body.data() + at;
        const size_t size = ReadLittle(header + 4, 4);
        at += CHUNK_HEADER_SIZE;
        if (size > p_body.size() - at)
            return false;
        for (Table& table : p_tables)
        {
            if (IsId(header, table.m_id) && size % table.m_recordSize == 0)
            {
                table.m_records = p_body.data() + at;
                table.m_count = size / table.m_recordSize;
            }
        }
        at += size + (size & 1);
        at = std::min(at, p_body.size());
    }
    return std::all_of(p_tables.begin(), p_tables.end(), [](const Table& p_table) { return p_table.m_count > 0; });
}

// A zone list: bags [p_first, p_end) of p_bags, each naming its generators
// and modulators as the start of a range that runs to the next bag's start.
// True when every bag and range lies inside its table.
bool ZonesInside(const std::array<Table, TABLE_COUNT>& p_tables, int p_bags, uint32_t p_first, uint32_t p_end)
{
    const Table& bags = p_tables[p_bags];
    const Table& modulators = p_tables[p_bags + 1];
    const Table& generators = p_tables[p_bags + 2];
    if (p_first > p_end || p_end >= bags.m_count)
        return false;
    for (uint32_t bag = p_first; bag < p_end; ++bag)
    {
        const uint32_t generator = bags.Field(bag, BAG_GENERATOR);
        const uint32_t generatorEnd = bags.Field(bag + 1, BAG_GENERATOR);
        const uint32_t modulator = bags.Field(bag, BAG_MODULATOR);
        const uint32_t modulatorEnd = bags.Field(bag + 1, BAG_MODULATOR);
        if (generator > generatorEnd || generatorEnd > generators.m_count || modulator > modulatorEnd ||
            modulatorEnd > modulators.m_count)
            return false;
    }
    return true;
}

// The tables being written, with each kept record renumbered.
class TableWriter
{
public:
    explicit TableWriter(const std::array<Table, TABLE_COUNT>& p_tables) : m_tables(p_tables) {}

    // Copies a preset or instrument header, pointing it at the next bag.
    void CopyHeader(int p_headers, size_t p_index, size_t p_bagField)
    {
        const Table& headers = m_tables[p_headers];
        std::vector<uint8_t>& out = m_out[p_headers];
        out.insert(out.end(), headers.Record(p_index), headers.Record(p_index + 1));
        PutLittleAt(out.data() + out.size() - headers.m_recordSize + p_bagField, Count(p_headers + 1), 2);
    }
    // Copies bag p_bag's zone; the caller renumbers its generators after.
    void CopyZone(int p_bags, uint32_t p_bag)
    {
        const Table& bags = m_tables[p_bags];
        PutLittle(m_out[p_bags], Count(p_bags + 2), 2);
        PutLittle(m_out[p_bags], Count(p_bags + 1), 2);
        CopyRecords(p_bags + 1, bags.Field(p_bag, BAG_MODULATOR), bags.Field(p_bag + 1, BAG_MODULATOR));
        CopyRecords(p_bags + 2, bags.Field(p_bag, BAG_GENERATOR), bags.Field(p_bag + 1, BAG_GENERATOR));
    }
    // Ends a header table: its terminal record (the original's, pointing at
    // the terminal bag), the terminal bag and zero terminal records.
    void Terminate(int p_headers, size_t p_bagField)
    {
        const Table& headers = m_tables[p_headers];
        CopyHeader(p_headers, headers.m_count - 1, p_bagField);
        PutLittle(m_out[p_headers + 1], Count(p_headers + 3), 2);
        PutLittle(m_out[p_headers + 1], Count(p_headers + 2), 2);
        m_out[p_headers + 2].resize(m_out[p_headers + 2].size() + m_tables[p_headers + 2].m_recordSize);
        m_out[p_headers + 3].resize(m_out[p_headers + 3].size() + m_tables[p_headers + 3].m_recordSize);
    }
    uint32_t Count(int p_table) const
    {
        return static_cast<uint32_t>(m_out[p_table].size() / m_tables[p_table].m_recordSize);
    }
    std::vector<uint8_t>& Out(int p_table) { return m_out[p_table]; }

    // The list's body: every table as a chunk, in the format's order.
    void Write(std::vector<uint8_t>& p_body) const
    {
        p_body.clear();
        for (int table = 0; table < TABLE_COUNT; ++table)
        {
            const std::vector<uint8_t>& records = m_out[table];
            p_body.insert(p_body.end(), m_tables[table].m_id, m_tables[table].m_id + 4);
            PutLittle(p_body, static_cast<uint32_t>(records.size()), 4);
            p_body.insert(p_body.end(), records.begin(), records.end());
        }
    }

private:
    void CopyRecords(int p_table, uint32_t p_first, uint32_t p_end)
    {
        const Table& table = m_tables[p_table];
        m_out[p_table].insert(m_out[p_table].end(), table.Record(p_first), table.Record(p_end));
    }

    const std::array<Table, TABLE_COUNT>& m_tables;
    std::array<std::vector<uint8_t>, TABLE_COUNT> m_out;
};

// The objects whose parts the loader finds, and the lock that guards the
// list and every object's parts (the synthesiser opens files on the audio
// thread too, when a preset's samples are first played).
struct Subsets
{
    std::mutex m_mutex;
    std::vector<const SoundFontSubset*> m_living;
};

Subsets& LivingSubsets()
{
    static Subsets s_subsets;
    return s_subsets;
}
} // namespace

// A file the loader has open: a part, or a plain font file when m_pPart is
// null.
struct SoundFontSubset::Reader
{
    const Part* m_pPart = nullptr;
    FILE* m_pFile = nullptr;
    uint64_t m_position = 0;
};

void SoundFontSubset::Part::AddHeld(const uint8_t* p_bytes, size_t p_count)
{
    m_pieces.push_back({p_count, m_bytes.size(), true});
    m_bytes.insert(m_bytes.end(), p_bytes, p_bytes + p_count);
    m_size += p_count;
}

void SoundFontSubset::Part::AddFromFile(uint64_t p_from, uint64_t p_size)
{
    m_pieces.push_back({p_size, p_from, false});
    m_size += p_size;
}

SoundFontSubset::SoundFontSubset(std::string p_path)
    : m_path(std::move(p_path)), m_fontId(FLUID_FAILED), m_isWhole(false), m_longSteps(0)
{
    Subsets& subsets = LivingSubsets();
    std::lock_guard<std::mutex> lock(subsets.m_mutex);
    subsets.m_living.push_back(this);
}

SoundFontSubset::~SoundFontSubset()
{
    Subsets& subsets = LivingSubsets();
    std::lock_guard<std::mutex> lock(subsets.m_mutex);
    subsets.m_living.erase(std::find(subsets.m_living.begin(), subsets.m_living.end(), this));
    m_parts.clear();
}

std::string SoundFontSubset::Keep(std::unique_ptr<Part> p_part)
{
    static std::atomic<unsigned long> s_made{0};
    // The font's path ends the name: the synthesiser keeps loaded samples by
    // font name, and no part of another font may find this one's.
    std::string name = PART_NAME_PREFIX + std::to_string(++s_made) + ":" + m_path;
    Subsets& subsets = LivingSubsets();
    std::lock_guard<std::mutex> lock(subsets.m_mutex);
    m_parts[name] = std::move(p_part);
    return name;
}

void SoundFontSubset::Forget(const std::string& p_name)
{
    if (p_name.empty())
        return;
    Subsets& subsets = LivingSubsets();
    std::lock_guard<std::mutex> lock(subsets.m_mutex);
    m_parts.erase(p_name);
}

bool SoundFontSubset::IsWhole() const
{
    return m_isWhole;
}

unsigned long SoundFontSubset::GetLongSteps() const
{
    return m_longSteps;
}

bool SoundFontSubset::MakeTables(const std::vector<uint8_t>& p_tables, const Programs& p_programs,
                                 std::vector<uint8_t>& p_part)
{
    std::array<Table, TABLE_COUNT> tables = EmptyTables();
    if (!ReadTables(p_tables, tables) || tables[PRESETS].m_count < 2 || tables[INSTRUMENTS].m_count < 1)
        return false;
    TableWriter writer(tables);
    // The new number of each instrument a kept preset uses, in order of use.
    std::vector<uint32_t> newInstrument(tables[INSTRUMENTS].m_count - 1, UINT32_MAX);
    std::vector<uint32_t> keptInstruments;
    for (size_t preset = 0; preset + 1 < tables[PRESETS].m_count; ++preset)
    {
        const uint32_t first = tables[PRESETS].Field(preset, PRESET_BAG);
        const uint32_t end = tables[PRESETS].Field(preset + 1, PRESET_BAG);
        if (!ZonesInside(tables, PRESET_BAGS, first, end))
            return false;
        const size_t program = tables[PRESETS].Field(preset, PRESET_PROGRAM);
        if (program >= p_programs.size() || (!p_programs.test(program) && program != FALLBACK_PROGRAM))
            continue;
        writer.CopyHeader(PRESETS, preset, PRESET_BAG);
        for (uint32_t bag = first; bag < end; ++bag)
        {
            const size_t generator = writer.Count(PRESET_GENERATORS);
            writer.CopyZone(PRESET_BAGS, bag);
            for (size_t at = generator; at < writer.Count(PRESET_GENERATORS); ++at)
            {
                uint8_t* record = writer.Out(PRESET_GENERATORS).data() + at * tables[PRESET_GENERATORS].m_recordSize;
                if (ReadLittle(record + GENERATOR_OPERATOR, 2) != GENERATOR_INSTRUMENT)
                    continue;
                const uint32_t instrument = ReadLittle(record + GENERATOR_AMOUNT, 2);
                if (instrument >= newInstrument.size())
                    return false;
                if (newInstrument[instrument] == UINT32_MAX)
                {
                    newInstrument[instrument] = static_cast<uint32_t>(keptInstruments.size());
                    keptInstruments.push_back(instrument);
                }
                PutLittleAt(record + GENERATOR_AMOUNT, newInstrument[instrument], 2);
            }
        }
    }
    writer.Terminate(PRESETS, PRESET_BAG);
    for (uint32_t instrument : keptInstruments)
    {
        const uint32_t first = tables[INSTRUMENTS].Field(instrument, INSTRUMENT_BAG);
        const uint32_t end = tables[INSTRUMENTS].Field(instrument + 1, INSTRUMENT_BAG);
        if (!ZonesInside(tables, INSTRUMENT_BAGS, first, end))
            return false;
        writer.CopyHeader(INSTRUMENTS, instrument, INSTRUMENT_BAG);
        for (uint32_t bag = first; bag < end; ++bag)
            writer.CopyZone(INSTRUMENT_BAGS, bag);
    }
    writer.Terminate(INSTRUMENTS, INSTRUMENT_BAG);
    // Every sample header stays, so the instruments' sample numbers hold.
    writer.Out(SAMPLES).assign(tables[SAMPLES].Record(0), tables[SAMPLES].Record(tables[SAMPLES].m_count));
    writer.Write(p_part);
    return true;
}

std::unique_ptr<SoundFontSubset::Part> SoundFontSubset::MakePart(const Programs& p_programs) const
{
    FILE* file = std::fopen(m_path.c_str(), "rb");
    if (file == nullptr)
        return nullptr;
    struct stat status = {};
    uint8_t header[RIFF_HEADER_SIZE] = {};
    auto part = std::make_unique<Part>();
    part->m_path = m_path;
    bool good = fstat(fileno(file), &status) == 0 && std::fread(header, 1, sizeof(header), file) == sizeof(header) &&
                IsId(header, "RIFF") && IsId(header + 8, "sfbk");
    const uint64_t fileSize = good ? static_cast<uint64_t>(status.st_size) : 0;
    // The chunks the RIFF header counts, as far as the file holds them.
    const uint64_t end = std::min<uint64_t>(fileSize, CHUNK_HEADER_SIZE + uint64_t(ReadLittle(header + 4, 4)));
    uint64_t at = RIFF_HEADER_SIZE;
    bool tablesFound = false;
    part->AddHeld(header, sizeof(header));
    while (good && end >= CHUNK_HEADER_SIZE && at <= end - CHUNK_HEADER_SIZE)
    {
        uint8_t chunk[CHUNK_HEADER_SIZE + 4] = {};
        good = std::fseek(file, static_cast<long>(at), SEEK_SET) == 0 &&
               std::fread(chunk, 1, sizeof(chunk), file) >= CHUNK_HEADER_SIZE;
        const uint64_t size = ReadLittle(chunk + 4, 4);
        good = good && size <= end - at - CHUNK_HEADER_SIZE;
        if (!good)
            break;
        const uint64_t whole = std::min(end - at, CHUNK_HEADER_SIZE + size + (size & 1));
        if (!IsId(chunk, "LIST") || size < 4 || !IsId(chunk + CHUNK_HEADER_SIZE, "pdta"))
        {
            part->AddFromFile(at, whole);
            at += whole;
            continue;
        }
        std::vector<uint8_t> body(size - 4);
        std::vector<uint8_t> made;
        good = !tablesFound && std::fread(body.data(), 1, body.size(), file) == body.size() &&
               MakeTables(body, p_programs, made);
        tablesFound = true;
        std::vector<uint8_t> list = {'L', 'I', 'S', 'T'};
        PutLittle(list, static_cast<uint32_t>(made.size() + 4), 4);
        list.insert(list.end(), {'p', 'd', 't', 'a'});
        list.insert(list.end(), made.begin(), made.end());
        part->AddHeld(list.data(), list.size());
        at += whole;
    }
    std::fclose(file);
    if (!good || !tablesFound || part->m_size > UINT32_MAX)
        return nullptr;
    // The RIFF header counts what the part holds.
    PutLittleAt(part->m_bytes.data() + 4, static_cast<uint32_t>(part->m_size - CHUNK_HEADER_SIZE), 4);
    return part;
}

void SoundFontSubset::Prepare(const Programs& p_programs)
{
    Programs asked = p_programs;
    asked.set(FALLBACK_PROGRAM);
    if (m_isWhole || (m_fontId != FLUID_FAILED && asked == m_loaded) || m_prepared == asked)
        return;
    Forget(m_preparedName);
    ++m_longSteps;
    std::unique_ptr<Part> part = MakePart(asked);
    m_preparedName = part ? Keep(std::move(part)) : std::string();
    m_prepared = asked;
}

bool SoundFontSubset::LoadInto(fluid_synth_t* p_synth, const Programs& p_programs)
{
    if (m_isWhole)
        return true;
    Programs asked = p_programs;
    asked.set(FALLBACK_PROGRAM);
    if (m_fontId != FLUID_FAILED && asked == m_loaded)
        return true;
    Prepare(asked);
    std::string name = m_preparedName;
    m_prepared.reset();
    m_preparedName.clear();
    ++m_longSteps;
    int id = name.empty() ? FLUID_FAILED : fluid_synth_sfload(p_synth, name.c_str(), 1);
    if (id == FLUID_FAILED)
    {
        Forget(name);
        name.clear();
        ++m_longSteps;
        id = fluid_synth_sfload(p_synth, m_path.c_str(), 1);
        if (id == FLUID_FAILED)
            return false;
        m_isWhole = true;
    }
    // The part loaded before goes once the channels have the new presets;
    // the synthesiser reads a font's file only while the font is loaded.
    if (m_fontId != FLUID_FAILED)
        fluid_synth_sfunload(p_synth, m_fontId, 1);
    Forget(m_loadedName);
    m_loadedName = name;
    m_fontId = id;
    m_loaded = asked;
    return true;
}

bool SoundFontSubset::StartPiece(fluid_synth_t* p_synth, const Programs& p_programs)
{
    Reset(p_synth);
    return LoadInto(p_synth, p_programs);
}

void SoundFontSubset::Reset(fluid_synth_t* p_synth)
{
    // The synthesiser frees a font only once no voice holds its samples. A
    // reset alone leaves the voices it cuts off holding them for good, and the
    // unloaded part with them (and a timer thread retrying to free it); voices
    // silenced and rendered once let go. The rendered block is silence, in
    // floating point so that the dither of the music's samples goes on
    // where it was.
    fluid_synth_all_sounds_off(p_synth, -1);
    float silence[2 * SILENCING_FRAMES];
    fluid_synth_write_float(p_synth, SILENCING_FRAMES, silence, 0, 2, silence, 1, 2);
    fluid_synth_system_reset(p_synth);
}

fluid_sfloader_t* SoundFontSubset::NewLoader(fluid_settings_t* p_settings)
{
    fluid_sfloader_t* loader = new_fluid_defsfloader(p_settings);
    if (loader != nullptr)
        fluid_sfloader_set_callbacks(loader, &OpenFile, &ReadFile, &SeekFile, &TellFile, &CloseFile);
    return loader;
}

void* SoundFontSubset::OpenFile(const char* p_name)
{
    auto reader = std::make_unique<Reader>();
    if (std::strncmp(p_name, PART_NAME_PREFIX, std::strlen(PART_NAME_PREFIX)) == 0)
    {
        // Only the loader's own parts are named so; a name no living part
        // has opens nothing. A part stays until the synthesiser has let go
        // of its font, and so outlives every file opened on it.
        Subsets& subsets = LivingSubsets();
        std::lock_guard<std::mutex> lock(subsets.m_mutex);
        for (const SoundFontSubset* subset : subsets.m_living)
        {
            if (auto found = subset->m_parts.find(p_name); found != subset->m_parts.end())
                reader->m_pPart = found->second.get();
        }
        if (reader->m_pPart == nullptr)
            return nullptr;
        p_name = reader->m_pPart->m_path.c_str();
    }
    reader->m_pFile = std::fopen(p_name, "rb");
    return reader->m_pFile != nullptr ? reader.release() : nullptr;
}

int SoundFontSubset::ReadFile(void* p_buffer, fluid_long_long_t p_count, void* p_handle)
{
    auto* reader = static_cast<Reader*>(p_handle);
    auto* to = static_cast<uint8_t*>(p_buffer);
    if (p_count < 0)
        return FLUID_FAILED;
    uint64_t count = static_cast<uint64_t>(p_count);
    if (reader->m_pPart == nullptr)
        return std::fread(to, 1, count, reader->m_pFile) == count ? FLUID_OK : FLUID_FAILED;
    // The pieces the read spans, each from where it is kept.
    uint64_t pieceStart = 0;
    for (const Part::Piece& piece : reader->m_pPart->m_pieces)
    {
        const uint64_t pieceEnd = pieceStart + piece.m_size;
        if (count > 0 && reader->m_position < pieceEnd)
        {
            const uint64_t offset = reader->m_position - pieceStart;
            const uint64_t length = std::min(count, piece.m_size - offset);
            if (piece.m_isHeld)
                std::memcpy(to, reader->m_pPart->m_bytes.data() + piece.m_from + offset, length);
            else if (std::fseek(reader->m_pFile, static_cast<long>(piece.m_from + offset), SEEK_SET) != 0 ||
                     std::fread(to, 1, length, reader->m_pFile) != length)
                return FLUID_FAILED;
            to += length;
            count -= length;
            reader->m_position += length;
        }
        pieceStart = pieceEnd;
    }
    return count == 0 ? FLUID_OK : FLUID_FAILED;
}

int SoundFontSubset::SeekFile(void* p_handle, fluid_long_long_t p_offset, int p_origin)
{
    auto* reader = static_cast<Reader*>(p_handle);
    if (reader->m_pPart == nullptr)
        return std::fseek(reader->m_pFile, static_cast<long>(p_offset), p_origin) == 0 ? FLUID_OK : FLUID_FAILED;
    fluid_long_long_t base = 0;
    if (p_origin == SEEK_CUR)
        base = static_cast<fluid_long_long_t>(reader->m_position);
    else if (p_origin == SEEK_END)
        base = static_cast<fluid_long_long_t>(reader->m_pPart->m_size);
    else if (p_origin != SEEK_SET)
        return FLUID_FAILED;
    const fluid_long_long_t position = base + p_offset;
    if (position < 0 || static_cast<uint64_t>(position) > reader->m_pPart->m_size)
        return FLUID_FAILED;
    reader->m_position = static_cast<uint64_t>(position);
    return FLUID_OK;
}

fluid_long_long_t SoundFontSubset::TellFile(void* p_handle)
{
    auto* reader = static_cast<Reader*>(p_handle);
    if (reader->m_pPart == nullptr)
        return std::ftell(reader->m_pFile);
    return static_cast<fluid_long_long_t>(reader->m_position);
}

int SoundFontSubset::CloseFile(void* p_handle)
{
    auto* reader = static_cast<Reader*>(p_handle);
    std::fclose(reader->m_pFile);
    delete reader;
    return FLUID_OK;
}
