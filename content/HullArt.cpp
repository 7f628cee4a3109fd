/*
 * Renders the frames of a ship hull onto a Canvas and writes the whole set as BMP files. Frame
 * maps hull units to pixels through Mapping, which folds the bank into every point. It then paints
 * in a fixed order: engine flames, dark rim, lit body, accent panels, bank shading, spine and
 * canopy, then noise. Mirrored and Side turn the Design's right-half shapes into full polygons,
 * and WriteFrames calls Frame once per still, turn grade, direction and flame length.
 */
#include "content/HullArt.h"

#include "content/BmpWriter.h"
#include "content/Canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr float MARGIN = 2.0f;

// Where hull units land in the picture for a bank: the wing dipping into the
// turn is foreshortened, the whole hull narrows a little as it rolls.
struct Mapping
{
    float centreX;
    float halfWidth;
    float top;
    float length;
    float bank;

    Canvas::Point operator()(float p_u, float p_v) const
    {
        // dipping is positive only where u and bank share a sign, so only that wing is
        // foreshortened. With bank 0.5 and u 1, squeeze is 0.965 * (1 - 0.3 * 0.75) ≈ 0.748. With
        // u -1 it stays 0.965.
        const float dipping = std::max(0.0f, p_u * bank);
        const float squeeze = (1.0f - 0.07f * std::fabs(bank)) * (1.0f - 0.3f * std::min(1.0f, dipping * 1.5f));
        // The rolled hull also slides a touch towards the rising wing.
        return {centreX + halfWidth * (p_u * squeeze - 0.05f * bank), top + length * p_v};
    }
};

// Walks the right half forward, then back with u negated, so the polygon runs nose to tail and
// back up to the nose. Centre-line points are skipped on the way back so they are not doubled.
std::vector<Canvas::Point> Mirrored(const std::vector<HullArt::Point>& p_right, const Mapping& p_map)
{
    std::vector<Canvas::Point> points;
    for (const HullArt::Point& point : p_right)
        points.push_back(p_map(point.u, point.v));
    for (auto point = p_right.rbegin(); point != p_right.rend(); ++point)
    {
        if (point->u != 0.0f)
            points.push_back(p_map(-point->u, point->v));
    }
    return points;
}

// The order is not reversed, so the left copy (p_sign -1) winds the opposite way to the right one.
std::vector<Canvas::Point> Side(const std::vector<HullArt::Point>& p_points, float p_sign, const Mapping& p_map)
{
    std::vector<Canvas::Point> points;
    for (const HullArt::Point& point : p_points)
        points.push_back(p_map(point.u * p_sign, point.v));
    return points;
}

// Clamps each channel at 1 only. A factor above 1 brightens until the channel saturates, and alpha
// is kept as it is.
Colour Lit(const Colour& p_colour, float p_factor)
{
    return Colour{std::min(1.0f, p_colour.r * p_factor), std::min(1.0f, p_colour.g * p_factor),
                  std::min(1.0f, p_colour.b * p_factor), p_colour.a};
}

// A tapering flame from a nozzle: white-hot at the root, the engine's colour
// along its length, fading into space.
void Flame(Canvas& p_canvas, float p_x, float p_y, float p_halfWidth, float p_length, const Colour& p_colour)
{
    // The tongue is widest at the nozzle, narrows to 0.45 of that width at 55% of its length, and
    // comes to a point at the end.
    const std::vector<Canvas::Point> tongue = {{p_x - p_halfWidth, p_y},
                                               {p_x + p_halfWidth, p_y},
                                               {p_x + p_halfWidth * 0.45f, p_y + p_length * 0.55f},
                                               {p_x, p_y + p_length},
                                               {p_x - p_halfWidth * 0.45f, p_y + p_length * 0.55f}};
    // ADD blending makes overlapping flames brighten each other instead of covering each other.
    p_canvas.FillPolygon(tongue,
                         Paint::Linear(p_x, p_y, p_x, p_y + p_length,
                                       {{0.0f, p_colour.WithAlpha(1.0f)},
                                        {0.65f, p_colour.WithAlpha(0.8f)},
                                        {1.0f, p_colour.Scaled(0.6f).WithAlpha(0.4f)}}),
                         Canvas::Blend::ADD);
    // The near-white core fades to zero alpha by half the flame's length.
    const std::vector<Canvas::Point> core = {
        {p_x - p_halfWidth * 0.5f, p_y}, {p_x + p_halfWidth * 0.5f, p_y}, {p_x, p_y + p_length * 0.7f}};
    p_canvas.FillPolygon(core,
                         Paint::Linear(p_x, p_y, Colour{1.0f, 1.0f, 0.95f, 0.95f}, p_x, p_y + p_length * 0.5f,
                                       Colour{1.0f, 1.0f, 0.9f, 0.0f}),
                         Canvas::Blend::ADD);
    p_canvas.Glow(p_x, p_y + p_length * 0.2f, p_halfWidth * 2.2f, p_colour.WithAlpha(0.6f));
}
} // namespace

