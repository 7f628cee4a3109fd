#include "content/InterfaceArt.h"

#include "content/Canvas.h"

namespace
{
const Colour OUTLINE = Colour{0.04f, 0.06f, 0.13f};
const Colour CLEAR_WHITE = Colour{1.0f, 1.0f, 1.0f, 0.0f};
} // namespace

RgbImage InterfaceArt::Cursor()
{
    Canvas canvas(CURSOR_SIZE, CURSOR_SIZE);
    // The classic pointer, slimmed, with its tip on the first pixel; a dark
    // rim keeps it readable on light and dark screens alike.
    const std::vector<Canvas::Point> arrow = {{1.4f, 1.4f},   {1.4f, 22.0f}, {6.4f, 17.4f}, {10.2f, 26.4f},
                                              {13.4f, 25.0f}, {9.7f, 16.1f}, {16.6f, 16.1f}};
    canvas.FillPolygon(arrow, OUTLINE, Canvas::Blend::OVER, 1.3f);
    // The body: a cool metallic gradient from a bright tip.
    canvas.FillPolygon(arrow,
                       Paint::Linear(2.0f, 3.0f, 12.0f, 24.0f,
                                     {{0.0f, Colour{1.0f, 1.0f, 1.0f}},
                                      {0.45f, Colour{0.86f, 0.91f, 0.98f}},
                                      {1.0f, Colour{0.52f, 0.64f, 0.82f}}}),
                       Canvas::Blend::OVER, -0.3f);
    // A cyan edge light down the left side gives it depth.
    canvas.DrawLine(
        2.3f, 5.0f, 2.3f, 18.5f, 0.9f,
        Paint::Linear(0.0f, 5.0f, Colour{0.55f, 0.95f, 1.0f, 0.9f}, 0.0f, 18.0f, Colour{0.3f, 0.6f, 1.0f, 0.2f}));
    return canvas.ToKeyedImage();
}

RgbImage InterfaceArt::Button(bool p_pressed)
{
    const float width = static_cast<float>(BUTTON_WIDTH);
    const float height = static_cast<float>(BUTTON_HEIGHT);
    Canvas canvas(BUTTON_WIDTH, BUTTON_HEIGHT);
    // Dark rim.
    canvas.FillRoundedRect(0.0f, 0.0f, width, height, 7.0f, OUTLINE);
    // Face: lit from above when raised, hollow when pressed.
    const Colour faceTop = p_pressed ? Colour{0.10f, 0.15f, 0.26f} : Colour{0.40f, 0.53f, 0.72f};
    const Colour faceMiddle = p_pressed ? Colour{0.15f, 0.22f, 0.36f} : Colour{0.24f, 0.34f, 0.52f};
    const Colour faceBottom = p_pressed ? Colour{0.22f, 0.31f, 0.48f} : Colour{0.14f, 0.20f, 0.34f};
    canvas.FillRoundedRect(
        1.5f, 1.5f, width - 3.0f, height - 3.0f, 5.5f,
        Paint::Linear(0.0f, 1.5f, 0.0f, height - 1.5f, {{0.0f, faceTop}, {0.5f, faceMiddle}, {1.0f, faceBottom}}));
    if (p_pressed)
    {
        // Shadow along the top inner edge.
        canvas.StrokeRoundedRect(
            2.5f, 2.5f, width - 5.0f, height - 5.0f, 4.5f, 1.6f,
            Paint::Linear(0.0f, 2.0f, Colour{0.0f, 0.0f, 0.05f, 0.7f}, 0.0f, 12.0f, Colour{0.0f, 0.0f, 0.05f, 0.0f}));
        // A faint light on the bottom edge.
        canvas.DrawLine(8.0f, height - 3.2f, width - 8.0f, height - 3.2f, 1.0f, Colour{0.5f, 0.75f, 1.0f, 0.35f});
    }
    else
    {
        // Gloss on the upper half and a bright bevel along the top.
        canvas.FillRoundedRect(
            3.0f, 3.0f, width - 6.0f, height * 0.42f, 4.0f,
            Paint::Linear(0.0f, 3.0f, Colour{1.0f, 1.0f, 1.0f, 0.22f}, 0.0f, height * 0.45f, CLEAR_WHITE));
        canvas.StrokeRoundedRect(
            2.2f, 2.2f, width - 4.4f, height - 4.4f, 4.8f, 1.2f,
            Paint::Linear(0.0f, 2.0f, Colour{0.85f, 0.93f, 1.0f, 0.8f}, 0.0f, height * 0.6f, CLEAR_WHITE));
        // Shade along the bottom inner edge.
        canvas.DrawLine(7.0f, height - 3.0f, width - 7.0f, height - 3.0f, 1.2f, Colour{0.02f, 0.03f, 0.08f, 0.6f});
    }
    canvas.AddNoise(0.012f, p_pressed ? 12 : 11);
    return canvas.ToKeyedImage();
}
