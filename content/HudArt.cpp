/*
 * Paints the HUD pieces, the briefing backdrop, the pause and result screens and two entity
 * sprites, and pairs each with its data path. Every picture function builds its own Canvas and
 * paints back to front: a dark outline shape first, then a shaded fill over it, then highlights
 * and additive glows. It then adds noise with a seed of its own and converts the canvas; every
 * picture is keyed except Planets. Polar and Strut are shared by the radar, beacon and station,
 * and StatusCaption right-aligns the status panel's labels. The placement numbers line up with
 * where the game draws its own bars, text and buttons.
 */
#include "content/HudArt.h"

#include "content/SlideArt.h"
#include "content/SpaceBackdrop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float PI = std::numbers::pi_v<float>;

// Angle 0 points along +x, and angles are in radians. The radar's nose arrow sits at cy − 63 and
// points UP, so y grows downward here.
Canvas::Point Polar(float p_cx, float p_cy, float p_radius, float p_angle)
{
    return Canvas::Point{p_cx + std::cos(p_angle) * p_radius, p_cy + std::sin(p_angle) * p_radius};
}

// A spoke or fin: a bar from p_inner to p_outer along p_angle, shaded along its length.
void Strut(Canvas& p_canvas, float p_cx, float p_cy, float p_inner, float p_outer, float p_angle, float p_width)
{
    const Canvas::Point a = Polar(p_cx, p_cy, p_inner, p_angle);
    const Canvas::Point b = Polar(p_cx, p_cy, p_outer, p_angle);
    // Three strokes go on the same segment: a dark outline 2.5 wider, the shaded body, and a faint
    // quarter-width highlight down the middle.
    p_canvas.DrawLine(a.x, a.y, b.x, b.y, p_width + 2.5f, ArtKit::OUTLINE);
    // The gradient spans the whole square around the outer radius rather than the strut itself.
    // Every strut therefore shades from light at the upper left to dark at the lower right,
    // whatever its angle.
    p_canvas.DrawLine(a.x, a.y, b.x, b.y, p_width,
                      Paint::Linear(p_cx - p_outer, p_cy - p_outer, Colour{0.78f, 0.84f, 0.94f}, p_cx + p_outer,
                                    p_cy + p_outer, Colour{0.20f, 0.25f, 0.36f}));
    p_canvas.DrawLine(a.x, a.y, b.x, b.y, p_width * 0.25f, Colour{1.0f, 1.0f, 1.0f, 0.25f});
}
} // namespace

std::vector<NamedPicture> HudArt::Pictures()
{
    std::vector<NamedPicture> pictures;
    // The first six go under Art, and the beacon and station sprites go under Entity.
    pictures.push_back({"Art/hudradar.bmp", Radar()});
    pictures.push_back({"Art/hudstats.bmp", StatusPanel()});
    pictures.push_back({"Art/planets.bmp", Planets()});
    pictures.push_back({"Art/menugreenbg.bmp", PauseBackground()});
    pictures.push_back({"Art/victorybanner.bmp", Banner(true)});
    pictures.push_back({"Art/defeatbanner.bmp", Banner(false)});
    pictures.push_back({"Entity/beacon.bmp", Beacon()});
    pictures.push_back({"Entity/station.bmp", Station()});
    return pictures;
}

