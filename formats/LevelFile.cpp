/*
 * Reads and writes the level byte layout in one fixed order: a tile-set text, the side in 16 bits,
 * side x side tile values in quadtree leaf order, then entity records, the sound byte and enemy
 * records. Read clears the contents, checks the side, takes the whole tile stream in one read and
 * places it through StreamOrder, then reads object records until a count or the file runs out.
 * Write checks every field before it creates the file, then writes the same fields in the same
 * order and commits. Reading and writing share StreamOrder, so both lay out cells the same way.
 */
#include "formats/LevelFile.h"

#include "formats/BinaryFile.h"
#include "formats/DataErrors.h"

#include <algorithm>
#include <cstdlib>

namespace
{
// A block this wide or wider is split into four; narrower ones are leaves.
constexpr int SPLIT_WIDTH = 6;

bool FitsLengthByte(const std::string& p_text)
{
    // Exactly 255 bytes still fits; 256 would need a length of 0 in one byte.
    return p_text.size() <= LevelFile::MAX_STRING;
}

// Copies the record's text at once: the reader's buffer is reused by the next
// string. A text ends at its first NUL byte, as it always has for the game: the
// bytes after it are read past but kept nowhere.
std::string ReadText(BinaryFile& p_file)
{
    // The length byte: a text holds 0 to 255 bytes.
    const uint8_t length = p_file.ReadBool();
    const char* text = p_file.ReadChars(length);
    // All length bytes are consumed even when a NUL comes first, so the next field starts in the
    // right place.
    return std::string(text, std::find(text, text + length, '\0'));
}

// WriteString would cut a long text to keep its length byte true; a level
// must never lose part of a name silently, so long texts are refused earlier.
bool WriteText(BinaryFile& p_file, const std::string& p_text)
{
    // The cast keeps only the low byte: a 300-byte text would claim 44. Write refuses such texts
    // before this runs.
    if (!p_file.WriteBool(static_cast<uint8_t>(p_text.size())))
        return false;
    for (char c : p_text)
    {
        if (!p_file.WriteChar(static_cast<int8_t>(c)))
            return false;
    }
    return true;
}
} // namespace

const char* LevelFile::Describe(ReadResult p_result)
{
    switch (p_result)
    {
    case ReadResult::LOADED:
        // The fallback after the switch also answers empty for a value outside the enum.
        return "";
    case ReadResult::CUT_SHORT:
        return "the file ends inside its entity or enemy records; the records before the cut are kept";
    case ReadResult::NOT_OPENED:
        return "the file cannot be opened";
    case ReadResult::BAD_SIDE:
        return "the level side is not 5, 10, 20, 40, 80 or 160 tiles";
    case ReadResult::SHORT_TILES:
        return "the file ends before the end of its tiles";
    }
    return "";
}

bool LevelFile::IsValidSide(int p_side)
{
    // Sides below 5, above 160 or not a multiple of 5 are refused before the leaf count is
    // checked.
    if (p_side < LEAF_SIDE || p_side > MAX_SIDE || p_side % LEAF_SIDE != 0)
        return false;
    const int leaves = p_side / LEAF_SIDE;
    // Leaves per side must be a power of two: 40 gives 8, and 8 & 7 is 0; 30 gives 6, and 6 & 5 is
    // 4, so it is refused.
    return (leaves & (leaves - 1)) == 0;
}

void LevelFile::OrderBlock(int p_side, int p_x0, int p_y0, int p_x1, int p_y1, std::vector<int>& p_order)
{
    // Blocks split until they are 5 wide. Side 20 splits to 10, then to 5, which is narrower than
    // 6 and becomes a leaf.
    if (p_x1 - p_x0 >= SPLIT_WIDTH)
    {
        const int mx = (p_x0 + p_x1) / 2;
        const int my = (p_y0 + p_y1) / 2;
        // Quadrants go top-left, top-right, bottom-left, bottom-right. Read and write must both
        // use this order.
        OrderBlock(p_side, p_x0, p_y0, mx, my, p_order);
        OrderBlock(p_side, mx, p_y0, p_x1, my, p_order);
        OrderBlock(p_side, p_x0, my, mx, p_y1, p_order);
        OrderBlock(p_side, mx, my, p_x1, p_y1, p_order);
        return;
    }
    // A leaf is emitted row by row. For side 10 the stream starts 0..4, 10..14, and so on, and the
    // first leaf ends at 40..44.
    for (int row = p_y0; row < p_y0 + LEAF_SIDE; ++row)
    {
        for (int column = p_x0; column < p_x0 + LEAF_SIDE; ++column)
            p_order.push_back(column + row * p_side);
    }
}

