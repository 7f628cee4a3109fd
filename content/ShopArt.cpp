/*
 * Paints the shop screen's pictures on canvases and returns them with their paths under Art.
 * ShipDisplay draws the ship through Ship, then the weapon-mount markers through Mount, then the
 * glass plates through Plate. The plates are placed so their rows meet the points where the shop
 * prints part names. The other pictures are one-pixel fills, among them the colour key, and the up
 * and down arrow buttons in both pressed states.
 */
#include "content/ShopArt.h"

#include <algorithm>

namespace
{
// Height of one plate row; it matches the 20-unit step between the shop's text lines, as from the
// hull at y 135 to the shield at 155.
constexpr float ROW = 20.0f;
} // namespace

std::vector<NamedPicture> ShopArt::Pictures()
{
    using Direction = ArtKit::Direction;
    std::vector<NamedPicture> pictures;
    pictures.push_back({"Art/menu/ship_display.bmp", ShipDisplay()});
    // Pure green is the game's transparent key, so this picture is a single see-through pixel.
    pictures.push_back({"Art/clear_pix.bmp", Fill(Rgb{0, 255, 0})});
    pictures.push_back({"Art/grey_pix.bmp", Fill(ROW_PRESSED)});
    // Gives four button pictures, each arrow in an _up and a _down file.
    for (const bool pressed : {false, true})
    {
        const std::string state = pressed ? "_down.bmp" : "_up.bmp";
        pictures.push_back(
            {"Art/up_arrow_button" + state, ArtKit::ArrowButton(ARROW_WIDTH, ARROW_HEIGHT, Direction::UP, pressed)});
        pictures.push_back({"Art/down_arrow_button" + state,
                            ArtKit::ArrowButton(ARROW_WIDTH, ARROW_HEIGHT, Direction::DOWN, pressed)});
    }
    return pictures;
}

RgbImage ShopArt::Fill(Rgb p_colour)
{
    return RgbImage(1, 1, p_colour);
}