RgbImage HudArt::Radar()
{
    Canvas canvas(RADAR_WIDTH, RADAR_HEIGHT);
    const float cx = FACE_X;
    const float cy = FACE_Y;

    // A console strip to the right of the face, kept above y 40 where the
    // mission's messages begin.
    const std::vector<Canvas::Point> wing = {{118.0f, 2.0f},  {244.0f, 2.0f},  {254.0f, 12.0f},
                                             {254.0f, 24.0f}, {244.0f, 34.0f}, {118.0f, 34.0f}};
    // The same polygon is filled twice, with +1 and then −1 as the last argument. The dark first
    // fill shows as a border around the gradient fill.
    canvas.FillPolygon(wing, ArtKit::OUTLINE, Canvas::Blend::OVER, 1.0f);
    canvas.FillPolygon(
        wing,
        Paint::Linear(
            0.0f, 2.0f, 0.0f, 34.0f,
            {{0.0f, Colour{0.40f, 0.52f, 0.70f}}, {0.4f, ArtKit::STEEL}, {1.0f, Colour{0.10f, 0.15f, 0.26f}}}),
        Canvas::Blend::OVER, -1.0f);
    // A thin pale line just under the strip's top edge catches the light. It starts at 158, clear
    // of the housing drawn next.
    canvas.DrawLine(158.0f, 3.8f, 242.0f, 3.8f, 1.0f, Colour{0.85f, 0.93f, 1.0f, 0.55f});

    // The housing: a steel ring with a tick every ten degrees.
    canvas.FillCircle(cx, cy, 81.5f, ArtKit::OUTLINE);
    // The housing is drawn after the strip, so its ring covers the strip's left end at x 118.
    canvas.FillCircle(
        cx, cy, 80.0f,
        Paint::Linear(
            cx - 55.0f, cy - 70.0f, cx + 55.0f, cy + 70.0f,
            {{0.0f, Colour{0.66f, 0.76f, 0.92f}}, {0.45f, ArtKit::STEEL}, {1.0f, Colour{0.07f, 0.11f, 0.21f}}}));
    // There are 36 ticks, one every 10 degrees. Every third tick (each 30 degrees) reaches out to
    // 80 instead of 78.6.
    for (int i = 0; i < 36; ++i)
    {
        const float angle = static_cast<float>(i) * PI / 18.0f;
        const Canvas::Point a = Polar(cx, cy, 77.0f, angle);
        const Canvas::Point b = Polar(cx, cy, i % 3 == 0 ? 80.0f : 78.6f, angle);
        canvas.DrawLine(a.x, a.y, b.x, b.y, 1.0f, ArtKit::OUTLINE.WithAlpha(0.75f));
    }

    // The strip's readout and caption, after the housing that overlaps its end.
    ArtKit::Well(canvas, 180.0f, 8.0f, 66.0f, 19.0f, 4.0f);
    // The text needs a loaded font. The well and the rivet are drawn either way.
    const TextRenderer small(ArtKit::CONDENSED, 9);
    if (small.IsLoaded())
    {
        small.DrawCentred(canvas, 213.0f, 21.0f, "RANGE 3000", ArtKit::ACCENT, 0.2f);
        // RADAR is right-aligned so it ends at x 173, just left of the readout well at 180.
        ArtKit::OutlinedText(canvas, small, 173.0f - small.Measure("RADAR", 1.0f), 22.0f, "RADAR",
                             Colour{0.85f, 0.92f, 1.0f}, 1.0f);
    }
    ArtKit::Rivet(canvas, 249.0f, 18.0f);

    // The face: a dark glass screen with range rings, a cross and the sweep.
    canvas.FillCircle(cx, cy, FACE_RADIUS + 0.5f, ArtKit::OUTLINE);
    // The glass is drawn 0.8 inside the radius, over a fill 0.5 outside it, which leaves a dark
    // rim about 1.3 wide.
    canvas.FillCircle(cx, cy, FACE_RADIUS - 0.8f,
                      Paint::Radial(cx, cy, FACE_RADIUS,
                                    {{0.0f, Colour{0.05f, 0.17f, 0.24f}},
                                     {0.7f, Colour{0.02f, 0.08f, 0.13f}},
                                     {1.0f, Colour{0.01f, 0.02f, 0.05f}}}));
    // −0.28π is about −50 degrees, which puts the sweep line up and to the right of the centre.
    const float sweepAngle = -PI * 0.28f;
    const Paint sweep = Paint::Custom([=](float p_x, float p_y) {
        // behind is how far a point trails the sweep line, measured against the sweep direction.
        // atan2 lies in [−π, π], so one loop of adding 2π brings the value into [0, 2π).
        float behind = sweepAngle - std::atan2(p_y - cy, p_x - cx);
        while (behind < 0.0f)
            behind += 2.0f * PI;
        // The trail fades out 1.3 radians behind the line, and squaring makes it fall off fast. A
        // point 0.65 rad behind has fade 0.5 and alpha 0.32 × 0.25 = 0.08.
        const float fade = std::max(0.0f, 1.0f - behind / 1.3f);
        return Colour{0.2f, 0.75f, 0.85f, 0.32f * fade * fade};
    });
    // The ADD blend brightens the glass under the trail without hiding the rings drawn next.
    canvas.FillCircle(cx, cy, FACE_RADIUS - 2.0f, sweep, Canvas::Blend::ADD);
    for (float ring : {25.0f, 50.0f})
        canvas.StrokeCircle(cx, cy, ring, 1.0f, ArtKit::ACCENT.WithAlpha(0.3f), Canvas::Blend::ADD);
    canvas.StrokeCircle(cx, cy, FACE_RADIUS - 2.5f, 1.2f, ArtKit::ACCENT.WithAlpha(0.45f), Canvas::Blend::ADD);
    canvas.DrawLine(cx - 73.0f, cy, cx + 73.0f, cy, 1.0f, ArtKit::ACCENT.WithAlpha(0.2f), Canvas::Blend::ADD);
    canvas.DrawLine(cx, cy - 73.0f, cx, cy + 73.0f, 1.0f, ArtKit::ACCENT.WithAlpha(0.2f), Canvas::Blend::ADD);
    // There are 72 marks, one every 5 degrees. They alternate long (from 67) and short (from 70),
    // and all end at 72.5.
    for (int i = 0; i < 72; ++i)
    {
        const float angle = static_cast<float>(i) * PI / 36.0f;
        const Canvas::Point a = Polar(cx, cy, i % 2 == 0 ? 67.0f : 70.0f, angle);
        const Canvas::Point b = Polar(cx, cy, 72.5f, angle);
        canvas.DrawLine(a.x, a.y, b.x, b.y, 0.8f, ArtKit::ACCENT.WithAlpha(0.3f), Canvas::Blend::ADD);
    }
    const Canvas::Point tip = Polar(cx, cy, 72.0f, sweepAngle);
    // The sweep line brightens from a dim centre to full accent at its tip, on the same angle as
    // the trail's leading edge.
    canvas.DrawLine(cx, cy, tip.x, tip.y, 1.3f,
                    Paint::Linear(cx, cy, ArtKit::ACCENT.WithAlpha(0.2f), tip.x, tip.y, ArtKit::ACCENT),
                    Canvas::Blend::ADD);
    // The nose mark: the ship always points up the screen.
    canvas.FillPolygon(ArtKit::Arrow(cx, cy - 63.0f, 8.0f, 6.0f, ArtKit::Direction::UP),
                       ArtKit::ACCENT.WithAlpha(0.8f));
    // Glass: an inner shadow at the rim and a faint reflection.
    canvas.StrokeCircle(cx, cy, FACE_RADIUS - 1.5f, 3.0f, Colour{0.0f, 0.0f, 0.0f, 0.4f});
    // A faint additive ellipse in the upper part of the glass fades out downward, from y cy − 58
    // to cy − 22.
    canvas.FillEllipse(cx - 22.0f, cy - 40.0f, 38.0f, 18.0f,
                       Paint::Linear(0.0f, cy - 58.0f, Colour{1.0f, 1.0f, 1.0f, 0.08f}, 0.0f, cy - 22.0f,
                                     Colour{1.0f, 1.0f, 1.0f, 0.0f}),
                       Canvas::Blend::ADD);
    // Every picture here uses its own noise seed, so no two share the same grain.
    canvas.AddNoise(0.01f, 41);
    return canvas.ToKeyedImage();
}