std::vector<int> LevelFile::StreamOrder(int p_side)
{
    std::vector<int> order;
    if (!IsValidSide(p_side))
        return order;
    order.reserve(static_cast<size_t>(p_side) * static_cast<size_t>(p_side));
    OrderBlock(p_side, 0, 0, p_side, p_side, order);
    return order;
}

std::string LevelFile::EnemyDigits(int p_number)
{
    std::string text = std::to_string(p_number);
    // 7 becomes "007" and 42 becomes "042". 1234 stays "1234" and the cut leaves "123".
    if (p_number < 100)
        text = "0" + text;
    if (p_number < 10)
        text = "0" + text;
    return text.substr(0, 3);
}

int LevelFile::EnemyNumber(const std::string& p_digits)
{
    size_t i = 0;
    bool negative = false;
    // One leading sign is taken; "-7x" reads as -7 and "+12" as 12.
    if (i < p_digits.size() && (p_digits[i] == '+' || p_digits[i] == '-'))
        negative = p_digits[i++] == '-';
    int value = 0;
    // At most three characters are stored, so the value cannot overflow.
    for (; i < p_digits.size() && p_digits[i] >= '0' && p_digits[i] <= '9'; ++i)
        value = value * 10 + (p_digits[i] - '0');
    return negative ? -value : value;
}

void LevelFile::ReadTileBlock(const unsigned char* p_stream)
{
    for (int cell : StreamOrder(m_side))
    {
        // Little-endian: the bytes 0x34 then 0x12 give 0x1234. Read only calls this after the full
        // 2 x side x side bytes were read.
        m_tiles[static_cast<size_t>(cell)] = static_cast<uint16_t>(p_stream[0] | (p_stream[1] << 8));
        p_stream += 2;
    }
}

bool LevelFile::WriteTileBlock(BinaryFile& p_file) const
{
    for (int cell : StreamOrder(m_side))
    {
        if (!p_file.WriteShort(m_tiles[static_cast<size_t>(cell)]))
            return false;
    }
    return true;
}

LevelFile::ReadResult LevelFile::Read(const char* p_path)
{
    // Clearing first means a refusal leaves only what this read got, never the previous level's
    // data.
    m_tileSet.clear();
    m_side = 0;
    m_tiles.clear();
    m_entities.clear();
    m_soundFlag = 0;
    m_enemies.clear();

    BinaryFile file;
    if (!file.Open(p_path, "rb"))
        return ReadResult::NOT_OPENED;
    m_tileSet = ReadText(file);
    const int side = file.ReadShort();
    // A file too short to hold the side is reported as short tiles, not as a bad side.
    if (file.HadShortRead())
        return ReadResult::SHORT_TILES;
    if (!IsValidSide(side))
        return ReadResult::BAD_SIDE;
    m_side = side;
    // The grid starts zeroed. Every cell is then set, since StreamOrder lists each index once.
    m_tiles.assign(static_cast<size_t>(side) * static_cast<size_t>(side), 0);
    // The whole stream in one read, then laid out cell by cell.
    const auto* stream = reinterpret_cast<const unsigned char*>(file.ReadChars(2u * m_tiles.size()));
    if (file.HadShortRead())
        return ReadResult::SHORT_TILES;
    ReadTileBlock(stream);
    // Object records are read only once the tiles are complete.
    return ReadObjects(file);
}