void ShopArt::Ship(Canvas& p_canvas)
{
    const float mid = SHIP_WIDTH * 0.5f;
    // The right half, nose to tail; the left half mirrors it.
    const float half[][2] = {{160, 22},  {168, 40},  {176, 70},  {184, 96},  {298, 110}, {316, 120}, {316, 146},
                             {292, 151}, {206, 174}, {212, 190}, {216, 256}, {206, 278}, {176, 278}, {168, 268}};
    std::vector<Canvas::Point> hull;
    for (const auto& point : half)
        hull.push_back({point[0], point[1]});
    // Walks the half back from tail to nose and mirrors each x about mid, so the outline runs down
    // the right side and back up the left; points whose x equals mid lie on the centre line and
    // are not added twice.
    for (int i = static_cast<int>(std::size(half)) - 1; i >= 0; --i)
        if (half[i][0] != mid)
            hull.push_back({2.0f * mid - half[i][0], half[i][1]});

    // Engine light behind the nozzles first, so the hull sits over it.
    for (float x : {mid - 26.0f, mid + 26.0f})
    {
        p_canvas.FillEllipse(x, 281.0f, 12.0f, 5.0f, ArtKit::OUTLINE);
        p_canvas.FillEllipse(x, 282.0f, 9.0f, 4.0f,
                             Paint::Radial(x, 281.0f, 10.0f, Colour{0.9f, 0.97f, 1.0f}, Colour{0.3f, 0.6f, 1.0f}));
    }
    p_canvas.FillPolygon(hull, ArtKit::OUTLINE, Canvas::Blend::OVER, 1.4f);
    p_canvas.FillPolygon(hull, Paint::Linear(40.0f, 20.0f, 280.0f, 290.0f,
                                             {{0.0f, Colour{0.82f, 0.86f, 0.94f}},
                                              {0.45f, Colour{0.46f, 0.52f, 0.64f}},
                                              {1.0f, Colour{0.16f, 0.20f, 0.30f}}}));
    // Panel lines: the spine, the wing roots and the engine block.
    const Colour line = ArtKit::OUTLINE.WithAlpha(0.55f);
    p_canvas.DrawLine(mid, 100.0f, mid, 268.0f, 1.0f, line);
    for (float side : {-1.0f, 1.0f})
    {
        p_canvas.DrawLine(mid + side * 24.0f, 96.0f, mid + side * 46.0f, 174.0f, 1.0f, line);
        p_canvas.DrawLine(mid + side * 46.0f, 176.0f, mid + side * 52.0f, 256.0f, 1.0f, line);
        p_canvas.DrawLine(mid + side * 70.0f, 104.0f, mid + side * 150.0f, 114.0f, 1.0f, line);
        // An accent stripe along each wing.
        p_canvas.DrawLine(mid + side * 60.0f, 118.0f, mid + side * 146.0f, 128.0f, 3.0f,
                          ArtKit::ACCENT.WithAlpha(0.45f));
    }
    // Air intakes beside the canopy, lights on the wing tips, a lit ridge
    // along the spine.
    for (float side : {-1.0f, 1.0f})
    {
        // The intakes sit 21 units either side of mid; each dark slot lies 1.5 units inside its
        // outline rect on every side.
        p_canvas.FillRoundedRect(mid + side * 21.0f - 4.0f, 96.0f, 8.0f, 26.0f, 3.0f, ArtKit::OUTLINE.WithAlpha(0.9f));
        p_canvas.FillRoundedRect(
            mid + side * 21.0f - 2.5f, 98.0f, 5.0f, 22.0f, 2.0f,
            Paint::Linear(0.0f, 98.0f, Colour{0.02f, 0.03f, 0.06f}, 0.0f, 120.0f, Colour{0.18f, 0.22f, 0.32f}));
        // The side sign picks the colour: red on the left tip, green on the right.
        p_canvas.FillCircle(mid + side * 150.0f, 148.0f, 2.6f,
                            side < 0.0f ? Colour{1.0f, 0.3f, 0.25f} : Colour{0.35f, 1.0f, 0.78f});
    }
    p_canvas.DrawLine(mid - 1.5f, 96.0f, mid - 1.5f, 266.0f, 1.0f, Colour{1.0f, 1.0f, 1.0f, 0.22f});
    // The canopy.
    p_canvas.FillEllipse(mid, 72.0f, 10.0f, 22.0f, ArtKit::OUTLINE);
    p_canvas.FillEllipse(
        mid, 72.0f, 8.5f, 20.5f,
        Paint::Linear(mid - 8.0f, 52.0f, Colour{0.75f, 0.95f, 1.0f}, mid + 8.0f, 92.0f, Colour{0.05f, 0.18f, 0.35f}));
    p_canvas.FillEllipse(mid - 3.0f, 64.0f, 2.0f, 8.0f, Colour{1.0f, 1.0f, 1.0f, 0.5f});
}

void ShopArt::Plate(Canvas& p_canvas, float p_x, float p_y, float p_right, const std::vector<const char*>& p_captions,
                    float p_labelX, bool p_captionBelow)
{
    const float rows = static_cast<float>(p_captions.size());
    // Two rows beside their captions give 2 * 20 + 2 = 42 units; one row with its caption below
    // gives 20 + 11 + 2 = 33, so a wing plate at y 98 ends at 131.
    const float height = rows * ROW + (p_captionBelow ? 11.0f : 0.0f) + 2.0f;
    const float width = p_right - p_x;
    // Dark glass: the hull shows through it dimly where it lies on the ship.
    p_canvas.FillRoundedRect(p_x, p_y, width, height, 5.0f, ArtKit::OUTLINE.WithAlpha(0.9f));
    p_canvas.FillRoundedRect(p_x + 1.2f, p_y + 1.2f, width - 2.4f, height - 2.4f, 4.0f,
                             Paint::Linear(0.0f, p_y, Colour{0.06f, 0.12f, 0.22f, 0.88f}, 0.0f, p_y + height,
                                           Colour{0.02f, 0.05f, 0.11f, 0.88f}));
    p_canvas.StrokeRoundedRect(p_x + 1.5f, p_y + 1.5f, width - 3.0f, height - 3.0f, 3.8f, 1.0f,
                               ArtKit::ACCENT.WithAlpha(0.45f));
    // Dividers go only between rows, one unit below each row boundary, so a one-row plate has
    // none.
    for (size_t i = 1; i < p_captions.size(); ++i)
    {
        const float y = p_y + ROW * static_cast<float>(i) + 1.0f;
        p_canvas.DrawLine(p_x + 4.0f, y, p_right - 4.0f, y, 1.0f, ArtKit::ACCENT.WithAlpha(0.2f));
    }
    const TextRenderer font(ArtKit::CONDENSED, 8);
    // Without the condensed font the plate keeps its glass and dividers but gets no captions and
    // no separator line.
    if (!font.IsLoaded())
        return;
    const Colour ink = ArtKit::ACCENT.WithAlpha(0.8f);
    for (size_t i = 0; i < p_captions.size(); ++i)
    {
        if (p_captionBelow)
            font.Draw(p_canvas, p_labelX, p_y + height - 4.0f, p_captions[i], ink, 1.0f);
        else
        {
            // Captions beside the names are right-aligned to 6 units left of p_labelX, with the
            // baseline 14 units into their row.
            const float right = p_labelX - 6.0f;
            font.Draw(p_canvas, right - font.Measure(p_captions[i], 1.0f), p_y + ROW * static_cast<float>(i) + 14.0f,
                      p_captions[i], ink, 1.0f);
        }
    }
    if (!p_captionBelow)
        p_canvas.DrawLine(p_labelX - 3.0f, p_y + 4.0f, p_labelX - 3.0f, p_y + height - 4.0f, 1.0f,
                          ArtKit::ACCENT.WithAlpha(0.3f));
}