void HudArt::StatusCaption(Canvas& p_canvas, const TextRenderer& p_font, float p_baseline, const char* p_text,
                           const Colour& p_colour)
{
    // A caption is skipped when its font did not load; the wells still show.
    if (!p_font.IsLoaded())
        return;
    // Labels end at x 53, left of the wells that start at 56 and 59.
    const float right = 53.0f;
    ArtKit::OutlinedText(p_canvas, p_font, right - p_font.Measure(p_text, 0.6f), p_baseline, p_text, p_colour, 0.6f);
}

RgbImage HudArt::StatusPanel()
{
    const float width = static_cast<float>(STATUS_WIDTH);
    const float height = static_cast<float>(STATUS_HEIGHT);
    Canvas canvas(STATUS_WIDTH, STATUS_HEIGHT);
    // Docked into the screen's top right corner, with a chamfer facing the play.
    const std::vector<Canvas::Point> shape = {
        {0.0f, -4.0f}, {width + 4.0f, -4.0f}, {width + 4.0f, height}, {18.0f, height}, {0.0f, height - 18.0f}};
    // The shape runs 4 units past the top and right of the canvas. The outline and the −1.5 inset
    // therefore show only along the left edge, the chamfer and the bottom, the sides that face the
    // play.
    canvas.FillPolygon(shape, ArtKit::OUTLINE);
    canvas.FillPolygon(
        shape,
        Paint::Linear(
            0.0f, 0.0f, 0.0f, height,
            {{0.0f, Colour{0.36f, 0.47f, 0.65f}}, {0.3f, ArtKit::STEEL}, {1.0f, Colour{0.11f, 0.16f, 0.28f}}}),
        Canvas::Blend::OVER, -1.5f);
    // A dark line just above the bottom edge gives the panel a shadowed lip. It starts at 19, past
    // the chamfer.
    canvas.DrawLine(19.0f, height - 2.6f, width, height - 2.6f, 1.2f, Colour{0.0f, 0.0f, 0.03f, 0.6f});
    // A highlight runs down the left edge and fades out toward the chamfer.
    canvas.DrawLine(
        1.8f, 2.0f, 1.8f, height - 19.0f, 1.0f,
        Paint::Linear(0.0f, 0.0f, Colour{0.85f, 0.93f, 1.0f, 0.6f}, 0.0f, height, Colour{0.85f, 0.93f, 1.0f, 0.0f}));

    // Troughs under the game's bars: armour and shield 10 units thick at
    // y 11 and 26 from x 59; the ammunition 7 thick at y 48, 60 and 73 from x 62.
    ArtKit::Well(canvas, 56.0f, 4.5f, 110.0f, 13.0f, 3.0f);
    // Read with the ys in the comment above as bar centres, each well leaves 1.5 units above and
    // below its bar and starts 3 units to its left. Armour spans 6 to 16 in a well from 4.5 to
    // 17.5, and the first ammunition bar spans 44.5 to 51.5 in a well from 43 to 53.
    ArtKit::Well(canvas, 56.0f, 19.5f, 110.0f, 13.0f, 3.0f);
    for (float y : {43.0f, 55.0f, 68.0f})
        ArtKit::Well(canvas, 59.0f, y, 107.0f, 10.0f, 2.5f);
    // The separator at y 38 falls between the shield well (ending at 32.5) and the first
    // ammunition well (starting at 43). It grows brighter toward the right.
    canvas.DrawLine(
        10.0f, 38.0f, width - 4.0f, 38.0f, 1.0f,
        Paint::Linear(10.0f, 0.0f, ArtKit::ACCENT.WithAlpha(0.0f), width, 0.0f, ArtKit::ACCENT.WithAlpha(0.5f)),
        Canvas::Blend::ADD);

    // One font serves every caption, and StatusCaption checks that it loaded.
    const TextRenderer font(ArtKit::CONDENSED, 9);
    // Each baseline is 3.5 below its bar's y from the comment above: 11 + 3.5 = 14.5 and 73 + 3.5
    // = 76.5.
    StatusCaption(canvas, font, 14.5f, "ARMOR", Colour{1.0f, 0.62f, 0.55f});
    StatusCaption(canvas, font, 29.5f, "SHIELD", Colour{0.6f, 0.72f, 1.0f});
    StatusCaption(canvas, font, 51.5f, "BULLETS", Colour{0.55f, 0.95f, 0.74f});
    StatusCaption(canvas, font, 63.5f, "MISSILES", Colour{1.0f, 0.95f, 0.5f});
    StatusCaption(canvas, font, 76.5f, "ENERGY", Colour{0.55f, 1.0f, 1.0f});
    canvas.AddNoise(0.01f, 43);
    return canvas.ToKeyedImage();
}

