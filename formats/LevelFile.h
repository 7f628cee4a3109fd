#pragma once
#include <cstdint>
#include <string>
#include <vector>

class BinaryFile;

// One level file as it lies on disk: the tile-set path, a square grid of tile
// values, the static objects ("entities"), the sound flag and the enemies.
// The file is packed little-endian with no header; the grid is stored in the
// order of a quadtree of 5 x 5 leaves, so the side must be 5 x 2^k. This is
// the only code that reads or writes the byte layout: the game's level loader
// reads through it (adding its own refusals), the level editor wraps it, the
// content generator and the tests write levels through it.
// A text is kept as stored up to its first NUL byte, where every reader of
// levels has always ended it; coordinates are stored signed, as written (the
// game takes them as unsigned when it places the objects).
class LevelFile
{
public:
    // Value of a blank cell on disk.
    static constexpr uint16_t BLANK_TILE = 0xFFFF;
    // Sides above this do not fit the game's 16-bit tile count.
    static constexpr int MAX_SIDE = 160;
    // Cells per side of a leaf of the tile stream.
    static constexpr int LEAF_SIDE = 5;
    // Longest text a length byte can describe.
    static constexpr size_t MAX_STRING = 255;

    // A static object: the top-left corner of its 64 x 64 icon in map pixels.
    struct Entity
    {
        std::string m_name;
        std::string m_bitmap;
        int32_t m_x = 0;
        int32_t m_y = 0;
    };

    // An enemy: m_digits are the three characters that name "air" + digits +
    // ".nme"; they are kept as stored so an odd file writes back unchanged.
    struct Enemy
    {
        std::string m_digits;
        std::string m_name;
        int32_t m_x = 0;
        int32_t m_y = 0;
    };

    // How a read ended.
    enum class ReadResult
    {
        LOADED,     // every field was read
        CUT_SHORT,  // the file ended inside the object lists: the whole records before it are kept
        NOT_OPENED, // the file could not be opened
        BAD_SIDE,   // the side is not 5 x 2^k or is above MAX_SIDE
        SHORT_TILES // the file ends before the end of its tile stream
    };

    // Contents
    std::string m_tileSet;
    int m_side = 0;
    // m_side x m_side values, row by row: cell (c, r) is m_tiles[c + r * m_side].
    std::vector<uint16_t> m_tiles;
    std::vector<Entity> m_entities;
    // Non-zero marks a level with a sound file (the editor refuses those).
    uint8_t m_soundFlag = 0;
    std::vector<Enemy> m_enemies;

    // Reading and writing (paths go through the path resolver)
    // Replaces the contents with the file's; on a refusal the contents are
    // whatever was read up to that point.
    ReadResult Read(const char* p_path);
    // Writes through a temporary file that replaces p_path only when every
    // write and the close worked; false (and p_path untouched) on a side that
    // is not valid, a grid of the wrong size, a text over MAX_STRING bytes, an
    // enemy whose digits are not three characters, or any failed write. On
    // false, p_whyNot (when given) receives the reason: what the level lacks,
    // or the system's reason for the failed write.
    bool Write(const char* p_path, std::string* p_whyNot = nullptr) const;

    // Why a read ended as it did, as the text that follows "path: " in a
    // data error; empty for LOADED.
    static const char* Describe(ReadResult p_result);

    // Layout helpers
    // True for 5, 10, 20, 40, 80 and 160.
    static bool IsValidSide(int p_side);
    // The cell indices (c + r * side) in the order the tile stream holds them:
    // the one place that knows that order (empty for a side that is not valid).
    static std::vector<int> StreamOrder(int p_side);
    // The three characters stored for enemy number p_number: zero-padded on
    // the left to three digits, longer numbers cut to their first three.
    static std::string EnemyDigits(int p_number);
    // The enemy number stored as p_digits, read like atoi: an optional sign
    // and the leading digits; no digits gives 0.
    static int EnemyNumber(const std::string& p_digits);

private:
    // The tile stream in StreamOrder; the reader takes the stream's bytes,
    // little-endian pairs.
    void ReadTileBlock(const unsigned char* p_stream);
    bool WriteTileBlock(BinaryFile& p_file) const;
    // StreamOrder's walk over columns x0..x1-1 and rows y0..y1-1.
    static void OrderBlock(int p_side, int p_x0, int p_y0, int p_x1, int p_y1, std::vector<int>& p_order);
    ReadResult ReadObjects(BinaryFile& p_file);
};
