/*
 * Draws the menu widgets on fresh Canvas objects and returns them as RgbImage pictures; WriteAll
 * saves each one as a 24-bit BMP under the name the game loads. Face and LightPanel supply the
 * shared rim-and-face shapes. Crop cuts one ninth out of the framed box, which BoxPiece redraws on
 * every call. Within each method the drawing calls stack in order: outlines and bodies first, then
 * highlights, lines and noise on top. The last step chooses between a keyed and a plain image.
 */
#include "content/MenuArt.h"

#include "content/BmpWriter.h"
#include "content/Canvas.h"
#include "content/SpaceBackdrop.h"

#include <cmath>
#include <vector>

namespace
{
const Colour OUTLINE = Colour{0.04f, 0.06f, 0.13f};
const Colour CLEAR = Colour{0.0f, 0.0f, 0.0f, 0.0f};
const Colour ACCENT = Colour{0.45f, 0.85f, 1.0f};
const Colour STEEL = Colour{0.24f, 0.34f, 0.52f};
// The frame's inside matches the fill the game draws between the pieces.
const float FILL_GREY = 150.0f / 255.0f;

// Copies the p_width by p_height window whose top-left is (p_x, p_y). Callers keep that window
// inside p_image; BoxPiece's crops stay within its 96-pixel frame.
RgbImage Crop(const RgbImage& p_image, int p_x, int p_y, int p_width, int p_height)
{
    RgbImage piece(p_width, p_height);
    for (int y = 0; y < p_height; ++y)
        for (int x = 0; x < p_width; ++x)
            piece.Set(x, y, p_image.Get(p_x + x, p_y + y));
    return piece;
}

// A bevelled face in a rounded rectangle: raised and glossy, or pressed in.
void Face(Canvas& p_canvas, float p_width, float p_height, float p_radius, const Colour& p_top, const Colour& p_bottom,
          bool p_pressed)
{
    // The outline fills the whole rectangle, and the face is inset by 1.5 pixels with a radius 1.5
    // smaller, so the rim keeps an even width around the curves.
    p_canvas.FillRoundedRect(0.0f, 0.0f, p_width, p_height, p_radius, OUTLINE);
    // Pressing swaps the gradient ends and darkens both to 70%, so the lit top becomes a shadowed
    // one.
    const Colour top = p_pressed ? p_bottom.Scaled(0.7f) : p_top;
    const Colour bottom = p_pressed ? p_top.Scaled(0.7f) : p_bottom;
    p_canvas.FillRoundedRect(1.5f, 1.5f, p_width - 3.0f, p_height - 3.0f, p_radius - 1.5f,
                             Paint::Linear(0.0f, 1.5f, top, 0.0f, p_height - 1.5f, bottom));
    // The inner stroke is a dark shadow fading out by mid-height when pressed, or a pale bevel
    // fading out by 60% of the height when raised.
    if (p_pressed)
        p_canvas.StrokeRoundedRect(
            2.5f, 2.5f, p_width - 5.0f, p_height - 5.0f, p_radius - 2.5f, 1.4f,
            Paint::Linear(0.0f, 2.0f, Colour{0.0f, 0.0f, 0.05f, 0.7f}, 0.0f, p_height * 0.5f, CLEAR));
    else
        p_canvas.StrokeRoundedRect(2.2f, 2.2f, p_width - 4.4f, p_height - 4.4f, p_radius - 2.2f, 1.1f,
                                   Paint::Linear(0.0f, 2.0f, Colour{0.85f, 0.93f, 1.0f, 0.8f}, 0.0f, p_height * 0.6f,
                                                 Colour{1.0f, 1.0f, 1.0f, 0.0f}));
}

// A light panel with a rim, for the pieces the game tints.
void LightPanel(Canvas& p_canvas, float p_width, float p_height)
{
    // A grey rim under a face that fades from near white at the top to light grey at the bottom.
    p_canvas.FillRoundedRect(0.0f, 0.0f, p_width, p_height, 6.0f, Colour{0.30f, 0.30f, 0.32f});
    p_canvas.FillRoundedRect(
        1.5f, 1.5f, p_width - 3.0f, p_height - 3.0f, 4.5f,
        Paint::Linear(0.0f, 0.0f, Colour{0.98f, 0.98f, 1.0f}, 0.0f, p_height, Colour{0.78f, 0.80f, 0.84f}));
}
} // namespace