RgbImage HudArt::Planets()
{
    Canvas canvas(SlideArt::WIDTH, SlideArt::HEIGHT);
    // The sky is seeded with 61, so the backdrop is the same on every run.
    SpaceBackdrop::Draw(canvas, SlideArt::Sky(61, Colour{0.22f, 0.38f, 0.75f}, Colour{0.28f, 0.10f, 0.36f}));
    // Planets stand in the corners; the middle, where the briefing's text and
    // the shop's panels go, stays dark.
    SlideArt::Planet(canvas, -40.0f, 900.0f, 380.0f, Colour{0.28f, 0.42f, 0.62f}, Colour{0.40f, 0.75f, 1.0f}, 62);
    SlideArt::Planet(canvas, 925.0f, 105.0f, 80.0f, Colour{0.66f, 0.42f, 0.26f}, Colour{1.0f, 0.68f, 0.42f}, 63);
    SlideArt::Planet(canvas, 812.0f, 190.0f, 18.0f, Colour{0.52f, 0.52f, 0.56f}, Colour{0.70f, 0.80f, 1.0f}, 64);
    // The darkened area covers the middle of the picture, where the briefing's text and the shop's
    // panels go.
    canvas.Shade(560.0f, 450.0f, 440.0f, 260.0f, 0.55f);
    canvas.AddNoise(0.008f, 65);
    // This is the only picture here converted with ToImage rather than ToKeyedImage.
    return canvas.ToImage();
}

