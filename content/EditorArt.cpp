/*
 * Paints the editor's blank map cell and its program icon on a Canvas and writes them out.
 * BlankTile draws an amber diagonal hatch, a rounded border and a crossed circle over a slate
 * gradient. Icon lays its shapes out on a 32-unit grid scaled to the requested size, and returns
 * colour and alpha separately. WriteAll saves the tile as a 24-bit bitmap and packs both icon
 * sizes into one icon file, attempting each file even when the other fails.
 */
#include "content/EditorArt.h"

#include "content/BmpWriter.h"
#include "content/Canvas.h"
#include "content/IcoWriter.h"

#include <cmath>

namespace
{
const Colour SLATE = Colour::FromBytes(38, 42, 52);
const Colour SLATE_LIGHT = Colour::FromBytes(58, 64, 78);
const Colour AMBER = Colour::FromBytes(214, 150, 40);
const Colour DEEP = Colour::FromBytes(14, 22, 48);
const Colour TEAL = Colour::FromBytes(40, 120, 140);
const Colour TEAL_LIGHT = Colour::FromBytes(90, 190, 200);
const Colour HULL = Colour::FromBytes(235, 230, 220);
const Colour FLAME = Colour::FromBytes(255, 140, 40);
} // namespace

RgbImage EditorArt::BlankTile()
{
    const float size = static_cast<float>(BLANK_TILE_SIZE);
    Canvas canvas(BLANK_TILE_SIZE, BLANK_TILE_SIZE);
    canvas.Fill(Paint::Linear(0.0f, 0.0f, SLATE_LIGHT, size, size, SLATE));
    // A hatch that no painted cell has, so a forgotten cell shows at a glance.
    for (float offset = -size; offset < size; offset += 16.0f)
        canvas.DrawLine(offset, size, offset + size, 0.0f, 3.0f, AMBER.WithAlpha(0.55f));
    canvas.StrokeRoundedRect(3.0f, 3.0f, size - 6.0f, size - 6.0f, 6.0f, 3.0f, AMBER);
    canvas.FillCircle(size / 2, size / 2, 18.0f, SLATE);
    canvas.StrokeCircle(size / 2, size / 2, 18.0f, 3.0f, AMBER);
    canvas.DrawLine(size / 2 - 9.0f, size / 2 - 9.0f, size / 2 + 9.0f, size / 2 + 9.0f, 4.0f, AMBER);
    canvas.DrawLine(size / 2 - 9.0f, size / 2 + 9.0f, size / 2 + 9.0f, size / 2 - 9.0f, 4.0f, AMBER);
    // A little grain, like worn paint, so it does not read as a flat fill.
    canvas.AddNoise(0.035f, 0x5EEDB1A4ull);
    return canvas.ToImage();
}

RgbImage EditorArt::Icon(int p_size, std::vector<uint8_t>& p_alpha)
{
    const float s = static_cast<float>(p_size);
    // Every coordinate below is in units of a 32-pixel design. At 16 pixels a unit is 0.5, so a
    // cell is 4 pixels.
    const float unit = s / 32.0f;
    Canvas canvas(p_size, p_size);
    canvas.FillRoundedRect(0.5f * unit, 0.5f * unit, s - unit, s - unit, 5.0f * unit,
                           Paint::Linear(0, 0, DEEP.Scaled(1.6f), s, s, DEEP));
    // A three by three map of tiles.
    const float cell = 8.0f * unit;
    for (int row = 0; row < 3; ++row)
    {
        for (int column = 0; column < 3; ++column)
        {
            // Cells start 4 units in and span 24 units in all. Each cell is shrunk by half a unit
            // per side to leave a gap. Cells whose row and column add to an even number share a
            // colour, which gives a checkerboard.
            const float x = 4.0f * unit + column * cell;
            const float y = 4.0f * unit + row * cell;
            const Colour colour = (row + column) % 2 == 0 ? TEAL : TEAL_LIGHT.Scaled(0.8f);
            canvas.FillRect(x + 0.5f * unit, y + 0.5f * unit, cell - unit, cell - unit, colour);
        }
    }
    // A ship crossing the map, nose up and to the right, with its engine glow.
    const float cx = 20.0f * unit;
    const float cy = 13.0f * unit;
    // The glow is painted before the hull so that the hull covers part of it. It sits down and
    // left of cx, cy, behind the tail, since the nose points up and right.
    canvas.Glow(cx - 5.0f * unit, cy + 5.0f * unit, 3.0f * unit, FLAME);
    canvas.FillPolygon({{cx + 7.0f * unit, cy - 7.0f * unit},
                        {cx + 2.0f * unit, cy + 6.0f * unit},
                        {cx - 1.0f * unit, cy + 1.0f * unit},
                        {cx - 6.0f * unit, cy - 2.0f * unit}},
                       HULL);
    canvas.StrokeRoundedRect(0.5f * unit, 0.5f * unit, s - unit, s - unit, 5.0f * unit, unit, AMBER);

    RgbImage image(p_size, p_size);
    // assign sizes the buffer to one byte per pixel and clears anything the caller left in it.
    p_alpha.assign(static_cast<size_t>(p_size * p_size), 0);
    for (int y = 0; y < p_size; ++y)
    {
        for (int x = 0; x < p_size; ++x)
        {
            const Colour colour = canvas.Get(x, y);
            // Clamps a channel to 0..1 before scaling, then rounds to nearest. For example, 0.5
            // becomes 128, and out-of-range values saturate at 0 or 255.
            auto byte = [](float p_value) {
                return static_cast<uint8_t>(std::lround(std::fmin(std::fmax(p_value, 0.0f), 1.0f) * 255.0f));
            };
            image.Set(x, y, Rgb{byte(colour.r), byte(colour.g), byte(colour.b)});
            p_alpha[static_cast<size_t>(y * p_size + x)] = byte(colour.a);
        }
    }
    return image;
}

bool EditorArt::WriteAll(const std::string& p_root, std::vector<std::string>& p_errors)
{
    bool ok = true;
    const std::string blank = p_root + "/Art/blanktile.bmp";
    if (!BmpWriter::Write24(blank, BlankTile()))
    {
        p_errors.push_back("cannot write " + blank);
        ok = false;
    }
    // Entry 0 holds the 16-pixel image and entry 1 the 32-pixel one. Each Icon call fills its own
    // entry's alpha bytes directly.
    std::vector<IcoWriter::Image> images(2);
    images[0].m_pixels = Icon(16, images[0].m_alpha);
    images[1].m_pixels = Icon(32, images[1].m_alpha);
    const std::string icon = p_root + "/ZepEdit.ico";
    if (!BmpWriter::WriteBytes(icon, IcoWriter::Encode(images)))
    {
        p_errors.push_back("cannot write " + icon);
        ok = false;
    }
    return ok;
}
