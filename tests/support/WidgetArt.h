#pragma once
#include "content/RgbImage.h"

// Plain-colour stand-ins for the interface bitmaps the widgets load, written
// into "art" under the working folder, so that sizes are known and a pixel
// tells which piece was drawn.
class WidgetArt
{
public:
    static constexpr int BUTTON_WIDTH = 128;
    static constexpr int BUTTON_HEIGHT = 32;
    static constexpr int TRACK_LENGTH = 200;
    static constexpr int TRACK_HEIGHT = 10;
    static constexpr int KNOB_WIDTH = 10;
    static constexpr int KNOB_HEIGHT = 20;
    // "art\piece.bmp", for draggables and slot pieces.
    static constexpr int PIECE_SIZE = 20;
    // The picker arrows: the right pair differs, so that a test sees it
    // take the left one's size.
    static constexpr int LEFT_ARROW_WIDTH = 47;
    static constexpr int LEFT_ARROW_HEIGHT = 101;
    static constexpr int RIGHT_ARROW_WIDTH = 30;
    static constexpr int RIGHT_ARROW_HEIGHT = 60;

    static constexpr Rgb BUTTON_UP = {200, 40, 40};
    static constexpr Rgb BUTTON_DOWN = {40, 40, 200};
    // The frame pieces are white, so a frame shows the colour it is given.
    static constexpr Rgb FRAME = {255, 255, 255};

    // Writes every bitmap; false when one could not be written.
    static bool Write();
};