RgbImage HudArt::PauseBackground()
{
    const float width = static_cast<float>(PAUSE_WIDTH);
    const float height = static_cast<float>(PAUSE_HEIGHT);
    const Colour green = Colour{0.13f, 0.32f, 0.27f};
    const Colour light = Colour{0.55f, 1.0f, 0.8f};
    Canvas canvas(PAUSE_WIDTH, PAUSE_HEIGHT);
    ArtKit::Plate(canvas, 0.0f, 0.0f, width, height, 14.0f, green);
    // The game prints its "Menu" title 17 units below the top, and stacks its
    // four buttons from one and a half button heights down.
    ArtKit::Well(canvas, 14.0f, 9.0f, width - 28.0f, 32.0f, 7.0f);
    // The button well runs from y 44 to 240. The title well above it spans y 9 to 41, around the
    // title printed 17 below the top.
    ArtKit::Well(canvas, 22.0f, 44.0f, width - 44.0f, 196.0f, 10.0f);
    // Faint additive scan lines fill the button well every 4 units, from y 50 up to 234, inside
    // its rounded stroke.
    for (float y = 50.0f; y < 236.0f; y += 4.0f)
        canvas.DrawLine(26.0f, y, width - 26.0f, y, 1.0f, light.WithAlpha(0.025f), Canvas::Blend::ADD);
    // The light inner edge sits half a unit inside the button well.
    canvas.StrokeRoundedRect(22.5f, 44.5f, width - 45.0f, 194.0f, 9.5f, 1.0f, light.WithAlpha(0.12f),
                             Canvas::Blend::ADD);
    // Footer: a caption between two fading lines, held by two rivets.
    const TextRenderer caption(ArtKit::CONDENSED, 10);
    if (caption.IsLoaded())
        caption.DrawCentred(canvas, width * 0.5f, 266.0f, "GAME PAUSED", light.WithAlpha(0.85f), 3.0f);
    // gap is half the spaced caption's width plus 10, so each footer line stops 10 units short of
    // the text.
    const float gap = caption.Measure("GAME PAUSED", 3.0f) * 0.5f + 10.0f;
    // The left line fades in toward the caption; the right one mirrors it and fades out toward the
    // edge.
    canvas.DrawLine(30.0f, 262.0f, width * 0.5f - gap, 262.0f, 1.0f,
                    Paint::Linear(30.0f, 0.0f, light.WithAlpha(0.0f), width * 0.5f - gap, 0.0f, light.WithAlpha(0.6f)),
                    Canvas::Blend::ADD);
    canvas.DrawLine(
        width * 0.5f + gap, 262.0f, width - 30.0f, 262.0f, 1.0f,
        Paint::Linear(width * 0.5f + gap, 0.0f, light.WithAlpha(0.6f), width - 30.0f, 0.0f, light.WithAlpha(0.0f)),
        Canvas::Blend::ADD);
    for (float x : {16.0f, width - 16.0f})
        ArtKit::Rivet(canvas, x, 262.0f);
    canvas.AddNoise(0.012f, 47);
    return canvas.ToKeyedImage();
}

