/*
 * Paints the slide-show pictures on a Canvas and turns them into RGB images. Each picture draws a
 * seeded space backdrop, then planets, emblem or fighters, and darkens a patch with Shade. It then
 * sets the text with GlowingText or plain DrawCentred, and last adds light seeded noise. The
 * helpers only draw onto the canvas they are given. A font that fails to load skips its drawing
 * step, so the picture is still produced.
 */
#include "content/SlideArt.h"

#include "content/ValueNoise.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
const char* const BOLD = "DejaVu Sans:style=Bold";
const char* const LIGHT = "DejaVu Sans:style=ExtraLight";
const char* const BOOK = "DejaVu Sans:style=Book";
const char* const CONDENSED = "DejaVu Sans:style=Condensed Bold";

const char* const MAKERS = "the Zephrane team";

const Colour CLEAR = Colour{0.0f, 0.0f, 0.0f, 0.0f};
const Colour ACCENT = Colour{0.45f, 0.85f, 1.0f};
const Colour SILVER_TOP = Colour{1.0f, 1.0f, 1.0f};
const Colour SILVER_BOTTOM = Colour{0.62f, 0.74f, 0.9f};

// Turns a point about the origin by p_angle radians; with y pointing down, a positive angle turns
// it clockwise on screen.
Canvas::Point Rotated(float p_x, float p_y, float p_angle)
{
    const float c = std::cos(p_angle);
    const float s = std::sin(p_angle);
    return Canvas::Point{p_x * c - p_y * s, p_x * s + p_y * c};
}

// A vertical metal gradient for text whose baseline is at p_baseline.
Paint Metal(float p_baseline, float p_size)
{
    // The gradient runs from p_size above the baseline down to the baseline, so the letters go
    // from white at the top to bluer at the baseline, whatever their x position.
    return Paint::Linear(0.0f, p_baseline - p_size, 0.0f, p_baseline,
                         {{0.0f, SILVER_TOP}, {0.55f, Colour{0.86f, 0.92f, 1.0f}}, {1.0f, SILVER_BOTTOM}});
}
} // namespace

SpaceBackdrop::Style SlideArt::Sky(uint64_t p_seed, const Colour& p_inner, const Colour& p_outer)
{
    // Only the seed and the nebula's two colours vary; the dark base colours and remaining
    // parameters are the same for every slide.
    return SpaceBackdrop::Style{
        p_seed, Colour{0.01f, 0.015f, 0.05f}, Colour{0.03f, 0.02f, 0.07f}, p_inner, p_outer, 0.55f, 3.2f, 1400};
}

void SlideArt::GlowingText(Canvas& p_canvas, const TextRenderer& p_font, float p_centreX, float p_baseline,
                           const std::string& p_text, const Paint& p_fill, const Colour& p_glow, int p_glowRadius,
                           float p_letterSpacing)
{
    // Without a loaded font nothing is drawn, neither halo nor text.
    if (!p_font.IsLoaded())
        return;
    // The halo is the text itself, blurred, on a layer just big enough for it.
    const float width = p_font.Measure(p_text, p_letterSpacing);
    // The margin leaves room for the blur to spread without clipping; a glow radius of 8 gives 28
    // pixels on each side.
    const int margin = p_glowRadius * 3 + 4;
    const int layerW = static_cast<int>(width) + 2 * margin;
    const int layerH = static_cast<int>(p_font.LineHeight()) + 2 * margin;
    Canvas halo(layerW, layerH);
    const float layerBaseline = static_cast<float>(margin) + p_font.Ascent();
    p_font.DrawCentred(halo, static_cast<float>(layerW) * 0.5f, layerBaseline, p_text, p_glow, p_letterSpacing);
    halo.Blur(p_glowRadius);
    // The layer is placed at whole pixels so that its baseline lands on p_baseline, rounded.
    const int left = static_cast<int>(std::lround(p_centreX - static_cast<float>(layerW) * 0.5f));
    const int top = static_cast<int>(std::lround(p_baseline - layerBaseline));
    p_canvas.Draw(halo, left, top, Canvas::Blend::ADD);
    // The real text is drawn at the layer's rounded position rather than at p_centreX, so it lines
    // up exactly with its blurred copy.
    p_font.DrawCentred(p_canvas, static_cast<float>(left) + static_cast<float>(layerW) * 0.5f,
                       static_cast<float>(top) + layerBaseline, p_text, p_fill, p_letterSpacing);
}