RgbImage HullArt::Frame(const Design& p_design, float p_bank, bool p_longFlame)
{
    const float width = static_cast<float>(p_design.width);
    const float height = static_cast<float>(p_design.height);
    Canvas canvas(p_design.width, p_design.height);
    // For a 64x64 design this gives centreX 32, halfWidth 30, top 2 and length 64 * 0.72 - 2 =
    // 44.08.
    const Mapping map{width * 0.5f, width * 0.5f - MARGIN, MARGIN, height * HULL_SHARE - MARGIN, p_bank};
    // This is the room between the tail and the bottom edge, less one pixel. With tailV 1 in a
    // 64x64 frame it is 64 - 46.08 - 1 = 16.92.
    const float flameRoom = height - (map.top + map.length * p_design.tailV) - 1.0f;

    // Engines first, so the hull covers the flames' roots.
    for (float engineU : p_design.engines)
    {
        for (float sign : {1.0f, -1.0f})
        {
            // An engine on the centre line is drawn once, not twice.
            if (engineU == 0.0f && sign < 0.0f)
                continue;
            const float u = engineU * sign;
            // Into a turn, the engines on the outside burn harder.
            const float push = 1.0f - 0.45f * std::clamp(u * p_bank * 1.6f, -1.0f, 1.0f);
            const float length = flameRoom * (p_longFlame ? 1.0f : 0.5f) * std::min(1.0f, push);
            const Canvas::Point nozzle = map(u, p_design.tailV - 0.02f);
            const float nozzleHalf = p_design.nozzleU * map.halfWidth;
            // The flame is never shorter than 2 pixels, even when the nozzle sits at the frame's
            // bottom.
            Flame(canvas, nozzle.x, nozzle.y, nozzleHalf, std::max(2.0f, length), p_design.flame);
            // The nozzle block is drawn after its flame so it covers the flame's root.
            canvas.FillRect(nozzle.x - nozzleHalf, nozzle.y - 3.0f, nozzleHalf * 2.0f, 4.0f, Lit(p_design.body, 0.35f));
        }
    }

    // The hull: a dark rim, then the body lit from the upper left.
    const std::vector<Canvas::Point> outline = Mirrored(p_design.outline, map);
    canvas.FillPolygon(outline, Colour{0.03f, 0.04f, 0.07f}, Canvas::Blend::OVER, 1.0f);
    // Slides both ends of the body gradient against the bank, so the bright corner follows the
    // roll.
    const float lightShift = 0.35f * p_bank;
    canvas.FillPolygon(
        outline,
        Paint::Linear(map.centreX - map.halfWidth * (0.9f + lightShift), map.top,
                      map.centreX + map.halfWidth * (0.9f - lightShift), map.top + map.length,
                      {{0.0f, Lit(p_design.body, 1.55f)}, {0.45f, p_design.body}, {1.0f, Lit(p_design.body, 0.38f)}}));

    // Accent panels, shaded the same way.
    for (const std::vector<Point>& panel : p_design.panels)
    {
        for (float sign : {1.0f, -1.0f})
        {
            // The left copy is brighter than the right, in keeping with light from the upper left.
            const float tone = sign < 0.0f ? 1.25f : 0.8f;
            canvas.FillPolygon(Side(panel, sign, map), Lit(p_design.accent, tone), Canvas::Blend::OVER, -0.4f);
        }
    }

    // The wing dipping into the turn falls into shadow, the rising one
    // catches the light.
    if (p_bank != 0.0f)
    {
        // The shadow runs across the hull, from transparent at the centre line to alpha 0.5 *
        // |bank| at the dipping wing's edge.
        const float sign = p_bank > 0.0f ? 1.0f : -1.0f;
        const float strength = std::fabs(p_bank);
        canvas.FillPolygon(outline,
                           Paint::Linear(map.centreX, 0.0f, Colour{0.0f, 0.0f, 0.05f, 0.0f},
                                         map.centreX + sign * map.halfWidth, 0.0f,
                                         Colour{0.0f, 0.0f, 0.05f, 0.5f * strength}),
                           Canvas::Blend::OVER, -0.8f);
        // The highlight sits on the wing opposite the dip, at u 0.6 and partway down the hull.
        const Canvas::Point rising = map(-sign * 0.6f, 0.45f);
        canvas.FillPolygon(outline,
                           Paint::Radial(rising.x, rising.y, map.halfWidth * 0.5f,
                                         Colour{0.9f, 0.95f, 1.0f, 0.3f * strength}, Colour{0.9f, 0.95f, 1.0f, 0.0f}),
                           Canvas::Blend::OVER, -0.8f);
    }

    // A bright spine and the cockpit canopy.
    const Canvas::Point spineTop = map(0.0f, 0.06f);
    // The spine stops short of the tail at 92% of tailV.
    const Canvas::Point spineEnd = map(0.0f, p_design.tailV * 0.92f);
    canvas.DrawLine(spineTop.x - 0.6f, spineTop.y, spineEnd.x - 0.6f, spineEnd.y, 1.0f,
                    Paint::Linear(0.0f, spineTop.y, Colour{1.0f, 1.0f, 1.0f, 0.55f}, 0.0f, spineEnd.y,
                                  Colour{1.0f, 1.0f, 1.0f, 0.05f}));
    const Canvas::Point cockpit = map(0.0f, p_design.cockpitV);
    // The canopy narrows by up to 15% at full bank, matching the hull's squeeze.
    const float cockpitRx = p_design.cockpitU * map.halfWidth * (1.0f - 0.15f * std::fabs(p_bank));
    const float cockpitRy = p_design.cockpitLength * map.length;
    // A canopy one pixel larger in each radius is drawn in near-black first, which leaves a dark
    // rim around the glass.
    canvas.FillEllipse(cockpit.x, cockpit.y, cockpitRx + 1.0f, cockpitRy + 1.0f, Colour{0.02f, 0.03f, 0.06f});
    canvas.FillEllipse(cockpit.x, cockpit.y, cockpitRx, cockpitRy,
                       Paint::Radial(cockpit.x - cockpitRx * 0.4f, cockpit.y - cockpitRy * 0.45f,
                                     std::max(cockpitRx, cockpitRy) * 1.6f,
                                     {{0.0f, Colour{0.85f, 0.97f, 1.0f}},
                                      {0.3f, Colour{0.25f, 0.55f, 0.8f}},
                                      {1.0f, Colour{0.03f, 0.08f, 0.2f}}}));

    // The seed depends only on the frame size, so the grain is the same on every run and in every
    // frame of a design.
    canvas.AddNoise(0.015f, static_cast<uint64_t>(p_design.width * 131 + p_design.height));
    return canvas.ToKeyedImage(0.35f);
}

bool HullArt::WriteFrames(const std::string& p_basePath, const Design& p_design, int p_grades)
{
    // The suffix buffer holds 48 characters; snprintf truncates rather than overflows.
    auto write = [&](const char* p_kind, int p_number, float p_bank, bool p_long) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, "_%s_%s%04d.bmp", p_long ? "long" : "short", p_kind, p_number);
        return BmpWriter::Write24(p_basePath + suffix, Frame(p_design, p_bank, p_long));
    };
    // write runs before the &&, so every file is still attempted after a failure, and ok stays
    // false once any write fails.
    bool ok = write("still", 0, 0.0f, false);
    ok = write("still", 0, 0.0f, true) && ok;
    for (int grade = 0; grade < p_grades; ++grade)
    {
        // Banks run from 1 / p_grades up to 1. With 4 grades they are 0.25, 0.5, 0.75 and 1, and
        // none is straight. A p_grades of 0 or less writes only the two stills.
        const float bank = static_cast<float>(grade + 1) / static_cast<float>(p_grades);
        for (bool longFlame : {false, true})
        {
            ok = write("left", grade, -bank, longFlame) && ok;
            ok = write("right", grade, bank, longFlame) && ok;
        }
    }
    return ok;
}