RgbImage HudArt::Banner(bool p_victory)
{
    const float width = static_cast<float>(BANNER_WIDTH);
    Canvas canvas(BANNER_WIDTH, BANNER_HEIGHT);
    // Victory uses a blue band with gold, and defeat a dark red band with salmon; every colour
    // below derives from these two.
    const Colour band = p_victory ? Colour{0.10f, 0.17f, 0.32f} : Colour{0.30f, 0.06f, 0.07f};
    const Colour accent = p_victory ? Colour{1.0f, 0.82f, 0.40f} : Colour{1.0f, 0.45f, 0.38f};
    // The outer hexagon is flat at y 16 and 96, with points at x 1 and width − 1 on the middle
    // line y 56. The inner one is a smaller copy that carries the accent stroke.
    const std::vector<Canvas::Point> outer = {{22.0f, 16.0f},         {width - 22.0f, 16.0f}, {width - 1.0f, 56.0f},
                                              {width - 22.0f, 96.0f}, {22.0f, 96.0f},         {1.0f, 56.0f}};
    const std::vector<Canvas::Point> inner = {{25.0f, 21.0f},         {width - 25.0f, 21.0f}, {width - 7.0f, 56.0f},
                                              {width - 25.0f, 91.0f}, {25.0f, 91.0f},         {7.0f, 56.0f}};
    canvas.FillPolygon(outer, ArtKit::OUTLINE);
    // The band's top 12 % is lightened toward white as a bevel. It then darkens to 0.45 of the
    // band before lifting to 0.8 at the bottom edge.
    canvas.FillPolygon(outer,
                       Paint::Linear(0.0f, 16.0f, 0.0f, 96.0f,
                                     {{0.0f, Colour::Mix(band, Colour{1.0f, 1.0f, 1.0f}, 0.35f)},
                                      {0.12f, band},
                                      {0.85f, band.Scaled(0.45f)},
                                      {1.0f, band.Scaled(0.8f)}}),
                       Canvas::Blend::OVER, -1.5f);
    canvas.StrokePolygon(inner, 1.2f, accent.WithAlpha(0.75f));
    // Chevrons at both ends point at the words.
    for (int i = 0; i < 3; ++i)
    {
        // Chevrons sit 16, 25 and 34 in from each end, with alpha 0.9, 0.65 and 0.4, so they fade
        // as they near the words.
        const float offset = 16.0f + 9.0f * static_cast<float>(i);
        const float alpha = 0.9f - 0.25f * static_cast<float>(i);
        canvas.FillPolygon(ArtKit::Arrow(offset, 56.0f, 6.0f, 14.0f, ArtKit::Direction::RIGHT),
                           accent.WithAlpha(alpha));
        canvas.FillPolygon(ArtKit::Arrow(width - offset, 56.0f, 6.0f, 14.0f, ArtKit::Direction::LEFT),
                           accent.WithAlpha(alpha));
    }
    const TextRenderer headline(ArtKit::BOLD, 42);
    // Both fills span y 34 to 66. The stops at 0.5 and 0.52 put a hard break across the letters at
    // y 50 to about 50.6.
    const Paint fill = p_victory ? Paint::Linear(0.0f, 34.0f, 0.0f, 66.0f,
                                                 {{0.0f, Colour{1.0f, 0.98f, 0.85f}},
                                                  {0.5f, Colour{1.0f, 0.86f, 0.45f}},
                                                  {0.52f, Colour{0.86f, 0.60f, 0.20f}},
                                                  {1.0f, Colour{1.0f, 0.80f, 0.40f}}})
                                 : Paint::Linear(0.0f, 34.0f, 0.0f, 66.0f,
                                                 {{0.0f, Colour{1.0f, 0.92f, 0.90f}},
                                                  {0.5f, Colour{1.0f, 0.60f, 0.55f}},
                                                  {0.52f, Colour{0.80f, 0.22f, 0.18f}},
                                                  {1.0f, Colour{1.0f, 0.45f, 0.40f}}});
    SlideArt::GlowingText(canvas, headline, width * 0.5f, 66.0f, p_victory ? "VICTORY" : "DEFEAT", fill,
                          accent.Scaled(0.55f), 7, 8.0f);
    const TextRenderer sub(ArtKit::CONDENSED, 12);
    if (sub.IsLoaded())
        sub.DrawCentred(canvas, width * 0.5f, 84.0f, p_victory ? "MISSION COMPLETE" : "MISSION FAILED",
                        p_victory ? ArtKit::ACCENT : Colour{1.0f, 0.75f, 0.70f}, 5.0f);
    // The two banners get different seeds, so their grain differs.
    canvas.AddNoise(0.01f, p_victory ? 51 : 52);
    return canvas.ToKeyedImage();
}

RgbImage HudArt::Beacon()
{
    Canvas canvas(64, 64);
    const float c = 32.0f;
    const Colour lamp = Colour{0.4f, 1.0f, 0.82f};
    // The struts stand on the diagonals, at 45, 135, 225 and 315 degrees, from radius 10 to 27.
    for (int i = 0; i < 4; ++i)
        Strut(canvas, c, c, 10.0f, 27.0f, static_cast<float>(i) * PI * 0.5f + PI * 0.25f, 6.0f);
    for (int i = 0; i < 4; ++i)
    {
        // The lamps sit on the strut ends, at the same angles and the same radius of 27.
        const Canvas::Point tip = Polar(c, c, 27.0f, static_cast<float>(i) * PI * 0.5f + PI * 0.25f);
        canvas.FillCircle(tip.x, tip.y, 3.6f, ArtKit::OUTLINE);
        canvas.FillCircle(tip.x, tip.y, 2.4f,
                          Paint::Radial(tip.x - 0.5f, tip.y - 0.5f, 2.6f, Colour{0.9f, 1.0f, 0.9f}, lamp.Scaled(0.7f)));
    }
    // The body is drawn after the struts, and its radius of 16 hides their inner ends at 10.
    canvas.FillCircle(c, c, 16.0f, ArtKit::OUTLINE);
    canvas.FillCircle(c, c, 14.6f,
                      Paint::Linear(c - 12.0f, c - 12.0f, Colour{0.78f, 0.84f, 0.94f}, c + 12.0f, c + 12.0f,
                                    Colour{0.16f, 0.21f, 0.32f}));
    canvas.StrokeCircle(c, c, 11.0f, 1.0f, ArtKit::OUTLINE.WithAlpha(0.7f));
    // The dark lens holds the glow and the bright core drawn over it.
    canvas.FillCircle(c, c, 8.5f, Colour{0.02f, 0.07f, 0.08f});
    canvas.Glow(c, c, 6.0f, lamp.Scaled(0.9f));
    canvas.FillCircle(c, c, 3.5f, Paint::Radial(c - 1.0f, c - 1.0f, 4.0f, Colour{1.0f, 1.0f, 1.0f}, lamp));
    canvas.AddNoise(0.01f, 53);
    return canvas.ToKeyedImage();
}