RgbImage MenuArt::BoxPiece(int p_piece)
{
    // The whole frame at three pieces square; the pieces are its ninths, and
    // its middle strips are the same all along, so the edges stretch cleanly.
    const float size = 3.0f * BOX_PIECE;
    // With BOX_PIECE at 32 the frame is 96 pixels square. Its outer radius of 13 and the inner
    // insets (5 plus 8, 8 plus 6) all end inside the 32-pixel corner pieces.
    Canvas canvas(3 * BOX_PIECE, 3 * BOX_PIECE);
    canvas.FillRoundedRect(0.0f, 0.0f, size, size, 13.0f, Colour{0.32f, 0.33f, 0.36f});
    // A diagonal gradient from white at the top-left to a cool grey at the bottom-right.
    canvas.FillRoundedRect(
        1.5f, 1.5f, size - 3.0f, size - 3.0f, 11.5f,
        Paint::Linear(0.0f, 0.0f, Colour{1.0f, 1.0f, 1.0f}, size, size, Colour{0.80f, 0.82f, 0.86f}));
    canvas.StrokeRoundedRect(5.0f, 5.0f, size - 10.0f, size - 10.0f, 8.0f, 1.0f, Colour{0.55f, 0.57f, 0.62f});
    // The inside, sunk a little below the rim, settling to the fill's grey.
    canvas.FillRoundedRect(8.0f, 8.0f, size - 16.0f, size - 16.0f, 6.0f, Colour{FILL_GREY, FILL_GREY, FILL_GREY});
    // A darker stroke just inside the inner edge gives the sunken look.
    canvas.StrokeRoundedRect(8.5f, 8.5f, size - 17.0f, size - 17.0f, 5.5f, 1.5f,
                             Colour{FILL_GREY * 0.7f, FILL_GREY * 0.7f, FILL_GREY * 0.72f});
    // The frame is keyed, so the area outside the rounded corners comes out pure green in the
    // corner pieces.
    const RgbImage frame = canvas.ToKeyedImage();
    // Each entry is the column and row of a piece in the 3 by 3 grid, in the header's piece order.
    // Piece 6, the right edge, is (2, 1) and is cut from x = 64, y = 32.
    static const int CORNERS[8][2] = {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 0}, {0, 1}, {2, 1}, {1, 2}};
    // Numbers outside 0..7 fall back to the top-left corner.
    const int piece = (p_piece >= 0 && p_piece < 8) ? p_piece : 0;
    return Crop(frame, CORNERS[piece][0] * BOX_PIECE, CORNERS[piece][1] * BOX_PIECE, BOX_PIECE, BOX_PIECE);
}