void SlideArt::Divider(Canvas& p_canvas, float p_centreX, float p_y, float p_halfLength, const Colour& p_colour)
{
    // The gradient fades alpha from zero at both ends to full at the centre, and the additive
    // blend brightens the backdrop rather than covering it.
    p_canvas.DrawLine(
        p_centreX - p_halfLength, p_y, p_centreX + p_halfLength, p_y, 1.2f,
        Paint::Linear(p_centreX - p_halfLength, 0.0f, p_centreX + p_halfLength, 0.0f,
                      {{0.0f, p_colour.WithAlpha(0.0f)}, {0.5f, p_colour}, {1.0f, p_colour.WithAlpha(0.0f)}}),
        Canvas::Blend::ADD);
    p_canvas.Glow(p_centreX, p_y, 3.0f, p_colour.Scaled(0.6f));
}

void SlideArt::Planet(Canvas& p_canvas, float p_cx, float p_cy, float p_radius, const Colour& p_land,
                      const Colour& p_atmosphere, uint64_t p_seed)
{
    // Atmosphere halo first, so the disc covers its inner half. The halo is
    // drawn on a layer only as large as the part of the ring on screen.
    const float reach = p_radius + 60.0f;
    // The layer is clipped to the canvas. For the title planet at centre 512, 1480 with radius
    // 900, reach is 960, giving a layer from x 0 to 1024 and y 520 to 768 instead of about 1920
    // square.
    const int left = std::max(0, static_cast<int>(p_cx - reach));
    const int top = std::max(0, static_cast<int>(p_cy - reach));
    const int right = std::min(p_canvas.Width(), static_cast<int>(p_cx + reach) + 1);
    const int bottom = std::min(p_canvas.Height(), static_cast<int>(p_cy + reach) + 1);
    // A planet whose reach lies wholly off the canvas gets no halo.
    if (right > left && bottom > top)
    {
        Canvas halo(right - left, bottom - top);
        halo.StrokeCircle(p_cx - static_cast<float>(left), p_cy - static_cast<float>(top), p_radius + 2.0f, 10.0f,
                          p_atmosphere);
        halo.Blur(18);
        p_canvas.Draw(halo, left, top, Canvas::Blend::ADD);
    }

    // bands is captured by reference below, so surface may only be used while this function runs.
    const ValueNoise bands(p_seed);
    const float lightX = p_cx - p_radius * 0.45f;
    const float lightY = p_cy - p_radius * 0.75f;
    const Paint surface = Paint::Custom([=, &bands](float p_x, float p_y) {
        // Banded clouds, stretched along the planet's width, lit by a sun up and left.
        const float u = (p_x - p_cx) / p_radius;
        const float v = (p_y - p_cy) / p_radius;
        // Scaling v by 14 against u by 3 stretches the noise into horizontal bands, and the At
        // term warps them so they wave.
        const float cloud = bands.Fractal(u * 3.0f, v * 14.0f + 0.6f * bands.At(u * 4.0f, v * 4.0f), 4);
        // Brightness falls with distance from the light point: near it the value clamps to 1, and
        // it reaches 0 at 1.15 * 1.35, about 1.55 radii away.
        const float light = std::clamp(1.15f - std::hypot(p_x - lightX, p_y - lightY) / (p_radius * 1.35f), 0.0f, 1.0f);
        Colour colour = Colour::Mix(p_land.Scaled(0.55f), p_land, cloud);
        // Only cloud values above 0.62 are mixed toward near-white, giving bright cloud tops.
        colour = Colour::Mix(colour, Colour{0.9f, 0.95f, 1.0f}, std::max(0.0f, cloud - 0.62f) * 1.2f);
        // Squaring the light darkens the far side faster, and the 0.08 floor keeps the night side
        // faintly visible.
        return colour.Scaled(0.08f + 0.92f * light * light);
    });
    p_canvas.FillCircle(p_cx, p_cy, p_radius, surface);
    // Thin bright limb on the lit side.
    p_canvas.StrokeCircle(p_cx, p_cy, p_radius - 1.0f, 2.0f,
                          Paint::Linear(lightX, lightY, p_atmosphere.WithAlpha(0.9f), p_cx + p_radius * 0.3f, p_cy,
                                        p_atmosphere.WithAlpha(0.0f)),
                          Canvas::Blend::ADD);
}

