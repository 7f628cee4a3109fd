#pragma once

#include "content/ArtKit.h"
#include "content/RgbImage.h"

#include <vector>

// The pictures of the front-end menus: the game's title over the main
// menu, and the image picker's arrows and the cutout and border laid over
// each portrait cell.
class FrontEndArt
{
public:
    static constexpr int TITLE_WIDTH = 650;
    static constexpr int TITLE_HEIGHT = 325;
    // The picker shows its arrows at 60 % of this width and 80 % of this height.
    static constexpr int PICKER_ARROW_WIDTH = 50;
    static constexpr int PICKER_ARROW_HEIGHT = 100;
    static constexpr int CELL_WIDTH = 125;
    static constexpr int CELL_HEIGHT = 156;
    // The window of a portrait cell: the cutout covers everything outside it.
    static constexpr float WINDOW_INSET = 7.0f;
    static constexpr float WINDOW_RADIUS = 12.0f;

    // Every picture with its place in the data folder, the portraits included.
    static std::vector<NamedPicture> Pictures();

    // The pictures
    static RgbImage Title();
    static RgbImage PortraitCutout();
    static RgbImage PortraitBorder();

private:
    static bool InWindow(int p_x, int p_y);
};