RgbImage MenuArt::TitlePlate()
{
    const float w = TITLE_PLATE_WIDTH;
    const float h = TITLE_PLATE_HEIGHT;
    Canvas canvas(TITLE_PLATE_WIDTH, TITLE_PLATE_HEIGHT);
    // A bar whose left end lies off the screen and whose right end is cut to a point.
    const std::vector<Canvas::Point> plate = {
        {0.0f, 8.0f}, {w - 46.0f, 8.0f}, {w - 4.0f, h * 0.5f}, {w - 46.0f, h - 8.0f}, {0.0f, h - 8.0f}};
    // The same polygon is filled twice, dark first and then with the gradient, which gives the bar
    // its dark rim.
    canvas.FillPolygon(plate, OUTLINE, Canvas::Blend::OVER, 2.0f);
    canvas.FillPolygon(plate, Paint::Linear(0.0f, 8.0f, 0.0f, h - 8.0f,
                                            {{0.0f, Colour{0.22f, 0.30f, 0.46f}},
                                             {0.45f, Colour{0.10f, 0.14f, 0.24f}},
                                             {1.0f, Colour{0.06f, 0.09f, 0.16f}}}));
    // A faint highlight three pixels below the top edge, stopping at x = 376, where the point
    // begins.
    canvas.DrawLine(0.0f, 11.0f, w - 44.0f, 11.0f, 1.0f, Colour{0.7f, 0.85f, 1.0f, 0.5f});
    // An accent line near the bottom edge that fades in from transparent at the left, where the
    // bar leaves the screen, to full strength at x = 376.
    canvas.DrawLine(0.0f, h - 12.0f, w - 44.0f, h - 12.0f, 2.0f,
                    Paint::Linear(0.0f, 0.0f, ACCENT.WithAlpha(0.0f), w - 44.0f, 0.0f, ACCENT));
    // Traces only the pointed end, from (374, 8) through the tip at (416, 36) to (374, 64).
    canvas.StrokePolygon({{w - 46.0f, 8.0f}, {w - 4.0f, h * 0.5f}, {w - 46.0f, h - 8.0f}}, 1.5f, ACCENT);
    // Two rivets on the centre line, at x = 350 and 334.
    for (float x : {w - 70.0f, w - 86.0f})
        canvas.FillCircle(x, h * 0.5f, 3.0f, Colour{0.45f, 0.55f, 0.70f});
    canvas.AddNoise(0.01f, 41);
    return canvas.ToKeyedImage();
}

RgbImage MenuArt::Ribbon()
{
    // Stretched down the whole screen, so every row is the same.
    const float w = RIBBON_WIDTH;
    Canvas canvas(RIBBON_WIDTH, RIBBON_HEIGHT);
    canvas.FillRect(0.0f, 0.0f, w - 6.0f, RIBBON_HEIGHT,
                    Paint::Linear(0.0f, 0.0f, 0.0f, 0.0f, {{0.0f, Colour{0.03f, 0.05f, 0.10f}}}));
    // A horizontal gradient over the 170 columns left of the edge, brightening towards the right.
    canvas.FillRect(0.0f, 0.0f, w - 6.0f, RIBBON_HEIGHT,
                    Paint::Linear(0.0f, 0.0f, w - 6.0f, 0.0f,
                                  {{0.0f, Colour{0.05f, 0.07f, 0.13f}},
                                   {0.7f, Colour{0.09f, 0.13f, 0.22f}},
                                   {1.0f, Colour{0.14f, 0.20f, 0.32f}}}));
    // Two thin vertical rules at x = 12 and 150.
    for (float x : {12.0f, 150.0f})
        canvas.FillRect(x, 0.0f, 1.0f, RIBBON_HEIGHT, Colour{0.25f, 0.35f, 0.52f, 0.6f});
    // The accent covers columns 168 and 169 over the body's end, and the outline covers 170 and
    // 171. The last four columns get nothing drawn.
    canvas.FillRect(w - 8.0f, 0.0f, 2.0f, RIBBON_HEIGHT, ACCENT);
    canvas.FillRect(w - 6.0f, 0.0f, 2.0f, RIBBON_HEIGHT, OUTLINE);
    return canvas.ToKeyedImage();
}