RgbImage HudArt::Station()
{
    Canvas canvas(256, 256);
    const float c = 128.0f;
    // Four spokes from the hub to the ring, four solar wings between them.
    for (int i = 0; i < 4; ++i)
        Strut(canvas, c, c, 30.0f, 92.0f, static_cast<float>(i) * PI * 0.5f + PI * 0.25f, 9.0f);
    for (int i = 0; i < 4; ++i)
    {
        // The wings lie on the axes (0, 90, 180 and 270 degrees), halfway between the diagonal
        // spokes.
        const float angle = static_cast<float>(i) * PI * 0.5f;
        const float dx = std::cos(angle);
        const float dy = std::sin(angle);
        const float along0 = 44.0f;
        const float along1 = 84.0f;
        const float half = 11.0f;
        // The corners are offset by ±half along the perpendicular (−dy, dx). At angle 0, the wing
        // is the rectangle from x c + 44 to c + 84 and y c − 11 to c + 11.
        const std::vector<Canvas::Point> wing = {{c + dx * along0 - dy * half, c + dy * along0 + dx * half},
                                                 {c + dx * along1 - dy * half, c + dy * along1 + dx * half},
                                                 {c + dx * along1 + dy * half, c + dy * along1 - dx * half},
                                                 {c + dx * along0 + dy * half, c + dy * along0 - dx * half}};
        // A 3-wide boom reaches from radius 34, under the hub drawn later with radius 37, to the
        // wing's inner end.
        canvas.DrawLine(c + dx * 34.0f, c + dy * 34.0f, c + dx * along0, c + dy * along0, 3.0f, ArtKit::OUTLINE);
        canvas.FillPolygon(wing, ArtKit::OUTLINE, Canvas::Blend::OVER, 1.2f);
        canvas.FillPolygon(wing, Paint::Linear(c - 80.0f, c - 80.0f, Colour{0.25f, 0.42f, 0.80f}, c + 80.0f, c + 80.0f,
                                               Colour{0.05f, 0.10f, 0.26f}));
        // k runs 1 to 4, which splits each wing into five panels with dividers at 52, 60, 68 and
        // 76.
        for (int k = 1; k < 5; ++k)
        {
            const float along = along0 + (along1 - along0) * static_cast<float>(k) / 5.0f;
            canvas.DrawLine(c + dx * along - dy * half, c + dy * along + dx * half, c + dx * along + dy * half,
                            c + dy * along - dx * half, 0.8f, ArtKit::OUTLINE.WithAlpha(0.8f));
        }
        canvas.DrawLine(c + dx * along0, c + dy * along0, c + dx * along1, c + dy * along1, 0.8f,
                        ArtKit::OUTLINE.WithAlpha(0.8f));
    }

    // The ring: a tube lit from the upper left, in eight sections with lit windows.
    const float ringRadius = 100.0f;
    const float ringWidth = 22.0f;
    // The outline is 3 wider than the tube and drawn first, so it shows 1.5 units on each side.
    canvas.StrokeCircle(c, c, ringRadius, ringWidth + 3.0f, ArtKit::OUTLINE);
    canvas.StrokeCircle(c, c, ringRadius, ringWidth, Paint::Custom([=](float p_x, float p_y) {
                            const float dx = p_x - c;
                            const float dy = p_y - c;
                            // across runs from 0 at the tube's inner edge to 1 at its outer edge.
                            // The floor of 1 keeps the division finite if the paint is asked about
                            // the centre.
                            const float distance = std::max(1.0f, std::hypot(dx, dy));
                            const float across = std::clamp((distance - ringRadius) / ringWidth + 0.5f, 0.0f, 1.0f);
                            const float tube = 0.3f + 0.7f * std::sin(across * PI);
                            // facing is +1 on the outer edge and −1 on the inner edge at the upper
                            // left, and the reverse at the lower right, so the tube reads as lit
                            // from the upper left. At the upper left, halfway across: tube 1,
                            // facing 0, light 0.85.
                            const float facing = -(dx + dy) / (distance * 1.414f) * (across - 0.5f) * 2.0f;
                            // The cap of 1.1 lets highlights go slightly past the base colour, up
                            // to 0.80 × 1.1 = 0.88 blue.
                            const float light = std::clamp(tube * (0.85f + 0.4f * facing), 0.05f, 1.1f);
                            return Colour{0.62f * light, 0.68f * light, 0.80f * light};
                        }));
    for (int i = 0; i < 8; ++i)
    {
        // The seams fall at 22.5 degrees plus multiples of 45, so no seam lands on a diagonal
        // spoke.
        const float angle = static_cast<float>(i) * PI * 0.25f + PI / 8.0f;
        const Canvas::Point a = Polar(c, c, ringRadius - ringWidth * 0.5f, angle);
        const Canvas::Point b = Polar(c, c, ringRadius + ringWidth * 0.5f, angle);
        canvas.DrawLine(a.x, a.y, b.x, b.y, 2.0f, ArtKit::OUTLINE.WithAlpha(0.7f));
    }
    for (int i = 0; i < 64; ++i)
    {
        // The windows are 5.625 degrees apart. i % 8 == 4 is exactly 22.5 + 45k degrees, so
        // skipping it keeps every window off a seam.
        if (i % 8 == 4)
            continue;
        const Canvas::Point window = Polar(c, c, ringRadius, static_cast<float>(i) * PI / 32.0f);
        canvas.FillCircle(window.x, window.y, 1.3f, Colour{1.0f, 0.88f, 0.58f});
    }
    // Navigation lights: red to port, green to starboard.
    const Canvas::Point port = Polar(c, c, ringRadius + ringWidth * 0.5f + 1.0f, PI);
    // Port is at angle π (left) and starboard at 0 (right). Each light is placed one unit past the
    // tube's outer edge, then pulled 2 units back toward the ring.
    const Canvas::Point starboard = Polar(c, c, ringRadius + ringWidth * 0.5f + 1.0f, 0.0f);
    canvas.FillCircle(port.x + 2.0f, port.y, 3.0f, Colour{1.0f, 0.25f, 0.2f});
    canvas.FillCircle(starboard.x - 2.0f, starboard.y, 3.0f, Colour{0.35f, 1.0f, 0.78f});

    // The hub with its docking bay.
    canvas.FillCircle(c, c, 37.0f, ArtKit::OUTLINE);
    // The hub is drawn after the spokes and booms, so its rim at 37 covers their inner ends at 30
    // and 34.
    canvas.FillCircle(
        c, c, 35.5f,
        Paint::Radial(c - 14.0f, c - 14.0f, 55.0f, Colour{0.86f, 0.90f, 0.98f}, Colour{0.18f, 0.22f, 0.32f}));
    canvas.StrokeCircle(c, c, 27.0f, 1.2f, ArtKit::OUTLINE.WithAlpha(0.6f));
    canvas.StrokeCircle(c, c, 25.5f, 1.0f, ArtKit::ACCENT.WithAlpha(0.5f));
    // The 26 × 26 well is centred on the hub as the docking bay, and the glow over it is drawn
    // next.
    ArtKit::Well(canvas, c - 13.0f, c - 13.0f, 26.0f, 26.0f, 4.0f);
    canvas.Glow(c, c, 8.0f, ArtKit::ACCENT.Scaled(0.35f));
    for (int i = 0; i < 4; ++i)
    {
        // Four small lights sit on the diagonals at radius 18, over the bay's corners.
        const Canvas::Point light = Polar(c, c, 18.0f, static_cast<float>(i) * PI * 0.5f + PI * 0.25f);
        canvas.FillCircle(light.x, light.y, 1.8f, Colour{1.0f, 0.9f, 0.6f});
    }
    for (int i = 0; i < 8; ++i)
    {
        // Eight rivets, one every 45 degrees at radius 31.5, sit between the stroked circles at 27
        // and the hub's rim at 35.5.
        const Canvas::Point rivet = Polar(c, c, 31.5f, static_cast<float>(i) * PI * 0.25f);
        ArtKit::Rivet(canvas, rivet.x, rivet.y);
    }
    canvas.AddNoise(0.012f, 57);
    return canvas.ToKeyedImage();
}
