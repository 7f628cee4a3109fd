/*
 * Draws the shared interface look onto a Canvas and turns finished canvases into images. Plate,
 * Well, Rivet and OutlinedText each stack several fills and strokes in a fixed order, later layers
 * covering earlier ones, so callers can build them up on one canvas. Arrow only computes a
 * triangle for FillPolygon. ArrowButton builds a whole button from the same palette on its own
 * canvas, and KeyedOverBlack replaces the near-black pixels of a finished canvas with pure green
 * (0, 255, 0).
 */
#include "content/ArtKit.h"

#include <algorithm>
#include <cmath>

namespace
{
// The end colour of the bevel gradients: white with zero alpha, so along the fade the highlight
// only loses opacity.
const Colour WHITE_CLEAR = Colour{1.0f, 1.0f, 1.0f, 0.0f};
} // namespace

void ArtKit::Plate(Canvas& p_canvas, float p_x, float p_y, float p_width, float p_height, float p_radius,
                   const Colour& p_tint)
{
    // Rim first: the whole rect in OUTLINE, of which the face drawn next leaves a 1.5 px border;
    // the inset radius is clamped at zero so a small p_radius never goes negative.
    p_canvas.FillRoundedRect(p_x, p_y, p_width, p_height, p_radius, OUTLINE);
    // The face is lit from above: 18% toward white at the top, plain tint from 35% of the height
    // down, and the tint at 55% brightness at the bottom.
    const Colour top = Colour::Mix(p_tint, Colour{1.0f, 1.0f, 1.0f}, 0.18f);
    p_canvas.FillRoundedRect(
        p_x + 1.5f, p_y + 1.5f, p_width - 3.0f, p_height - 3.0f, std::max(0.0f, p_radius - 1.5f),
        Paint::Linear(0.0f, p_y, 0.0f, p_y + p_height, {{0.0f, top}, {0.35f, p_tint}, {1.0f, p_tint.Scaled(0.55f)}}));
    // The bevel fades to clear within 60% of the height, capped at 40 px: a 30 px plate fades over
    // 18 px, a 100 px plate over 40.
    const float bevel = std::min(p_height * 0.6f, 40.0f);
    p_canvas.StrokeRoundedRect(
        p_x + 2.2f, p_y + 2.2f, p_width - 4.4f, p_height - 4.4f, std::max(0.0f, p_radius - 2.2f), 1.2f,
        Paint::Linear(0.0f, p_y, Colour{0.85f, 0.93f, 1.0f, 0.75f}, 0.0f, p_y + bevel, WHITE_CLEAR));
    // The shaded lower edge stops p_radius + 2 short of each side, so it stays off the rounded
    // corners.
    p_canvas.DrawLine(p_x + p_radius + 2.0f, p_y + p_height - 2.6f, p_x + p_width - p_radius - 2.0f,
                      p_y + p_height - 2.6f, 1.2f, Colour{0.0f, 0.0f, 0.03f, 0.55f});
}

void ArtKit::Well(Canvas& p_canvas, float p_x, float p_y, float p_width, float p_height, float p_radius)
{
    // A lit lower lip first, then the dark hollow just inside it.
    p_canvas.FillRoundedRect(p_x, p_y, p_width, p_height, p_radius, Colour{0.55f, 0.7f, 0.9f, 0.35f});
    // One pixel shorter than the lip, so the lip drawn before shows only as a lit line along the
    // bottom.
    p_canvas.FillRoundedRect(p_x, p_y, p_width, p_height - 1.0f, p_radius,
                             Paint::Linear(0.0f, p_y, 0.0f, p_y + p_height,
                                           {{0.0f, Colour{0.0f, 0.01f, 0.03f}},
                                            {0.5f, Colour{0.03f, 0.05f, 0.1f}},
                                            {1.0f, Colour{0.05f, 0.08f, 0.15f}}}));
    // An inner shadow at the top edge, fading from 80% black to clear within 10 px, or within the
    // full height of a shallower well.
    p_canvas.StrokeRoundedRect(p_x + 0.8f, p_y + 0.8f, p_width - 1.6f, p_height - 2.6f, std::max(0.0f, p_radius - 0.8f),
                               1.2f,
                               Paint::Linear(0.0f, p_y, Colour{0.0f, 0.0f, 0.0f, 0.8f}, 0.0f,
                                             p_y + std::min(p_height, 10.0f), Colour{0.0f, 0.0f, 0.0f, 0.0f}));
}

void ArtKit::Rivet(Canvas& p_canvas, float p_x, float p_y)
{
    p_canvas.FillCircle(p_x, p_y, 2.3f, OUTLINE.WithAlpha(0.8f));
    // The radial light is centred up and to the left of the head, so the dome's highlight sits in
    // its upper left.
    p_canvas.FillCircle(
        p_x, p_y, 1.6f,
        Paint::Radial(p_x - 0.6f, p_y - 0.7f, 2.2f, Colour{0.85f, 0.9f, 1.0f}, Colour{0.25f, 0.32f, 0.45f}));
}

// Returns the tip first, then the two base corners; w and h are half sizes. LEFT at (50, 50), 20 x
// 10 gives (40, 50), (60, 45), (60, 55). Any value other than LEFT, RIGHT or UP draws DOWN.
std::vector<Canvas::Point> ArtKit::Arrow(float p_cx, float p_cy, float p_width, float p_height, Direction p_direction)
{
    const float w = p_width * 0.5f;
    const float h = p_height * 0.5f;
    switch (p_direction)
    {
    case Direction::LEFT:
        return {{p_cx - w, p_cy}, {p_cx + w, p_cy - h}, {p_cx + w, p_cy + h}};
    case Direction::RIGHT:
        return {{p_cx + w, p_cy}, {p_cx - w, p_cy + h}, {p_cx - w, p_cy - h}};
    case Direction::UP:
        return {{p_cx, p_cy - h}, {p_cx + w, p_cy + h}, {p_cx - w, p_cy + h}};
    case Direction::DOWN:
    default:
        return {{p_cx, p_cy + h}, {p_cx - w, p_cy - h}, {p_cx + w, p_cy - h}};
    }
}

