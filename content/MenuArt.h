#pragma once

#include "content/RgbImage.h"

#include <string>

// The pictures of the menus and their widgets, in the steel-blue style of the
// cursor and the push buttons: the nine pieces of the framed box, the title
// plate and the ribbon behind the button column, the second pair of push
// buttons, the slider's track and knob, the check mark, and the heads-up
// display layout preview with its three pieces. Keyed pictures are pure green where transparent.
//
// The frame pieces and the layout pieces are drawn light, because the game
// tints them with the colour it gives them.
class MenuArt
{
public:
    static constexpr int BOX_PIECE = 32;
    static constexpr int TITLE_PLATE_WIDTH = 420;
    static constexpr int TITLE_PLATE_HEIGHT = 72;
    static constexpr int RIBBON_WIDTH = 176;
    static constexpr int RIBBON_HEIGHT = 64;
    static constexpr int PILL_WIDTH = 160;
    static constexpr int PILL_HEIGHT = 36;
    static constexpr int TRACK_WIDTH = 200;
    static constexpr int TRACK_HEIGHT = 12;
    static constexpr int KNOB_WIDTH = 14;
    static constexpr int KNOB_HEIGHT = 24;
    static constexpr int CHECK_SIZE = 24;
    static constexpr int SCREENSHOT_WIDTH = 300;
    static constexpr int SCREENSHOT_HEIGHT = 225;
    static constexpr int HUD_PIECE_WIDTH = 75;
    static constexpr int HUD_PIECE_HEIGHT = 56;

    // The three layout pieces.
    enum class HudPiece
    {
        RADAR,
        STATUS,
        COMM
    };

    // The pictures
    // Piece 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right, 4 top,
    // 5 left, 6 right, 7 bottom; each BOX_PIECE square.
    static RgbImage BoxPiece(int p_piece);
    static RgbImage TitlePlate();
    static RgbImage Ribbon();
    static RgbImage PillButton(bool p_pressed);
    static RgbImage SliderTrack();
    static RgbImage SliderKnob();
    static RgbImage CheckMark();
    static RgbImage HudScreenshot();
    static RgbImage HudLayoutPiece(HudPiece p_piece);

    // Writes every picture into p_artFolder under the names the game loads;
    // false when one could not be written.
    static bool WriteAll(const std::string& p_artFolder);
};