RgbImage MenuArt::PillButton(bool p_pressed)
{
    Canvas canvas(PILL_WIDTH, PILL_HEIGHT);
    // A radius of half the height, 18, makes both ends semicircles.
    Face(canvas, PILL_WIDTH, PILL_HEIGHT, PILL_HEIGHT * 0.5f, Colour{0.45f, 0.72f, 0.58f}, Colour{0.12f, 0.32f, 0.26f},
         p_pressed);
    // The gloss band across the upper part appears only on the raised face.
    if (!p_pressed)
        canvas.FillRoundedRect(8.0f, 4.0f, PILL_WIDTH - 16.0f, PILL_HEIGHT * 0.38f, 7.0f,
                               Paint::Linear(0.0f, 4.0f, Colour{1.0f, 1.0f, 1.0f, 0.25f}, 0.0f, PILL_HEIGHT * 0.45f,
                                             Colour{1.0f, 1.0f, 1.0f, 0.0f}));
    canvas.AddNoise(0.01f, p_pressed ? 52 : 51);
    return canvas.ToKeyedImage();
}

RgbImage MenuArt::SliderTrack()
{
    const float w = TRACK_WIDTH;
    const float h = TRACK_HEIGHT;
    Canvas canvas(TRACK_WIDTH, TRACK_HEIGHT);
    // Filling the whole rectangle first leaves no pixel undrawn. This picture ends with ToImage
    // instead of ToKeyedImage.
    canvas.FillRect(0.0f, 0.0f, w, h, OUTLINE);
    canvas.FillRect(
        1.0f, 1.0f, w - 2.0f, h - 2.0f,
        Paint::Linear(0.0f, 1.0f, Colour{0.03f, 0.04f, 0.08f}, 0.0f, h - 1.0f, Colour{0.16f, 0.22f, 0.34f}));
    // A 2-pixel groove centred on y = 6, shading from steel at the left to the accent at the
    // right.
    canvas.FillRect(2.0f, h * 0.5f - 1.0f, w - 4.0f, 2.0f, Paint::Linear(0.0f, 0.0f, STEEL, w, 0.0f, ACCENT));
    return canvas.ToImage();
}

RgbImage MenuArt::SliderKnob()
{
    const float w = KNOB_WIDTH;
    const float h = KNOB_HEIGHT;
    Canvas canvas(KNOB_WIDTH, KNOB_HEIGHT);
    // Only a raised Face; the knob has no pressed form.
    Face(canvas, w, h, 4.0f, Colour{0.85f, 0.90f, 0.98f}, Colour{0.40f, 0.50f, 0.66f}, false);
    // Three grip lines at y = 8, 12 and 16, inset 4 pixels on each side.
    for (float y : {h * 0.5f - 4.0f, h * 0.5f, h * 0.5f + 4.0f})
        canvas.DrawLine(4.0f, y, w - 4.0f, y, 1.0f, Colour{0.10f, 0.14f, 0.24f, 0.8f});
    return canvas.ToKeyedImage();
}

RgbImage MenuArt::CheckMark()
{
    const float s = CHECK_SIZE;
    Canvas canvas(CHECK_SIZE, CHECK_SIZE);
    // The points are fractions of CHECK_SIZE, so the tick scales with it; at 24 the first point is
    // (2.88, 13.2).
    const std::vector<Canvas::Point> tick = {{s * 0.12f, s * 0.55f}, {s * 0.26f, s * 0.41f}, {s * 0.42f, s * 0.58f},
                                             {s * 0.76f, s * 0.14f}, {s * 0.90f, s * 0.27f}, {s * 0.43f, s * 0.86f}};
    canvas.FillPolygon(tick, OUTLINE, Canvas::Blend::OVER, 1.4f);
    // A vertical gradient from light green at the top to deep green at the bottom.
    canvas.FillPolygon(tick,
                       Paint::Linear(0.0f, 0.0f, Colour{0.6f, 1.0f, 0.55f}, 0.0f, s, Colour{0.12f, 0.62f, 0.22f}));
    return canvas.ToKeyedImage();
}

