#pragma once

#include "content/ArtKit.h"
#include "content/RgbImage.h"

#include <vector>

// The pictures of the shop: the ship display, with a plate under each of
// the seven places where the shop prints the fitted parts' names, the
// one-pixel fills behind the part lists' rows, and the list arrows.
class ShopArt
{
public:
    static constexpr int SHIP_WIDTH = 320;
    static constexpr int SHIP_HEIGHT = 300;
    static constexpr int ARROW_WIDTH = 80;
    static constexpr int ARROW_HEIGHT = 15;
    // The fill behind a pressed row of a part list.
    static constexpr Rgb ROW_PRESSED = Rgb{88, 98, 116};

    // Every picture with its place in the data folder.
    static std::vector<NamedPicture> Pictures();

    // The pictures
    static RgbImage ShipDisplay();
    // p_colour filling one pixel.
    static RgbImage Fill(Rgb p_colour);

private:
    // The top-down ship under the plates.
    static void Ship(Canvas& p_canvas);
    // A glass plate from p_x to p_right holding p_rows names 20 units apart
    // from p_y; p_captions name the rows in its left part (or under them
    // when p_captionBelow).
    static void Plate(Canvas& p_canvas, float p_x, float p_y, float p_right, const std::vector<const char*>& p_captions,
                      float p_labelX, bool p_captionBelow);
    // A weapon mount: a lit ring with a cross.
    static void Mount(Canvas& p_canvas, float p_x, float p_y);
};
