#pragma once

#include "content/Canvas.h"
#include "content/RgbImage.h"
#include "content/TextRenderer.h"

#include <string>
#include <vector>

// One generated bitmap and where it goes in the data folder ("Art/hudradar.bmp").
struct NamedPicture
{
    std::string path;
    RgbImage image;
};

// The look shared by the interface pictures of the later screens: the
// palette of the buttons and logos (navy steel, a cyan accent, a near-black
// rim), console plates, recessed wells, arrow buttons and small captions.
class ArtKit
{
public:
    // Palette
    static constexpr Colour OUTLINE = Colour{0.04f, 0.06f, 0.13f};
    static constexpr Colour ACCENT = Colour{0.45f, 0.85f, 1.0f};
    static constexpr Colour STEEL = Colour{0.24f, 0.34f, 0.52f};
    static constexpr Colour CLEAR = Colour{0.0f, 0.0f, 0.0f, 0.0f};

    // Fonts, as fontconfig patterns
    static constexpr const char* BOLD = "DejaVu Sans:style=Bold";
    static constexpr const char* CONDENSED = "DejaVu Sans:style=Condensed Bold";
    static constexpr const char* BOOK = "DejaVu Sans:style=Book";

    enum class Direction
    {
        LEFT,
        RIGHT,
        UP,
        DOWN
    };

    // Shapes
    // A console plate: dark rim, a face of p_tint lit from above, a bright
    // bevel along the top and a shaded lower edge.
    static void Plate(Canvas& p_canvas, float p_x, float p_y, float p_width, float p_height, float p_radius,
                      const Colour& p_tint);
    // A well sunk into a plate: dark, shadowed at the top, lit at the bottom.
    static void Well(Canvas& p_canvas, float p_x, float p_y, float p_width, float p_height, float p_radius);
    // A small domed screw head.
    static void Rivet(Canvas& p_canvas, float p_x, float p_y);
    // A solid triangle pointing p_direction, centred on (p_cx, p_cy).
    static std::vector<Canvas::Point> Arrow(float p_cx, float p_cy, float p_width, float p_height,
                                            Direction p_direction);
    // Text with a one-pixel dark rim, so that it reads on any ground.
    static void OutlinedText(Canvas& p_canvas, const TextRenderer& p_font, float p_x, float p_baseline,
                             const std::string& p_text, const Paint& p_fill, float p_letterSpacing = 0.0f);

    // Whole pictures
    // A button with an arrow on it, in the colours of the menu buttons.
    static RgbImage ArrowButton(int p_width, int p_height, Direction p_direction, bool p_pressed);

    // Output
    // For pictures shown over the black of the menus: the canvas over black,
    // with every pixel darker than p_floor (0..255 on each channel) made the
    // colour key, so glows fade into the screen instead of ending in an edge.
    static RgbImage KeyedOverBlack(const Canvas& p_canvas, int p_floor);
};