RgbImage MenuArt::HudScreenshot()
{
    const float w = SCREENSHOT_WIDTH;
    const float h = SCREENSHOT_HEIGHT;
    Canvas canvas(SCREENSHOT_WIDTH, SCREENSHOT_HEIGHT);
    SpaceBackdrop::Draw(canvas, SpaceBackdrop::Style{77, Colour{0.02f, 0.03f, 0.08f}, Colour{0.04f, 0.02f, 0.07f},
                                                     Colour{0.30f, 0.20f, 0.55f}, Colour{0.08f, 0.20f, 0.40f}, 0.6f,
                                                     2.0f, 120});
    // The player's ship in the middle and two raiders closing in.
    auto ship = [&canvas](float p_x, float p_y, float p_size, float p_angle, const Colour& p_hull) {
        // The unit shape has its nose at (0, -1), so an angle of 0 points straight up. Each point
        // is rotated by p_angle, scaled by p_size and moved to (p_x, p_y).
        const float c = std::cos(p_angle);
        const float sn = std::sin(p_angle);
        std::vector<Canvas::Point> body;
        for (const Canvas::Point& p :
             std::vector<Canvas::Point>{{0.0f, -1.0f}, {0.7f, 0.8f}, {0.0f, 0.45f}, {-0.7f, 0.8f}})
            body.push_back({p_x + (p.x * c - p.y * sn) * p_size, p_y + (p.x * sn + p.y * c) * p_size});
        canvas.FillPolygon(body, OUTLINE, Canvas::Blend::OVER, 1.0f);
        canvas.FillPolygon(body, p_hull);
        // The engine glow sits at (0, 0.6) of the unit shape, rotated the same way, behind the
        // nose. For the centre ship (angle 0.3, size 14) the offset is about (-2.48, 8.02).
        canvas.Glow(p_x - sn * 0.6f * p_size, p_y + c * 0.6f * p_size, p_size * 0.35f, Colour{1.0f, 0.6f, 0.2f});
    };
    // The player's ship sits at (150, 123.75); the two raiders are smaller and red.
    ship(w * 0.5f, h * 0.55f, 14.0f, 0.3f, Colour{0.75f, 0.82f, 0.95f});
    ship(w * 0.78f, h * 0.30f, 10.0f, 3.6f, Colour{0.85f, 0.35f, 0.30f});
    ship(w * 0.25f, h * 0.28f, 9.0f, 2.4f, Colour{0.85f, 0.35f, 0.30f});
    // A green shot from near the player towards the right-hand raider. It is added onto the
    // backdrop, so it brightens instead of covering.
    canvas.DrawLine(w * 0.52f, h * 0.50f, w * 0.70f, h * 0.36f, 1.5f, Colour{0.5f, 1.0f, 0.6f, 0.9f},
                    Canvas::Blend::ADD);
    // Where the display's panels may stand.
    canvas.StrokeRoundedRect(1.0f, 1.0f, w - 2.0f, h - 2.0f, 4.0f, 1.5f, ACCENT.WithAlpha(0.6f));
    canvas.AddNoise(0.01f, 78);
    // This picture is returned unkeyed with ToImage.
    return canvas.ToImage();
}