void SlideArt::Emblem(Canvas& p_canvas, float p_cx, float p_cy, float p_size)
{
    // Every size below is written for a 130-unit emblem and scaled by s, so p_size 130 draws at
    // these numbers and 65 at half.
    const float s = p_size / 130.0f;
    // The ring, with a glow behind.
    p_canvas.Glow(p_cx, p_cy, 120.0f * s, Colour{0.10f, 0.22f, 0.45f});
    // A dark glassy disc inside the ring sets the Z off the sky.
    p_canvas.FillCircle(p_cx, p_cy, 117.0f * s,
                        Paint::Radial(p_cx - 35.0f * s, p_cy - 45.0f * s, 170.0f * s,
                                      Colour{0.18f, 0.25f, 0.48f, 0.85f}, Colour{0.02f, 0.03f, 0.10f, 0.95f}));
    p_canvas.StrokeCircle(p_cx, p_cy, 118.0f * s, 5.0f * s, Colour{0.02f, 0.03f, 0.08f, 0.8f});
    p_canvas.StrokeCircle(p_cx, p_cy, 118.0f * s, 3.0f * s,
                          Paint::Linear(p_cx, p_cy - 118.0f * s, p_cx, p_cy + 118.0f * s,
                                        {{0.0f, Colour{0.95f, 0.98f, 1.0f}},
                                         {0.5f, Colour{0.45f, 0.58f, 0.8f}},
                                         {1.0f, Colour{0.8f, 0.88f, 1.0f}}}));
    p_canvas.StrokeCircle(p_cx, p_cy, 104.0f * s, 1.2f * s, ACCENT.WithAlpha(0.5f), Canvas::Blend::ADD);

    // A comet sweeping round the ring: dots shrinking and fading along an arc.
    for (int i = 0; i < 90; ++i)
    {
        // t runs from 0 to 89/90, so the angle moves from -0.35 pi by nearly 1.7 pi, about 306
        // degrees of trail. The dots shrink from 4.5s to about 1s and fade from alpha 0.25.
        const float t = static_cast<float>(i) / 90.0f;
        const float angle = (-0.35f - 1.7f * t) * std::numbers::pi_v<float>;
        const float x = p_cx + std::cos(angle) * 118.0f * s;
        const float y = p_cy + std::sin(angle) * 118.0f * s;
        p_canvas.FillCircle(x, y, (4.5f - 3.5f * t) * s, ACCENT.WithAlpha(0.25f * (1.0f - t)), Canvas::Blend::ADD);
    }
    // The head sits at t = 0, where the trail's largest and brightest dot is.
    const float headAngle = -0.35f * std::numbers::pi_v<float>;
    const float headX = p_cx + std::cos(headAngle) * 118.0f * s;
    const float headY = p_cy + std::sin(headAngle) * 118.0f * s;
    p_canvas.Glow(headX, headY, 14.0f * s, Colour{0.6f, 0.9f, 1.0f});
    p_canvas.FillCircle(headX, headY, 4.0f * s, Colour{1.0f, 1.0f, 1.0f});

    // The Z, slanted forward for speed.
    const float zPoints[][2] = {{-62, -66}, {62, -66}, {62, -42}, {-16, 42}, {62, 42},
                                {62, 66},   {-62, 66}, {-62, 42}, {16, -42}, {-62, -42}};
    std::vector<Canvas::Point> z;
    std::vector<Canvas::Point> shadow;
    for (const auto& point : zPoints)
    {
        // Shearing x by -0.28 * y shifts the top of the Z right and the bottom left, e.g. corner
        // -62, -66 moves to about -43.5, -66, giving the forward slant.
        const float x = (point[0] - 0.28f * point[1]) * s;
        const float y = point[1] * s;
        z.push_back({p_cx + x, p_cy + y});
        shadow.push_back({p_cx + x + 5.0f * s, p_cy + y + 6.0f * s});
    }
    // The shadow, offset down and right by 5 and 6 scaled units, is filled first so the Z covers
    // it.
    p_canvas.FillPolygon(shadow, Colour{0.0f, 0.0f, 0.03f, 0.6f});
    // The stops at 0.5 and 0.52 change colour over a narrow band, cutting a hard line across the
    // letter's middle.
    p_canvas.FillPolygon(z, Paint::Linear(p_cx, p_cy - 66.0f * s, p_cx, p_cy + 66.0f * s,
                                          {{0.0f, Colour{0.97f, 0.99f, 1.0f}},
                                           {0.18f, Colour{0.78f, 0.86f, 0.97f}},
                                           {0.5f, Colour{0.36f, 0.48f, 0.72f}},
                                           {0.52f, Colour{0.58f, 0.70f, 0.90f}},
                                           {1.0f, Colour{0.22f, 0.30f, 0.52f}}}));
    p_canvas.StrokePolygon(z, 1.5f * s, Colour{0.9f, 0.96f, 1.0f, 0.45f});
}

