#pragma once

#include "content/RgbImage.h"

#include <cstdint>
#include <string>
#include <vector>

// The level editor's own art: the picture of a blank map cell, made to look
// like no tile of any series (an amber hatch on slate), and the program icon
// (a tiled map with a ship on it) at the two sizes the window system asks for.
class EditorArt
{
public:
    static constexpr int BLANK_TILE_SIZE = 128;

    // The pictures
    static RgbImage BlankTile();
    // p_size pixels a side; p_alpha receives one byte per pixel, top row first.
    static RgbImage Icon(int p_size, std::vector<uint8_t>& p_alpha);

    // Writes "Art/blanktile.bmp" and "ZepEdit.ico" (16 x 16 and 32 x 32) into p_root.
    static bool WriteAll(const std::string& p_root, std::vector<std::string>& p_errors);
};