// The counts are only promises: records are taken one at a time and the
// first one the file cannot finish ends the list, so a huge count costs
// nothing but the records that are really there.
LevelFile::ReadResult LevelFile::ReadObjects(BinaryFile& p_file)
{
    const uint32_t entityCount = p_file.ReadUnsignedInt();
    // The loop stops at the first short read, so a huge count from a damaged file costs nothing.
    for (uint32_t i = 0; i < entityCount && !p_file.HadShortRead(); ++i)
    {
        Entity entity;
        entity.m_name = ReadText(p_file);
        entity.m_bitmap = ReadText(p_file);
        entity.m_x = p_file.ReadInt();
        entity.m_y = p_file.ReadInt();
        // An entity is kept only if all four of its fields were read whole.
        if (!p_file.HadShortRead())
            m_entities.push_back(std::move(entity));
    }
    // The sound byte is read even after a cut entity list. The enemy loop then checks the
    // short-read state again.
    m_soundFlag = p_file.ReadBool();
    const uint32_t enemyCount = p_file.ReadUnsignedInt();
    for (uint32_t i = 0; i < enemyCount && !p_file.HadShortRead(); ++i)
    {
        Enemy enemy;
        const char* digits = p_file.ReadChars(3);
        // The three bytes are kept as stored, NULs included, so Write puts them back unchanged.
        enemy.m_digits.assign(digits, 3);
        enemy.m_name = ReadText(p_file);
        enemy.m_x = p_file.ReadInt();
        enemy.m_y = p_file.ReadInt();
        if (!p_file.HadShortRead())
            m_enemies.push_back(std::move(enemy));
    }
    return p_file.HadShortRead() ? ReadResult::CUT_SHORT : ReadResult::LOADED;
}

bool LevelFile::Write(const char* p_path, std::string* p_whyNot) const
{
    std::string reason;
    // Only the first problem found is reported: side or grid first, then text lengths, then enemy
    // digits.
    if (!IsValidSide(m_side))
        reason = Describe(ReadResult::BAD_SIDE);
    else if (m_tiles.size() != static_cast<size_t>(m_side) * static_cast<size_t>(m_side))
        reason = "the grid does not hold side x side tiles";
    bool textsFit = FitsLengthByte(m_tileSet);
    for (const Entity& entity : m_entities)
        textsFit = textsFit && FitsLengthByte(entity.m_name) && FitsLengthByte(entity.m_bitmap);
    bool enemiesFit = true;
    for (const Enemy& enemy : m_enemies)
    {
        textsFit = textsFit && FitsLengthByte(enemy.m_name);
        enemiesFit = enemiesFit && enemy.m_digits.size() == 3;
    }
    if (reason.empty() && !textsFit)
        reason = "a name, bitmap name or tile-set path is longer than 255 bytes";
    if (reason.empty() && !enemiesFit)
        reason = "an enemy number is not three characters";
    // Every check comes before Create, so a refused level never touches p_path.
    if (!reason.empty())
    {
        if (p_whyNot != nullptr)
            *p_whyNot = reason;
        return false;
    }

    BinaryFile file;
    // The writes follow Read's field order exactly. Each one short-circuits on the first failure.
    bool ok = file.Create(p_path) && WriteText(file, m_tileSet) && file.WriteShort(static_cast<uint16_t>(m_side)) &&
              WriteTileBlock(file) && file.WriteUnsignedInt(static_cast<uint32_t>(m_entities.size()));
    for (size_t i = 0; ok && i < m_entities.size(); ++i)
    {
        const Entity& entity = m_entities[i];
        ok = WriteText(file, entity.m_name) && WriteText(file, entity.m_bitmap) && file.WriteInt(entity.m_x) &&
             file.WriteInt(entity.m_y);
    }
    ok = ok && file.WriteBool(m_soundFlag) && file.WriteUnsignedInt(static_cast<uint32_t>(m_enemies.size()));
    for (size_t i = 0; ok && i < m_enemies.size(); ++i)
    {
        const Enemy& enemy = m_enemies[i];
        ok = file.WriteChar(static_cast<int8_t>(enemy.m_digits[0])) &&
             file.WriteChar(static_cast<int8_t>(enemy.m_digits[1])) &&
             file.WriteChar(static_cast<int8_t>(enemy.m_digits[2])) && WriteText(file, enemy.m_name) &&
             file.WriteInt(enemy.m_x) && file.WriteInt(enemy.m_y);
    }
    // Commit runs only after every write succeeded. On failure the reason comes from the file's
    // write error and the file is closed.
    ok = ok && file.Commit();
    if (!ok)
    {
        if (p_whyNot != nullptr)
            *p_whyNot = DataErrors::SystemReason(file.GetWriteError());
        file.Close();
    }
    return ok;
}