void SlideArt::Fighter(Canvas& p_canvas, float p_cx, float p_cy, float p_size, float p_angle)
{
    // The hull's outline in units of p_size, nose along -y.
    const float hull[][2] = {{0.0f, -1.0f},   {0.16f, -0.35f}, {0.62f, 0.35f},  {0.58f, 0.55f},
                             {0.18f, 0.42f},  {0.12f, 0.62f},  {-0.12f, 0.62f}, {-0.18f, 0.42f},
                             {-0.58f, 0.55f}, {-0.62f, 0.35f}, {-0.16f, -0.35f}};
    std::vector<Canvas::Point> points;
    for (const auto& corner : hull)
    {
        // Each corner is scaled, turned about the ship's centre and moved to p_cx, p_cy; e.g. the
        // nose 0, -1 at angle 0.9 ends at about 0.78, -0.62 units, up and right.
        const Canvas::Point turned = Rotated(corner[0] * p_size, corner[1] * p_size, p_angle);
        points.push_back({p_cx + turned.x, p_cy + turned.y});
    }
    // Engine flames behind, then the hull, then the canopy.
    for (float side : {-0.09f, 0.09f})
    {
        // Two flames, one on each side of the centre line, run from the engine 0.66 units behind
        // to 1.25 units, fading to transparent blue.
        const Canvas::Point engine = Rotated(side * p_size, 0.66f * p_size, p_angle);
        const Canvas::Point tail = Rotated(side * p_size, 1.25f * p_size, p_angle);
        p_canvas.DrawLine(p_cx + engine.x, p_cy + engine.y, p_cx + tail.x, p_cy + tail.y, 0.1f * p_size,
                          Paint::Linear(p_cx + engine.x, p_cy + engine.y, Colour{0.7f, 0.9f, 1.0f, 0.9f}, p_cx + tail.x,
                                        p_cy + tail.y, Colour{0.2f, 0.4f, 1.0f, 0.0f}),
                          Canvas::Blend::ADD);
        p_canvas.Glow(p_cx + engine.x, p_cy + engine.y, 0.12f * p_size, Colour{0.5f, 0.8f, 1.0f});
    }
    // The light and dark ends of the hull gradient turn with the ship, so the shading stays fixed
    // to the hull whatever p_angle is.
    const Canvas::Point lit = Rotated(-0.4f * p_size, -0.6f * p_size, p_angle);
    const Canvas::Point dark = Rotated(0.4f * p_size, 0.6f * p_size, p_angle);
    p_canvas.FillPolygon(points, Paint::Linear(p_cx + lit.x, p_cy + lit.y, Colour{0.78f, 0.82f, 0.9f}, p_cx + dark.x,
                                               p_cy + dark.y, Colour{0.16f, 0.19f, 0.27f}));
    p_canvas.StrokePolygon(points, 1.2f, Colour{0.02f, 0.03f, 0.06f, 0.8f});
    const Canvas::Point canopy = Rotated(0.0f, -0.28f * p_size, p_angle);
    p_canvas.FillEllipse(p_cx + canopy.x, p_cy + canopy.y, 0.07f * p_size, 0.07f * p_size, Colour{0.45f, 0.85f, 1.0f});
}