void ShopArt::Mount(Canvas& p_canvas, float p_x, float p_y)
{
    // Dark disc of radius 6.5 under a glowing ring of radius 4.5 and a cross 5 units across, all
    // centred on the mount point.
    p_canvas.FillCircle(p_x, p_y, 6.5f, ArtKit::OUTLINE.WithAlpha(0.85f));
    p_canvas.Glow(p_x, p_y, 4.0f, ArtKit::ACCENT.Scaled(0.4f));
    p_canvas.StrokeCircle(p_x, p_y, 4.5f, 1.3f, ArtKit::ACCENT);
    p_canvas.DrawLine(p_x - 2.5f, p_y, p_x + 2.5f, p_y, 1.0f, ArtKit::ACCENT);
    p_canvas.DrawLine(p_x, p_y - 2.5f, p_x, p_y + 2.5f, 1.0f, ArtKit::ACCENT);
}

RgbImage ShopArt::ShipDisplay()
{
    Canvas canvas(SHIP_WIDTH, SHIP_HEIGHT);
    // The ship goes down first, so the mounts and the partly transparent plates are painted over
    // it.
    Ship(canvas);
    const float mid = SHIP_WIDTH * 0.5f;
    // The weapon mounts, each beside the plate that names its weapon.
    Mount(canvas, mid, 34.0f);
    Mount(canvas, 20.0f, 140.0f);
    Mount(canvas, SHIP_WIDTH - 20.0f, 140.0f);
    Mount(canvas, mid, 256.0f);
    // The shop prints the part names from these points, 16 units tall:
    // forward weapon (90, 2), left (2, 100), right (220, 100), hull
    // (90, 135), shield (90, 155), rear weapon (90, 200), engine (90, 220).
    // Each plate holds its names beside a caption, or above it on the wings.
    Plate(canvas, 42.0f, 0.0f, 212.0f, {"FRONT"}, 90.0f, false);
    // Wing plates put the caption under the name row, starting at x 4 and 222, just right of the
    // text points at 2 and 220.
    Plate(canvas, 0.0f, 98.0f, 122.0f, {"LEFT WEAPON"}, 4.0f, true);
    Plate(canvas, 216.0f, 98.0f, 320.0f, {"RIGHT WEAPON"}, 222.0f, true);
    // Plate tops sit 2 units above their first text point and the second row starts 20 lower, so
    // this plate at 133 holds the text at 135 and 155, with the print x of 90 as p_labelX.
    Plate(canvas, 42.0f, 133.0f, 212.0f, {"HULL", "SHIELD"}, 90.0f, false);
    Plate(canvas, 42.0f, 198.0f, 212.0f, {"REAR", "ENGINE"}, 90.0f, false);
    // A fixed seed gives the same grain on every run.
    canvas.AddNoise(0.01f, 71);
    return canvas.ToKeyedImage();
}
