#pragma once
#include <cstdint>

class Picture;

// A numbered series of bitmaps loaded as pictures: "tile098.bmp" with a count
// of 3 loads tile098, tile099 and tile100. A level draws its tiles from one.
class TileSet
{
public:
    TileSet();
    ~TileSet();
    TileSet(const TileSet&) = delete;
    TileSet& operator=(const TileSet&) = delete;

    // Loading
    // Loads p_count pictures, numbered on from the three digits before the
    // four-character extension of p_baseFile; true. A name without such
    // digits loads one picture from the name as given; the numbering ends at
    // 999. The pictures' own loads are not checked; a series that ends before
    // p_count is no data error, so the numbers past its last file are not
    // told to DataErrors (a gap inside it is). A loaded set is freed first.
    bool Load(const char* p_baseFile, uint8_t p_count);
    // Deletes the pictures; true.
    bool Free();

    // Tiles
    uint8_t GetCount() const { return m_count; }
    // Tile p_index, or null past the end.
    Picture* GetPicture(unsigned p_index) const;

private:
    Picture* m_pPictures;
    uint8_t m_count;
};