void SlideArt::CreditBlock(Canvas& p_canvas, float p_y, const std::string& p_role, const std::string& p_name)
{
    // Both fonts are opened on each call; the role is drawn only if its font loads, while
    // GlowingText checks the name font itself.
    const TextRenderer role(CONDENSED, 22);
    const TextRenderer name(LIGHT, 44);
    const float centre = WIDTH * 0.5f;
    if (role.IsLoaded())
        role.DrawCentred(p_canvas, centre, p_y, p_role, ACCENT, 7.0f);
    GlowingText(p_canvas, name, centre, p_y + 54.0f, p_name, Metal(p_y + 54.0f, 36.0f), Colour{0.15f, 0.3f, 0.6f}, 8,
                1.0f);
}

void SlideArt::CreditsHeading(Canvas& p_canvas, const std::string& p_text)
{
    const TextRenderer heading(BOLD, 52);
    // Heading baseline and divider are fixed at 150 and 182 on every credits page.
    GlowingText(p_canvas, heading, WIDTH * 0.5f, 150.0f, p_text, Metal(150.0f, 40.0f), Colour{0.2f, 0.45f, 0.9f}, 14,
                16.0f);
    Divider(p_canvas, WIDTH * 0.5f, 182.0f, 260.0f, ACCENT);
}

RgbImage SlideArt::MakersLogo()
{
    Canvas canvas(WIDTH, HEIGHT);
    SpaceBackdrop::Draw(canvas, Sky(11, Colour{0.55f, 0.25f, 0.75f}, Colour{0.12f, 0.10f, 0.40f}));
    canvas.Shade(WIDTH * 0.5f, 560.0f, 420.0f, 90.0f, 0.55f);
    Emblem(canvas, WIDTH * 0.5f, 300.0f, 130.0f);

    const TextRenderer title(BOLD, 46);
    GlowingText(canvas, title, WIDTH * 0.5f, 540.0f, "THE ZEPHRANE TEAM", Metal(540.0f, 34.0f),
                Colour{0.25f, 0.35f, 0.85f}, 12, 9.0f);
    const TextRenderer presents(LIGHT, 28);
    if (presents.IsLoaded())
        presents.DrawCentred(canvas, WIDTH * 0.5f, 598.0f, "presents", Colour{0.75f, 0.85f, 1.0f, 0.9f}, 6.0f);
    // The side lines start 24 pixels beyond half the word's width, so they stop short of it on
    // both sides; each is 140 long at y 588 and fades toward its outer end.
    const float gap = presents.Measure("presents", 6.0f) * 0.5f + 24.0f;
    canvas.DrawLine(
        WIDTH * 0.5f - gap - 140.0f, 588.0f, WIDTH * 0.5f - gap, 588.0f, 1.2f,
        Paint::Linear(WIDTH * 0.5f - gap - 140.0f, 0.0f, ACCENT.WithAlpha(0.0f), WIDTH * 0.5f - gap, 0.0f, ACCENT),
        Canvas::Blend::ADD);
    canvas.DrawLine(
        WIDTH * 0.5f + gap, 588.0f, WIDTH * 0.5f + gap + 140.0f, 588.0f, 1.2f,
        Paint::Linear(WIDTH * 0.5f + gap, 0.0f, ACCENT, WIDTH * 0.5f + gap + 140.0f, 0.0f, ACCENT.WithAlpha(0.0f)),
        Canvas::Blend::ADD);
    // Each picture uses its own noise seed, so its grain differs from the others'.
    canvas.AddNoise(0.008f, 111);
    return canvas.ToImage();
}

