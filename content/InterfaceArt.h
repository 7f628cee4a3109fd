#pragma once

#include "content/RgbImage.h"

// The small interface pictures: the mouse pointer and the two faces of a
// push button. They are keyed pictures: pure green where transparent.
class InterfaceArt
{
public:
    static constexpr int CURSOR_SIZE = 32;
    static constexpr int BUTTON_WIDTH = 128;
    static constexpr int BUTTON_HEIGHT = 32;

    // A sleek arrow whose tip, the hot spot, is the top-left pixel.
    static RgbImage Cursor();
    // A bevelled button, raised (p_pressed false) or pressed in.
    static RgbImage Button(bool p_pressed);
};
