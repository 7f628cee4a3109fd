/*
 * Writes one flat-colour 24-bit bitmap per interface picture into art, using the sizes and colours
 * WidgetArt declares, so a test can predict each piece's measured size and the colour of its
 * pixels. Every entry is attempted even after a failure, and the result is false if any write
 * failed.
 */
#include "support/WidgetArt.h"

#include <filesystem>
#include <string>

#include "content/BmpWriter.h"

bool WidgetArt::Write()
{
    // create_directories does not fail when art already exists, so a second call in the same
    // folder still works.
    std::filesystem::create_directories("art");
    struct Picture
    {
        const char* m_name;
        int m_width;
        int m_height;
        Rgb m_colour;
    };
    // The eight box_ pieces share FRAME and a 32-pixel square, and each up and down arrow pair
    // differs only in colour.
    const Picture pictures[] = {
        {"button_up.bmp", BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_UP},
        {"button_down.bmp", BUTTON_WIDTH, BUTTON_HEIGHT, BUTTON_DOWN},
        {"menu_title_bg.bmp", 256, 64, {90, 90, 90}},
        {"ribbon.bmp", 64, 64, {30, 30, 120}},
        {"slider_bg.bmp", TRACK_LENGTH, TRACK_HEIGHT, {120, 120, 120}},
        {"slider.bmp", KNOB_WIDTH, KNOB_HEIGHT, {240, 240, 240}},
        {"cursor.bmp", 8, 8, {255, 255, 0}},
        {"piece.bmp", PIECE_SIZE, PIECE_SIZE, {200, 200, 200}},
        {"box_topleft.bmp", 32, 32, FRAME},
        {"box_topright.bmp", 32, 32, FRAME},
        {"box_bottomleft.bmp", 32, 32, FRAME},
        {"box_bottomright.bmp", 32, 32, FRAME},
        {"box_top.bmp", 32, 32, FRAME},
        {"box_left.bmp", 32, 32, FRAME},
        {"box_right.bmp", 32, 32, FRAME},
        {"box_bottom.bmp", 32, 32, FRAME},
        {"left_arrow_button_up.bmp", LEFT_ARROW_WIDTH, LEFT_ARROW_HEIGHT, {0, 200, 200}},
        {"left_arrow_button_down.bmp", LEFT_ARROW_WIDTH, LEFT_ARROW_HEIGHT, {0, 100, 100}},
        {"right_arrow_button_up.bmp", RIGHT_ARROW_WIDTH, RIGHT_ARROW_HEIGHT, {0, 200, 200}},
        {"right_arrow_button_down.bmp", RIGHT_ARROW_WIDTH, RIGHT_ARROW_HEIGHT, {0, 100, 100}},
        // Pure green is see-through: the cells show the portraits alone.
        {"portrait_cutout.bmp", 125, 156, {0, 255, 0}},
        {"portrait_border.bmp", 125, 156, {0, 255, 0}},
        {"title.bmp", 64, 32, {250, 250, 250}},
        {"hud_customize_screenshot.bmp", 300, 225, {10, 10, 10}},
        {"hud_customize_radar.bmp", 75, 56, {255, 255, 255}},
        {"hud_customize_status.bmp", 75, 56, {255, 255, 255}},
        {"hud_customize_comm.bmp", 75, 56, {255, 255, 255}},
    };
    // ok stands last in the &&, so each write still runs after an earlier one has failed.
    bool ok = true;
    for (const Picture& picture : pictures)
        ok = BmpWriter::Write24(std::string("art/") + picture.m_name,
                                RgbImage(picture.m_width, picture.m_height, picture.m_colour)) &&
             ok;
    return ok;
}