RgbImage SlideArt::TitleLogo()
{
    Canvas canvas(WIDTH, HEIGHT);
    SpaceBackdrop::Draw(canvas, Sky(22, Colour{0.20f, 0.55f, 0.75f}, Colour{0.45f, 0.15f, 0.35f}));
    // The planet's centre is far below the screen, so its top edge at 1480 - 900 = 580 forms a
    // horizon near the bottom, just under the sun at y 585.
    Planet(canvas, WIDTH * 0.5f, 1480.0f, 900.0f, Colour{0.25f, 0.45f, 0.65f}, Colour{0.35f, 0.75f, 1.0f}, 23);
    // A sun rising over the limb.
    canvas.Glow(300.0f, 585.0f, 90.0f, Colour{0.55f, 0.65f, 0.8f});
    canvas.Glow(300.0f, 585.0f, 22.0f, Colour{1.0f, 0.95f, 0.85f});
    canvas.DrawLine(0.0f, 585.0f, WIDTH, 585.0f, 1.5f,
                    Paint::Radial(300.0f, 585.0f, 700.0f, Colour{0.9f, 0.95f, 1.0f, 0.8f}, CLEAR), Canvas::Blend::ADD);

    canvas.Shade(WIDTH * 0.5f, 300.0f, 520.0f, 130.0f, 0.5f);
    // The second, smaller fighter flies at the same angle beside the first.
    Fighter(canvas, 800.0f, 470.0f, 46.0f, 0.9f);
    Fighter(canvas, 866.0f, 520.0f, 30.0f, 0.9f);

    TextRenderer title(BOLD, 150);
    const float spacing = 18.0f;
    // If the word is wider than 900 pixels, the font is reloaded at a size scaled by 900 over the
    // measured width, e.g. 1000 pixels gives size 135.
    if (title.IsLoaded() && title.Measure("ZEPHRANE", spacing) > 900.0f)
        title.Load(BOLD, static_cast<int>(150.0f * 900.0f / title.Measure("ZEPHRANE", spacing)));
    const float baseline = 300.0f;
    GlowingText(canvas, title, WIDTH * 0.5f, baseline, "ZEPHRANE",
                Paint::Linear(0.0f, baseline - 110.0f, 0.0f, baseline,
                              {{0.0f, Colour{1.0f, 1.0f, 1.0f}},
                               {0.48f, Colour{0.80f, 0.90f, 1.0f}},
                               {0.5f, Colour{0.45f, 0.62f, 0.88f}},
                               {1.0f, Colour{0.70f, 0.84f, 1.0f}}}),
                Colour{0.15f, 0.45f, 0.95f}, 22, spacing);
    const TextRenderer subtitle(BOOK, 20);
    if (subtitle.IsLoaded())
        subtitle.DrawCentred(canvas, WIDTH * 0.5f, 360.0f, "A SPACE COMBAT GAME", ACCENT, 10.0f);
    const TextRenderer makers(LIGHT, 26);
    if (makers.IsLoaded())
        makers.DrawCentred(canvas, WIDTH * 0.5f, 720.0f, std::string("by ") + MAKERS, Colour{0.85f, 0.92f, 1.0f, 0.9f},
                           3.0f);
    canvas.AddNoise(0.008f, 222);
    return canvas.ToImage();
}