RgbImage MenuArt::HudLayoutPiece(HudPiece p_piece)
{
    const float w = HUD_PIECE_WIDTH;
    const float h = HUD_PIECE_HEIGHT;
    Canvas canvas(HUD_PIECE_WIDTH, HUD_PIECE_HEIGHT);
    // Every piece shares the light panel, and the switch only draws the icon on top. A value
    // outside the three cases leaves the panel bare.
    LightPanel(canvas, w, h);
    const Colour ink = Colour{0.22f, 0.24f, 0.30f};
    switch (p_piece)
    {
    case HudPiece::RADAR:
    {
        // Centred at (37.5, 28): a disc of radius 23 with rings at 22, 15 and 8, a cross, a sweep
        // line to the upper right and two blips.
        const float cx = w * 0.5f;
        const float cy = h * 0.5f;
        canvas.FillCircle(cx, cy, 23.0f, Colour{0.45f, 0.48f, 0.54f});
        for (float r : {22.0f, 15.0f, 8.0f})
            canvas.StrokeCircle(cx, cy, r, 1.0f, Colour{0.92f, 0.94f, 0.98f});
        canvas.DrawLine(cx - 22.0f, cy, cx + 22.0f, cy, 0.8f, Colour{0.85f, 0.88f, 0.92f});
        canvas.DrawLine(cx, cy - 22.0f, cx, cy + 22.0f, 0.8f, Colour{0.85f, 0.88f, 0.92f});
        canvas.DrawLine(cx, cy, cx + 15.0f, cy - 15.0f, 2.0f, Colour{1.0f, 1.0f, 1.0f});
        canvas.FillCircle(cx + 9.0f, cy + 7.0f, 2.0f, ink);
        canvas.FillCircle(cx - 12.0f, cy - 5.0f, 2.0f, ink);
        break;
    }
    case HudPiece::STATUS:
    {
        // Three bars at y = 10, 24 and 38, filled to 85%, 60% and 40% of the 57-pixel inner width,
        // about 48, 34 and 23 pixels.
        const float lengths[] = {0.85f, 0.6f, 0.4f};
        for (int i = 0; i < 3; ++i)
        {
            const float y = 10.0f + 14.0f * static_cast<float>(i);
            canvas.FillRoundedRect(8.0f, y, w - 16.0f, 8.0f, 3.0f, Colour{0.45f, 0.48f, 0.54f});
            canvas.FillRoundedRect(9.0f, y + 1.0f, (w - 18.0f) * lengths[i], 6.0f, 2.5f, ink);
        }
        break;
    }
    case HudPiece::COMM:
    {
        // A portrait box with a head and shoulders, three text lines to its right (the last one
        // shorter) and an input bar along the bottom.
        canvas.FillRoundedRect(6.0f, 8.0f, 20.0f, 24.0f, 3.0f, Colour{0.45f, 0.48f, 0.54f});
        canvas.FillCircle(16.0f, 16.0f, 5.0f, ink);
        canvas.FillEllipse(16.0f, 29.0f, 8.0f, 5.0f, ink);
        for (int i = 0; i < 3; ++i)
            canvas.FillRoundedRect(31.0f, 10.0f + 8.0f * static_cast<float>(i), (i == 2 ? 24.0f : 37.0f), 4.0f, 2.0f,
                                   ink);
        canvas.FillRoundedRect(6.0f, 38.0f, w - 12.0f, 10.0f, 3.0f, Colour{0.45f, 0.48f, 0.54f});
        break;
    }
    }
    return canvas.ToKeyedImage();
}

bool MenuArt::WriteAll(const std::string& p_artFolder)
{
    // Index i names BoxPiece(i), so this order has to match CORNERS.
    const char* const BOX_NAMES[8] = {"box_topleft", "box_topright", "box_bottomleft", "box_bottomright",
                                      "box_top",     "box_left",     "box_right",      "box_bottom"};
    // Each file path is the folder, a slash, the name and ".bmp".
    const std::string folder = p_artFolder + "/";
    bool ok = true;
    // Write24 runs before ok is tested, so every file is still attempted after one fails; ok stays
    // false once any write has failed.
    auto write = [&ok, &folder](const std::string& p_name, const RgbImage& p_image) {
        ok = BmpWriter::Write24(folder + p_name + ".bmp", p_image) && ok;
    };
    for (int i = 0; i < 8; ++i)
        write(BOX_NAMES[i], BoxPiece(i));
    write("menu_title_bg", TitlePlate());
    write("ribbon", Ribbon());
    write("button_up2", PillButton(false));
    write("button_down2", PillButton(true));
    write("slider_bg", SliderTrack());
    write("slider", SliderKnob());
    write("check", CheckMark());
    write("hud_customize_screenshot", HudScreenshot());
    write("hud_customize_radar", HudLayoutPiece(HudPiece::RADAR));
    write("hud_customize_status", HudLayoutPiece(HudPiece::STATUS));
    write("hud_customize_comm", HudLayoutPiece(HudPiece::COMM));
    return ok;
}