void ArtKit::OutlinedText(Canvas& p_canvas, const TextRenderer& p_font, float p_x, float p_baseline,
                          const std::string& p_text, const Paint& p_fill, float p_letterSpacing)
{
    if (!p_font.IsLoaded())
        return;
    // Eight dark copies, one at each one-pixel offset including the diagonals, make the rim; the
    // fill is drawn last, on top.
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (dx != 0 || dy != 0)
                p_font.Draw(p_canvas, p_x + static_cast<float>(dx), p_baseline + static_cast<float>(dy), p_text,
                            OUTLINE.WithAlpha(0.55f), p_letterSpacing);
    p_font.Draw(p_canvas, p_x, p_baseline, p_text, p_fill, p_letterSpacing);
}

RgbImage ArtKit::ArrowButton(int p_width, int p_height, Direction p_direction, bool p_pressed)
{
    const float width = static_cast<float>(p_width);
    const float height = static_cast<float>(p_height);
    // Corners round to 30% of the shorter side: 40 x 24 gives 7.2.
    const float radius = std::min(width, height) * 0.3f;
    Canvas canvas(p_width, p_height);
    canvas.FillRoundedRect(0.0f, 0.0f, width, height, radius, OUTLINE);
    const Colour faceTop = p_pressed ? Colour{0.10f, 0.15f, 0.26f} : Colour{0.40f, 0.53f, 0.72f};
    const Colour faceMiddle = p_pressed ? Colour{0.15f, 0.22f, 0.36f} : STEEL;
    const Colour faceBottom = p_pressed ? Colour{0.22f, 0.31f, 0.48f} : Colour{0.14f, 0.20f, 0.34f};
    // Left and right buttons shade across the width, up and down buttons down the height; pressed
    // colours run from dark to light, the reverse of the raised face.
    const bool across = p_direction == Direction::LEFT || p_direction == Direction::RIGHT;
    canvas.FillRoundedRect(1.5f, 1.5f, width - 3.0f, height - 3.0f, radius - 1.0f,
                           across ? Paint::Linear(1.5f, 0.0f, width - 1.5f, 0.0f,
                                                  {{0.0f, faceTop}, {0.5f, faceMiddle}, {1.0f, faceBottom}})
                                  : Paint::Linear(0.0f, 1.5f, 0.0f, height - 1.5f,
                                                  {{0.0f, faceTop}, {0.5f, faceMiddle}, {1.0f, faceBottom}}));
    if (!p_pressed)
        canvas.StrokeRoundedRect(
            2.2f, 2.2f, width - 4.4f, height - 4.4f, std::max(0.0f, radius - 2.0f), 1.0f,
            Paint::Linear(0.0f, 2.0f, Colour{0.85f, 0.93f, 1.0f, 0.8f}, 0.0f, height * 0.6f, WHITE_CLEAR));
    // The arrow, shifted a pixel down and right when pressed, with a cyan
    // light behind it.
    const float shift = p_pressed ? 1.0f : 0.0f;
    // The arrow's size depends on its orientation: a 40 x 24 RIGHT button gets arrowW 20.8 and
    // arrowH min(10.8, 26) = 10.8.
    const float arrowW = across ? width * 0.52f : std::min(width * 0.35f, height * 1.0f);
    const float arrowH = across ? std::min(height * 0.45f, arrowW * 1.25f) : height * 0.55f;
    const float cx = width * 0.5f + shift;
    const float cy = height * 0.5f + shift;
    canvas.Glow(cx, cy, std::min(arrowW, arrowH) * 0.9f, ACCENT.Scaled(p_pressed ? 0.5f : 0.3f));
    const std::vector<Canvas::Point> arrow = Arrow(cx, cy, arrowW, arrowH, p_direction);
    canvas.FillPolygon(arrow, OUTLINE.WithAlpha(0.8f), Canvas::Blend::OVER, 1.0f);
    canvas.FillPolygon(arrow, Paint::Linear(0.0f, cy - arrowH * 0.5f, Colour{1.0f, 1.0f, 1.0f}, 0.0f,
                                            cy + arrowH * 0.5f, Colour{0.62f, 0.80f, 1.0f}));
    // The noise seed comes from the size and the press state, so each variant gets its own
    // repeatable grain: 40 x 24 gives 1264 raised and 1265 pressed.
    canvas.AddNoise(0.012f, static_cast<uint64_t>(p_width * 31 + p_height) + (p_pressed ? 1u : 0u));
    return canvas.ToKeyedImage();
}

RgbImage ArtKit::KeyedOverBlack(const Canvas& p_canvas, int p_floor)
{
    RgbImage image = p_canvas.ToImage();
    for (int y = 0; y < image.Height(); ++y)
        for (int x = 0; x < image.Width(); ++x)
        {
            const Rgb pixel = image.Get(x, y);
            // Only the brightest channel counts: with p_floor 20, (10, 19, 5) becomes the key and
            // (10, 20, 5) stays.
            if (std::max({pixel.r, pixel.g, pixel.b}) < p_floor)
                image.Set(x, y, Rgb{0, 255, 0});
        }
    return image;
}