RgbImage SlideArt::Credits(int p_page)
{
    Canvas canvas(WIDTH, HEIGHT);
    const float centre = WIDTH * 0.5f;
    // Pages 1 and 2 pick an entry of pages; any other value, 3 included, draws the closing thanks
    // page.
    switch (p_page)
    {
    case 1:
    case 2:
    {
        // Two pages of roles, each on its own sky with a planet in a corner.
        struct Page
        {
            uint64_t seed;
            Colour inner, outer;
            float planetX, planetY, planetRadius;
            Colour land, atmosphere;
            const char* roles[2];
        };
        const Page pages[] = {{31,
                               Colour{0.25f, 0.45f, 0.85f},
                               Colour{0.10f, 0.12f, 0.40f},
                               930.0f,
                               690.0f,
                               170.0f,
                               Colour{0.55f, 0.35f, 0.25f},
                               Colour{1.0f, 0.65f, 0.4f},
                               {"GAME DESIGN", "PROGRAMMING"}},
                              {41,
                               Colour{0.75f, 0.30f, 0.45f},
                               Colour{0.25f, 0.10f, 0.35f},
                               110.0f,
                               120.0f,
                               120.0f,
                               Colour{0.35f, 0.55f, 0.45f},
                               Colour{0.5f, 1.0f, 0.85f},
                               {"ART", "SOUND AND MUSIC"}}};
        const Page& page = pages[p_page - 1];
        SpaceBackdrop::Draw(canvas, Sky(page.seed, page.inner, page.outer));
        // The planet's seed is one more than the sky's, so their noise patterns differ.
        Planet(canvas, page.planetX, page.planetY, page.planetRadius, page.land, page.atmosphere, page.seed + 1);
        canvas.Shade(centre, 420.0f, 380.0f, 210.0f, 0.55f);
        CreditsHeading(canvas, "CREDITS");
        CreditBlock(canvas, 330.0f, page.roles[0], MAKERS);
        CreditBlock(canvas, 480.0f, page.roles[1], MAKERS);
        break;
    }
    default:
    {
        SpaceBackdrop::Draw(canvas, Sky(51, Colour{0.25f, 0.65f, 0.80f}, Colour{0.35f, 0.15f, 0.55f}));
        Planet(canvas, centre, 1500.0f, 900.0f, Colour{0.30f, 0.40f, 0.65f}, Colour{0.45f, 0.75f, 1.0f}, 52);
        Fighter(canvas, 180.0f, 560.0f, 34.0f, 0.7f);
        canvas.Shade(centre, 380.0f, 480.0f, 170.0f, 0.5f);
        const TextRenderer thanks(BOLD, 56);
        GlowingText(canvas, thanks, centre, 300.0f, "THANKS FOR PLAYING", Metal(300.0f, 48.0f),
                    Colour{0.2f, 0.5f, 1.0f}, 16, 8.0f);
        Divider(canvas, centre, 340.0f, 300.0f, ACCENT);
        const TextRenderer game(LIGHT, 44);
        GlowingText(canvas, game, centre, 420.0f, "ZEPHRANE", Metal(420.0f, 32.0f), Colour{0.2f, 0.4f, 0.8f}, 8, 22.0f);
        const TextRenderer makers(BOOK, 24);
        if (makers.IsLoaded())
            makers.DrawCentred(canvas, centre, 470.0f, MAKERS, ACCENT, 4.0f);
        break;
    }
    }
    // The noise seed depends on the page, so each page gets different grain.
    canvas.AddNoise(0.008f, 300 + static_cast<uint64_t>(p_page));
    return canvas.ToImage();
}
