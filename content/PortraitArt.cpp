/*
 * Paints each pilot's head-and-shoulders portrait onto a WIDTH by HEIGHT Canvas and returns it as
 * an RgbImage. Portrait calls the part painters back to front, so later parts cover earlier ones:
 * backdrop, shoulders, face, eyes, mouth and nose, the optional mask, then headgear, and last a
 * grain of noise. Every colour, shape choice and flag comes from the pilot table, and each pilot's
 * seed feeds both the noise and the stubble's random generator. Layout constants and small helpers
 * in the anonymous namespace keep parts drawn by different functions aligned.
 */
#include "content/PortraitArt.h"

#include "content/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
constexpr float PI = std::numbers::pi_v<float>;
// This is the horizontal centre of the canvas, 62.5 px, and every part is placed symmetrically
// about it.
constexpr float CX = PortraitArt::WIDTH * 0.5f;
// These are vertical anchors shared by the face, eyes, mouth and stubble; y grows downward, so
// larger values sit lower on the canvas.
constexpr float HEAD_Y = 78.0f;
constexpr float HEAD_RY = 31.0f;
constexpr float EYE_Y = 81.0f;
constexpr float MOUTH_Y = 102.5f;

using Helmet = PortraitArt::Helmet;
using Mouth = PortraitArt::Mouth;

// Points along an ellipse from angle p_from to p_to (radians, y down), both ends included.
void Arc(std::vector<Canvas::Point>& p_points, float p_cx, float p_cy, float p_rx, float p_ry, float p_from, float p_to,
         int p_steps = 24)
{
    // Adds p_steps + 1 points. With y down, angle 0 is the right end, PI/2 the bottom and -PI/2
    // the top. A range from 0 to PI in 16 steps gives 17 points running from (cx + rx, cy) through
    // the bottom to (cx - rx, cy). Passing p_from > p_to walks the arc backwards, which is how two
    // arcs join into a closed ring.
    for (int i = 0; i <= p_steps; ++i)
    {
        const float t = p_from + (p_to - p_from) * static_cast<float>(i) / static_cast<float>(p_steps);
        p_points.push_back({p_cx + p_rx * std::cos(t), p_cy + p_ry * std::sin(t)});
    }
}

// An open line through the points.
void Polyline(Canvas& p_canvas, const std::vector<Canvas::Point>& p_points, float p_width, const Paint& p_paint,
              Canvas::Blend p_blend = Canvas::Blend::OVER)
{
    // Fewer than two points draw nothing; otherwise each pair of neighbours becomes its own
    // segment.
    for (size_t i = 1; i < p_points.size(); ++i)
        p_canvas.DrawLine(p_points[i - 1].x, p_points[i - 1].y, p_points[i].x, p_points[i].y, p_width, p_paint,
                          p_blend);
}

Colour Lit(const Colour& p_colour, float p_amount)
{
    // Moves the colour toward white by p_amount but keeps its alpha, so translucent colours stay
    // translucent.
    return Colour::Mix(p_colour, Colour{1.0f, 1.0f, 1.0f, p_colour.a}, p_amount);
}

// A surface lit from the upper left, as everything in the portraits is.
Paint Shaded(const Colour& p_colour, float p_cx, float p_cy, float p_radius)
{
    // The highlight sits at the given centre, the base colour at 45% of the radius, and a darkened
    // Scaled(0.4) colour at the radius. Callers put the centre up and left of the shape to match
    // the light.
    return Paint::Radial(p_cx, p_cy, p_radius,
                         {{0.0f, Lit(p_colour, 0.4f)}, {0.45f, p_colour}, {1.0f, p_colour.Scaled(0.4f)}});
}

// The shell of a closed helmet: its outer dome and the opening for the face.
struct Shell
{
    // Holds the outer dome ellipse (centre y, radii), the face-opening ellipse, and bottom, the y
    // where a closed helmet's sides end; Headgear reads bottom only for closed helmets.
    float outerY, outerRx, outerRy, innerY, innerRx, innerRy, bottom;
};

Shell ShellOf(const PortraitArt::Pilot& p_pilot)
{
    // For a faceWidth of 25, a cap's dome gets rx 32 with a shallow opening, while a closed
    // helmet's dome gets rx 37, with an opening reaching down to 86 + 27.5 and sides ending at y
    // 108.
    const float rx = p_pilot.faceWidth;
    if (p_pilot.helmetStyle == Helmet::CAP)
        return Shell{74.0f, rx + 7.0f, 36.0f, 80.0f, rx + 3.0f, 16.0f, 74.0f};
    return Shell{74.0f, rx + 12.0f, 40.0f, 86.0f, rx + 0.5f, 27.5f, 108.0f};
}

float ArcTop(float p_cy, float p_rx, float p_ry, float p_dx)
{
    // Gives the y of the ellipse's upper half at offset p_dx, with the clamp keeping sqrt's
    // argument non-negative beyond the edge. For example, cy 74, rx 37, ry 40 and dx 5 give u ≈
    // 0.135 and y ≈ 74 - 40 × 0.991 ≈ 34.4.
    const float u = std::clamp(p_dx / p_rx, -1.0f, 1.0f);
    return p_cy - p_ry * std::sqrt(1.0f - u * u);
}
} // namespace

// Initializers are positional in Pilot's declared order: eight colours, faceWidth, jaw,
// helmetStyle, mouth, then mask, stubble, scar, fringe, lashes and goggles, then the seed.
// Reordering Pilot's fields would silently misassign these values. The static table is built on
// first call and returned by reference.
const std::vector<PortraitArt::Pilot>& PortraitArt::Pilots()
{
    // One pilot to a few lines reads as a table; the formatter would give
    // every field a line of its own.
    // clang-format off
    static const std::vector<Pilot> pilots = {
        {"Ace", Colour{0.93f, 0.76f, 0.64f}, Colour{0.36f, 0.22f, 0.12f}, Colour{0.30f, 0.55f, 0.88f},
         Colour{0.90f, 0.92f, 0.95f}, Colour{0.85f, 0.16f, 0.12f}, Colour{0.95f, 0.72f, 0.28f},
         Colour{0.36f, 0.40f, 0.30f}, Colour{0.16f, 0.26f, 0.48f}, 25.0f, 0.7f, Helmet::VISOR_UP, Mouth::SMILE, false,
         false, false, false, false, false, 101},
        {"Blaze", Colour{0.95f, 0.72f, 0.58f}, Colour{0.78f, 0.36f, 0.12f}, Colour{0.38f, 0.56f, 0.42f},
         Colour{0.95f, 0.50f, 0.14f}, Colour{0.96f, 0.96f, 0.92f}, Colour{0.35f, 0.75f, 0.95f},
         Colour{0.25f, 0.27f, 0.30f}, Colour{0.42f, 0.17f, 0.10f}, 27.0f, 0.9f, Helmet::CAP, Mouth::SMILE, false, true,
         false, true, false, true, 102},
        {"Ghost", Colour{0.88f, 0.80f, 0.76f}, Colour{0.80f, 0.70f, 0.45f}, Colour{0.55f, 0.62f, 0.68f},
         Colour{0.30f, 0.35f, 0.42f}, Colour{0.62f, 0.72f, 0.84f}, Colour{0.20f, 0.28f, 0.40f},
         Colour{0.13f, 0.14f, 0.17f}, Colour{0.14f, 0.16f, 0.22f}, 24.0f, 0.4f, Helmet::VISOR_DOWN, Mouth::NEUTRAL,
         false, false, false, false, false, false, 103},
        {"Nova", Colour{0.56f, 0.37f, 0.26f}, Colour{0.08f, 0.06f, 0.05f}, Colour{0.32f, 0.19f, 0.10f},
         Colour{0.48f, 0.32f, 0.72f}, Colour{0.96f, 0.76f, 0.30f}, Colour{0.60f, 0.85f, 1.0f},
         Colour{0.15f, 0.20f, 0.40f}, Colour{0.32f, 0.16f, 0.42f}, 23.0f, 0.2f, Helmet::CAP, Mouth::SMIRK, false,
         false, false, true, true, false, 104},
        {"Raven", Colour{0.90f, 0.78f, 0.72f}, Colour{0.07f, 0.07f, 0.08f}, Colour{0.30f, 0.66f, 0.48f},
         Colour{0.15f, 0.16f, 0.19f}, Colour{0.30f, 0.85f, 1.0f}, Colour{0.20f, 0.35f, 0.75f},
         Colour{0.18f, 0.20f, 0.24f}, Colour{0.08f, 0.20f, 0.26f}, 24.0f, 0.5f, Helmet::VISOR_UP, Mouth::STERN, false,
         false, true, true, false, false, 105},
        {"Talon", Colour{0.40f, 0.26f, 0.19f}, Colour{0.10f, 0.07f, 0.06f}, Colour{0.25f, 0.16f, 0.10f},
         Colour{0.46f, 0.56f, 0.72f}, Colour{0.95f, 0.45f, 0.20f}, Colour{0.95f, 0.72f, 0.28f},
         Colour{0.32f, 0.34f, 0.30f}, Colour{0.22f, 0.22f, 0.30f}, 27.0f, 1.0f, Helmet::CAP, Mouth::SMILE, false, true,
         false, false, false, false, 106},
        {"Vega", Colour{0.86f, 0.70f, 0.56f}, Colour{0.86f, 0.70f, 0.40f}, Colour{0.40f, 0.55f, 0.70f},
         Colour{0.82f, 0.88f, 0.98f}, Colour{0.22f, 0.42f, 0.85f}, Colour{0.85f, 0.62f, 0.25f},
         Colour{0.35f, 0.38f, 0.52f}, Colour{0.20f, 0.30f, 0.52f}, 23.0f, 0.3f, Helmet::VISOR_DOWN, Mouth::SMILE,
         false, false, false, true, true, false, 107},
        {"Viper", Colour{0.78f, 0.58f, 0.42f}, Colour{0.26f, 0.17f, 0.10f}, Colour{0.85f, 0.60f, 0.16f},
         Colour{0.22f, 0.46f, 0.42f}, Colour{0.96f, 0.86f, 0.22f}, Colour{0.80f, 0.84f, 0.90f},
         Colour{0.30f, 0.30f, 0.25f}, Colour{0.12f, 0.24f, 0.20f}, 26.0f, 0.8f, Helmet::VISOR_UP, Mouth::NEUTRAL, true,
         false, false, false, false, false, 108},
    };
    // clang-format on
    return pilots;
}

std::vector<NamedPicture> PortraitArt::Pictures()
{
    // Renders every portrait again on each call, filing each one as Portraits/<name>.bmp.
    std::vector<NamedPicture> pictures;
    for (const Pilot& pilot : Pilots())
        pictures.push_back({std::string("Portraits/") + pilot.name + ".bmp", Portrait(pilot)});
    return pictures;
}

RgbImage PortraitArt::Portrait(const Pilot& p_pilot)
{
    Canvas canvas(WIDTH, HEIGHT);
    Backdrop(canvas, p_pilot);
    Shoulders(canvas, p_pilot);
    Face(canvas, p_pilot);
    Eyes(canvas, p_pilot);
    MouthAndNose(canvas, p_pilot);
    // Runs after MouthAndNose, which then skips the lips, and before Headgear, whose ear cups land
    // over the strap ends.
    if (p_pilot.mask)
        Mask(canvas, p_pilot);
    Headgear(canvas, p_pilot);
    canvas.AddNoise(0.012f, p_pilot.seed);
    return canvas.ToImage();
}

void PortraitArt::Backdrop(Canvas& p_canvas, const Pilot& p_pilot)
{
    // The gradient is centred at the upper left, (28, 26). The farthest corner, (125, 156), lies
    // about 162 px away, so t stays below 175 px and never quite reaches the darkest stop.
    p_canvas.Fill(Paint::Radial(
        28.0f, 26.0f, 175.0f,
        {{0.0f, Lit(p_pilot.backdrop, 0.18f)}, {0.5f, p_pilot.backdrop}, {1.0f, p_pilot.backdrop.Scaled(0.3f)}}));
    // A slanting shaft of light and the faint lines of a screen.
    p_canvas.FillPolygon({{72.0f, 0.0f}, {98.0f, 0.0f}, {42.0f, 156.0f}, {16.0f, 156.0f}},
                         Colour{1.0f, 1.0f, 1.0f, 0.05f}, Canvas::Blend::ADD);
    // Lays down one faint additive line every 3 px from y 1.5 to 154.5, which is 52 lines in all.
    for (float y = 1.5f; y < HEIGHT; y += 3.0f)
        p_canvas.DrawLine(0.0f, y, WIDTH, y, 1.0f, Colour{1.0f, 1.0f, 1.0f, 0.022f}, Canvas::Blend::ADD);
}

void PortraitArt::Shoulders(Canvas& p_canvas, const Pilot& p_pilot)
{
    const Colour suit = p_pilot.suit;
    // A slightly larger dark ellipse first, then the suit over it, leaves a 1.5 px outline. The
    // centre at y 162 lies below the canvas, so only the top of the ellipse shows.
    p_canvas.FillEllipse(CX, 162.0f, 67.5f, 47.5f, ArtKit::OUTLINE.WithAlpha(0.7f));
    p_canvas.FillEllipse(CX, 162.0f, 66.0f, 46.0f, Shaded(suit, 30.0f, 118.0f, 110.0f));
    // Harness straps with their buckles.
    for (float side : {-1.0f, 1.0f})
    {
        // Each strap is a dark 6 px line followed by a thin translucent highlight along the same
        // path.
        p_canvas.DrawLine(CX + side * 27.0f, 122.0f, CX + side * 15.0f, 157.0f, 6.0f, suit.Scaled(0.35f));
        p_canvas.DrawLine(CX + side * 27.0f, 122.0f, CX + side * 15.0f, 157.0f, 1.0f, Lit(suit, 0.2f).WithAlpha(0.4f));
        const float bx = CX + side * 19.0f;
        // The buckle is a dark plate with a smaller metal face on it, graded from light at its top
        // (y 142) to dark at its bottom (y 147).
        p_canvas.FillRoundedRect(bx - 4.5f, 141.0f, 9.0f, 7.0f, 1.5f, Colour{0.10f, 0.11f, 0.13f});
        p_canvas.FillRoundedRect(
            bx - 3.5f, 142.0f, 7.0f, 5.0f, 1.0f,
            Paint::Linear(0.0f, 142.0f, Colour{0.92f, 0.94f, 0.98f}, 0.0f, 147.0f, Colour{0.40f, 0.44f, 0.52f}));
    }
    // The squadron patch.
    p_canvas.FillCircle(17.0f, 137.0f, 7.5f, ArtKit::OUTLINE);
    // The patch fill is a shaded circle lit from just up-left of its centre, drawn inside the
    // slightly larger outline circle.
    p_canvas.FillCircle(17.0f, 137.0f, 6.3f, Shaded(p_pilot.stripe, 15.0f, 134.0f, 9.0f));
    p_canvas.FillPolygon(ArtKit::Arrow(17.0f, 137.0f, 6.0f, 7.0f, ArtKit::Direction::UP), Colour{1.0f, 1.0f, 1.0f});
    // The neck, then the collar's front lip over it.
    p_canvas.FillRoundedRect(
        CX - 11.5f, 96.0f, 23.0f, 26.0f, 5.0f,
        Paint::Linear(CX - 11.5f, 0.0f, p_pilot.skin.Scaled(0.8f), CX + 11.5f, 0.0f, p_pilot.skin.Scaled(0.5f)));
    // Builds the collar as a closed crescent: the outer lower half-ellipse from right to left,
    // then a smaller inner one back from left to right.
    std::vector<Canvas::Point> collar;
    Arc(collar, CX, 117.0f, 23.0f, 9.5f, 0.0f, PI, 16);
    Arc(collar, CX, 117.0f, 15.5f, 5.0f, PI, 0.0f, 16);
    p_canvas.FillPolygon(collar, ArtKit::OUTLINE.WithAlpha(0.8f), Canvas::Blend::OVER, 1.0f);
    p_canvas.FillPolygon(collar, Paint::Linear(0.0f, 112.0f, Lit(suit, 0.35f), 0.0f, 127.0f, suit.Scaled(0.5f)));
    // The first 17 points are exactly the outer arc (16 steps + 1), so the stripe traces only the
    // collar's lower outer edge.
    Polyline(p_canvas, std::vector<Canvas::Point>(collar.begin(), collar.begin() + 17), 1.0f,
             p_pilot.stripe.WithAlpha(0.8f));
}

void PortraitArt::Face(Canvas& p_canvas, const Pilot& p_pilot)
{
    const float rx = p_pilot.faceWidth;
    // Ears are drawn first so the head covers their inner half. The left ear is lit at 0.85 and
    // the right one shaded at 0.6, following the upper-left light.
    const Colour skin = p_pilot.skin;
    // Ears first: the cap leaves them under its headset, the helmet hides them.
    for (float side : {-1.0f, 1.0f})
        p_canvas.FillEllipse(CX + side * (rx - 0.5f), 85.0f, 4.5f, 7.5f, skin.Scaled(side < 0.0f ? 0.85f : 0.6f));
    // This one paint is shared by the head ellipse and the jaw rectangle, so the two shapes blend
    // without a seam.
    const Paint skinPaint =
        Paint::Radial(CX - 10.0f, 66.0f, 50.0f, {{0.0f, Lit(skin, 0.18f)}, {0.55f, skin}, {1.0f, skin.Scaled(0.55f)}});
    p_canvas.FillEllipse(CX, HEAD_Y, rx, HEAD_RY, skinPaint);
    // jaw 0 gives a 16 px corner radius and jaw 1 gives 6 px. The rectangle's height is 26 + 1.5 ×
    // jaw, so a jaw of 1.0 ends it at y 109.5.
    const float jawRadius = 6.0f + (1.0f - p_pilot.jaw) * 10.0f;
    p_canvas.FillRoundedRect(CX - rx * 0.8f, 82.0f, rx * 1.6f, 108.0f - 82.0f + p_pilot.jaw * 1.5f, jawRadius,
                             skinPaint);
    // The shadow side of the face, a touch of colour on the lit cheek.
    p_canvas.FillEllipse(CX + rx * 0.6f, 88.0f, rx * 0.5f, 22.0f,
                         Paint::Radial(CX + rx * 0.85f, 88.0f, rx * 0.7f, skin.Scaled(0.4f).WithAlpha(0.45f),
                                       skin.Scaled(0.4f).WithAlpha(0.0f)));
    // Adds a faint blush on the lit, left cheek.
    p_canvas.FillEllipse(CX - rx * 0.5f, 92.0f, 6.0f, 4.0f, Colour{0.9f, 0.42f, 0.38f, 0.12f});
    if (p_pilot.stubble)
    {
        // A shadow of beard along the jaw, grained with single hairs.
        p_canvas.FillEllipse(CX, 101.0f, rx * 0.8f, 10.0f,
                             Paint::Radial(CX, 103.0f, rx * 0.85f, p_pilot.hair.Scaled(0.7f).WithAlpha(0.22f),
                                           p_pilot.hair.Scaled(0.7f).WithAlpha(0.0f)));
        // Scatters 900 random samples over the lower face. A sample is kept only inside an ellipse
        // slightly narrower than the head, away from the lips, and either below y 97 or more than
        // 9 px from centre, which keeps the area under the nose bare.
        SeededRandom random(p_pilot.seed);
        for (int i = 0; i < 900; ++i)
        {
            const float x = random.Range(CX - rx, CX + rx);
            const float y = random.Range(88.0f, 110.0f);
            const float u = (x - CX) / (rx * 0.92f);
            const float v = (y - HEAD_Y) / (HEAD_RY + 1.0f);
            const bool onLips = std::abs(x - CX) < 7.5f && std::abs(y - MOUTH_Y - 0.5f) < 3.2f;
            if (u * u + v * v < 1.0f && !onLips && (y > 97.0f || std::abs(x - CX) > 9.0f))
                p_canvas.BlendPixel(static_cast<int>(x), static_cast<int>(y), p_pilot.hair.Scaled(0.6f), 0.2f);
        }
    }
    if (p_pilot.scar)
    {
        const float x = CX - rx * 0.4f;
        // The scar is a reddish line over the left cheek, with a paler line one pixel to its right
        // as a raised edge.
        p_canvas.DrawLine(x - 6.0f, 69.0f, x + 2.0f, 93.0f, 1.4f,
                          Colour::Mix(skin, Colour{0.72f, 0.40f, 0.40f}, 0.6f).WithAlpha(0.9f));
        p_canvas.DrawLine(x - 5.0f, 69.0f, x + 3.0f, 93.0f, 0.8f, Lit(skin, 0.4f).WithAlpha(0.4f));
    }
    if (p_pilot.fringe)
    {
        // Starts with the two top corners at y 52 and then zigzags from right to left over 10
        // points, alternating between y 70 and y 65. The 3 × |t - 0.5| term lifts the ends by up
        // to 1.5 px. The headgear drawn later covers the top of the shape.
        std::vector<Canvas::Point> hair = {{CX - rx + 1.0f, 52.0f}, {CX + rx - 1.0f, 52.0f}};
        const int teeth = 9;
        for (int i = 0; i <= teeth; ++i)
        {
            const float t = static_cast<float>(i) / static_cast<float>(teeth);
            const float x = CX + rx - 2.0f - t * (2.0f * rx - 4.0f);
            hair.push_back({x, (i % 2 == 0 ? 70.0f : 65.0f) - 3.0f * std::abs(t - 0.5f)});
        }
        p_canvas.FillPolygon(
            hair, Paint::Linear(0.0f, 52.0f, Lit(p_pilot.hair, 0.2f), 0.0f, 70.0f, p_pilot.hair.Scaled(0.6f)));
    }
}

void PortraitArt::Eyes(Canvas& p_canvas, const Pilot& p_pilot)
{
    // A faceWidth of 25 puts each eye 10.5 px from the centre.
    const float spacing = p_pilot.faceWidth * 0.42f;
    const Colour lid = Colour{0.12f, 0.07f, 0.05f, 0.85f};
    for (float side : {-1.0f, 1.0f})
    {
        const float ex = CX + side * spacing;
        // Draws, in order, the socket shadow, the white, the iris, the pupil and the catchlight.
        // The catchlight sits up-left to match the light.
        p_canvas.FillEllipse(ex, EYE_Y - 1.0f, 7.0f, 4.4f, p_pilot.skin.Scaled(0.55f).WithAlpha(0.35f));
        p_canvas.FillEllipse(ex, EYE_Y, 4.8f, 2.5f, Colour{0.95f, 0.93f, 0.90f});
        p_canvas.FillCircle(
            ex, EYE_Y, 2.3f,
            Paint::Radial(ex - 0.5f, EYE_Y - 0.6f, 2.6f, Lit(p_pilot.eyes, 0.3f), p_pilot.eyes.Scaled(0.6f)));
        p_canvas.FillCircle(ex, EYE_Y, 1.0f, Colour{0.03f, 0.03f, 0.04f});
        p_canvas.FillCircle(ex - 0.8f, EYE_Y - 0.9f, 0.6f, Colour{1.0f, 1.0f, 1.0f, 0.9f});
        Polyline(p_canvas,
                 {{ex - 5.2f, EYE_Y + 0.3f},
                  {ex - 2.5f, EYE_Y - 2.4f},
                  {ex + 2.5f, EYE_Y - 2.5f},
                  {ex + 5.2f, EYE_Y - 0.2f}},
                 p_pilot.lashes ? 1.6f : 1.1f, lid);
        // side pushes the lash flick outward on each eye.
        if (p_pilot.lashes)
            p_canvas.DrawLine(ex + side * 4.6f, EYE_Y - 0.6f, ex + side * 6.4f, EYE_Y - 2.2f, 1.0f, lid);
        p_canvas.DrawLine(ex - 4.0f, EYE_Y + 2.3f, ex + 4.0f, EYE_Y + 2.3f, 0.8f,
                          p_pilot.skin.Scaled(0.6f).WithAlpha(0.5f));
        // The brows carry the mood.
        float inner = 0.0f;
        float outer = 0.0f;
        switch (p_pilot.mouth)
        {
        case Mouth::STERN:
            inner = 1.6f;
            outer = -1.0f;
            break;
        case Mouth::SMILE:
            inner = -0.6f;
            outer = 0.4f;
            break;
        case Mouth::SMIRK:
            inner = side > 0.0f ? -2.0f : 0.0f;
            outer = side > 0.0f ? -1.5f : 0.0f;
            break;
        case Mouth::NEUTRAL:
            break;
        }
        const float browY = EYE_Y - 7.0f;
        // The outer end sits 6 px out from the eye and the inner end 4.5 px toward the nose.
        p_canvas.DrawLine(ex + side * 6.0f, browY + outer, ex - side * 4.5f, browY + inner,
                          p_pilot.lashes ? 1.6f : 2.4f, p_pilot.hair.Scaled(0.8f).WithAlpha(0.95f));
    }
}

void PortraitArt::MouthAndNose(Canvas& p_canvas, const Pilot& p_pilot)
{
    const Colour skin = p_pilot.skin;
    // Draws the nose bridge shadow right of centre on the shadow side, then a lit tip, the
    // nostrils and a shadow beneath.
    p_canvas.DrawLine(CX + 2.0f, 82.0f, CX + 3.0f, 93.0f, 1.6f, skin.Scaled(0.55f).WithAlpha(0.45f));
    p_canvas.FillEllipse(CX, 93.0f, 3.4f, 2.4f, Lit(skin, 0.25f).WithAlpha(0.5f));
    for (float side : {-1.0f, 1.0f})
        p_canvas.FillEllipse(CX + side * 2.4f, 95.0f, 1.4f, 0.9f, skin.Scaled(0.35f).WithAlpha(0.7f));
    p_canvas.FillEllipse(CX, 97.2f, 4.0f, 1.2f, skin.Scaled(0.5f).WithAlpha(0.35f));
    // The mask drawn later covers the mouth, so the lips, mouth line and chin shadow are skipped.
    if (p_pilot.mask)
        return;

    const Colour lips = Colour::Mix(skin, Colour{0.62f, 0.24f, 0.24f}, p_pilot.lashes ? 0.6f : 0.35f);
    p_canvas.FillEllipse(CX, MOUTH_Y + 2.3f, 4.8f, p_pilot.lashes ? 2.2f : 1.6f, lips.WithAlpha(0.8f));
    p_canvas.FillEllipse(CX, MOUTH_Y - 0.9f, 5.2f, p_pilot.lashes ? 1.6f : 1.0f, lips.Scaled(0.8f).WithAlpha(0.65f));
    std::vector<Canvas::Point> line;
    // Mouth shapes are offsets from (CX, MOUTH_Y), where negative y raises a point. SMILE lifts
    // both corners by 1.8, while SMIRK lifts only the right end, by 2.2.
    switch (p_pilot.mouth)
    {
    case Mouth::SMILE:
        line = {{-7.0f, -1.8f}, {-3.0f, 0.6f}, {3.0f, 0.6f}, {7.0f, -1.8f}};
        break;
    case Mouth::SMIRK:
        line = {{-6.0f, 0.3f}, {0.0f, 0.4f}, {4.0f, -0.3f}, {7.0f, -2.2f}};
        break;
    case Mouth::STERN:
        line = {{-6.5f, 1.0f}, {0.0f, -0.2f}, {6.5f, 1.0f}};
        break;
    case Mouth::NEUTRAL:
        line = {{-6.5f, 0.0f}, {0.0f, 0.4f}, {6.5f, 0.0f}};
        break;
    }
    for (Canvas::Point& point : line)
        point = {CX + point.x, MOUTH_Y + point.y};
    Polyline(p_canvas, line, 1.2f, Colour{0.25f, 0.09f, 0.08f, 0.85f});
    p_canvas.FillEllipse(CX - 1.0f, MOUTH_Y + 2.1f, 2.0f, 0.6f, Colour{1.0f, 1.0f, 1.0f, 0.25f});
    // This is the shadow under the lower lip, on the chin.
    p_canvas.FillEllipse(CX, 110.5f, 9.0f, 2.6f, Colour{0.0f, 0.0f, 0.0f, 0.25f});
}

void PortraitArt::Mask(Canvas& p_canvas, const Pilot& p_pilot)
{
    const float rx = p_pilot.faceWidth;
    const Colour rubber = Colour{0.20f, 0.21f, 0.24f};
    // The hose is drawn 6.5 px dark and then 5 px rubber on top, leaving a 0.75 px border on each
    // side.
    Polyline(p_canvas, {{CX - 2.0f, 108.0f}, {CX - 9.0f, 122.0f}, {CX - 15.0f, 157.0f}}, 6.5f, ArtKit::OUTLINE);
    Polyline(p_canvas, {{CX - 2.0f, 108.0f}, {CX - 9.0f, 122.0f}, {CX - 15.0f, 157.0f}}, 5.0f, rubber);
    // t takes the values 0.1, 0.22 … 0.94, which gives 8 ribs from y 114.6 to about 153.2. x
    // follows the hose's two segments: 0.5 px per px above y 122 and about 0.17 below it.
    for (float t = 0.1f; t < 1.0f; t += 0.12f)
    {
        const float y = 110.0f + t * 46.0f;
        const float x = y < 122.0f ? CX - 2.0f - (y - 108.0f) * 0.5f : CX - 9.0f - (y - 122.0f) * 0.17f;
        p_canvas.DrawLine(x - 2.5f, y, x + 2.5f, y, 1.0f, Colour{0.55f, 0.58f, 0.64f, 0.45f});
    }
    // Head straps run from the mask's sides back toward the ear cups.
    for (float side : {-1.0f, 1.0f})
        p_canvas.DrawLine(CX + side * 12.0f, 95.0f, CX + side * (rx + 6.0f), 90.0f, 2.2f,
                          Colour{0.10f, 0.10f, 0.12f, 0.9f});
    // The mask is an outlined cup lit from up-left, then a dark intake with three slats.
    p_canvas.FillEllipse(CX, 99.0f, 13.5f, 11.5f, ArtKit::OUTLINE.WithAlpha(0.9f));
    p_canvas.FillEllipse(
        CX, 99.0f, 12.5f, 10.5f,
        Paint::Radial(CX - 4.0f, 94.0f, 17.0f, Colour{0.60f, 0.63f, 0.68f}, Colour{0.14f, 0.15f, 0.18f}));
    p_canvas.FillCircle(CX, 104.0f, 3.6f, Colour{0.09f, 0.09f, 0.11f});
    for (float dx : {-1.5f, 0.0f, 1.5f})
        p_canvas.DrawLine(CX + dx, 102.0f, CX + dx, 106.0f, 0.6f, Colour{0.5f, 0.52f, 0.58f, 0.6f});
}

void PortraitArt::Headgear(Canvas& p_canvas, const Pilot& p_pilot)
{
    const float rx = p_pilot.faceWidth;
    const Shell shell = ShellOf(p_pilot);
    const bool cap = p_pilot.helmetStyle == Helmet::CAP;
    const Colour dark = Colour{0.11f, 0.12f, 0.15f};

    // Ear cups (of the helmet or of the cap's headset), under the shell's rim.
    const float cupX = cap ? rx + 4.0f : rx + 9.0f;
    const float cupY = cap ? 86.0f : 94.0f;
    // Chin straps are drawn only under a closed helmet, before the shell covers their upper ends.
    if (!cap)
        for (float side : {-1.0f, 1.0f})
            p_canvas.DrawLine(CX + side * (rx + 5.0f), 103.0f, CX + side * rx * 0.45f, 112.0f, 2.0f,
                              dark.WithAlpha(0.85f));

    // The cap is a crescent: the outer upper arc from left to right, then the opening's upper arc
    // back from right to left. A closed helmet adds bottom corners at shell.bottom, so its sides
    // drop past the cheeks and frame the face.
    std::vector<Canvas::Point> outline;
    if (cap)
        Arc(outline, CX, shell.outerY, shell.outerRx, shell.outerRy, PI, 2.0f * PI);
    else
    {
        outline.push_back({CX - shell.outerRx, shell.bottom});
        Arc(outline, CX, shell.outerY, shell.outerRx, shell.outerRy, PI, 2.0f * PI);
        outline.push_back({CX + shell.outerRx, shell.bottom});
        outline.push_back({CX + shell.innerRx, shell.bottom});
    }
    Arc(outline, CX, shell.innerY, shell.innerRx, shell.innerRy, 0.0f, -PI);
    if (!cap)
        outline.push_back({CX - shell.innerRx, shell.bottom});
    p_canvas.FillPolygon(outline, ArtKit::OUTLINE.WithAlpha(0.85f), Canvas::Blend::OVER, 1.2f);
    p_canvas.FillPolygon(outline, Shaded(p_pilot.helmet, CX - 16.0f, 44.0f, 72.0f));

    // The stripe over the crown, from the dome's top to the opening.
    std::vector<Canvas::Point> stripe;
    // Three points just under the dome top, then three just above the opening, in reverse order,
    // make a 10 px band over the crown.
    for (float dx : {-5.0f, 0.0f, 5.0f})
        stripe.push_back({CX + dx, ArcTop(shell.outerY, shell.outerRx, shell.outerRy, dx) + 0.8f});
    for (float dx : {5.0f, 0.0f, -5.0f})
        stripe.push_back({CX + dx, ArcTop(shell.innerY, shell.innerRx, shell.innerRy, dx) - 0.5f});
    p_canvas.FillPolygon(
        stripe, Paint::Linear(0.0f, 36.0f, Lit(p_pilot.stripe, 0.3f), 0.0f, 64.0f, p_pilot.stripe.Scaled(0.7f)));
    // Gloss on the dome, a cool rim light on its dark side.
    p_canvas.FillEllipse(CX - shell.outerRx * 0.45f, shell.outerY - shell.outerRy * 0.62f, 9.0f, 5.0f,
                         Colour{1.0f, 1.0f, 1.0f, 0.35f});
    std::vector<Canvas::Point> rim;
    // The arc from -0.42π to 0 is the dome's upper-right quarter, its shadowed side.
    Arc(rim, CX, shell.outerY, shell.outerRx - 0.8f, shell.outerRy - 0.8f, -0.42f * PI, 0.0f, 12);
    Polyline(p_canvas, rim, 1.3f, ArtKit::ACCENT.WithAlpha(0.55f), Canvas::Blend::ADD);

    if (cap)
    {
        // The cap's rim, the headset band over it and its ear cups.
        std::vector<Canvas::Point> edge;
        Arc(edge, CX, shell.innerY, shell.innerRx, shell.innerRy, 0.0f, -PI);
        Polyline(p_canvas, edge, 3.0f, p_pilot.helmet.Scaled(0.55f));
        std::vector<Canvas::Point> band;
        // The band arcs from 1.08π to 1.92π, set 4 px lower and slightly wider than the dome, so
        // it reads as a headset over the cap.
        Arc(band, CX, shell.outerY + 4.0f, shell.outerRx + 1.0f, shell.outerRy + 2.0f, PI * 1.08f, PI * 1.92f);
        Polyline(p_canvas, band, 3.0f, dark);
        if (p_pilot.goggles)
        {
            // The goggle strap crosses the cap at y 60, with the lenses centred 10 px either side
            // of CX.
            p_canvas.DrawLine(CX - shell.outerRx + 2.0f, 60.0f, CX + shell.outerRx - 2.0f, 60.0f, 3.0f, dark);
            for (float side : {-1.0f, 1.0f})
            {
                const float gx = CX + side * 10.0f;
                p_canvas.FillCircle(gx, 57.0f, 7.5f, Colour{0.15f, 0.15f, 0.17f});
                p_canvas.FillCircle(
                    gx, 57.0f, 6.0f,
                    Paint::Linear(0.0f, 51.0f, Lit(p_pilot.visor, 0.5f), 0.0f, 63.0f, p_pilot.visor.Scaled(0.4f)));
                p_canvas.FillEllipse(gx - 2.0f, 55.0f, 2.0f, 1.2f, Colour{1.0f, 1.0f, 1.0f, 0.6f});
            }
        }
    }
    else if (p_pilot.helmetStyle == Helmet::VISOR_UP)
    {
        // The raised visor rests on the brow of the shell.
        std::vector<Canvas::Point> visor;
        // The outer arc is 13 px taller than the opening and the inner arc hugs it, forming a
        // crescent resting above it. For a closed helmet, top = 86 - 27.5 - 13 = 45.5, and the
        // gradient spans 14 px from there.
        Arc(visor, CX, shell.innerY, shell.innerRx + 4.0f, shell.innerRy + 13.0f, -0.12f * PI, -0.88f * PI, 16);
        Arc(visor, CX, shell.innerY, shell.innerRx + 1.0f, shell.innerRy + 2.0f, -0.88f * PI, -0.12f * PI, 16);
        const float top = shell.innerY - shell.innerRy - 13.0f;
        p_canvas.FillPolygon(visor, ArtKit::OUTLINE.WithAlpha(0.8f), Canvas::Blend::OVER, 1.0f);
        p_canvas.FillPolygon(visor, Paint::Linear(0.0f, top, 0.0f, top + 14.0f,
                                                  {{0.0f, Lit(p_pilot.visor, 0.55f)},
                                                   {0.5f, p_pilot.visor},
                                                   {1.0f, p_pilot.visor.Scaled(0.35f)}}));
        p_canvas.FillEllipse(CX - 9.0f, top + 4.5f, 6.0f, 1.6f, Colour{1.0f, 1.0f, 1.0f, 0.5f});
    }
    else
    {
        // The lowered visor: smoked glass over the eyes, a streak of light across it.
        std::vector<Canvas::Point> visor;
        // The arc runs from the right over the top to the left. The lower edge then continues from
        // left to right at y 93–98, below EYE_Y, so the glass covers the eyes.
        Arc(visor, CX, shell.innerY, shell.innerRx + 1.0f, shell.innerRy + 1.0f, 0.0f, -PI, 20);
        const std::vector<Canvas::Point> lower = {{CX - shell.innerRx, 93.0f},
                                                  {CX - shell.innerRx * 0.5f, 97.0f},
                                                  {CX, 98.0f},
                                                  {CX + shell.innerRx * 0.5f, 97.0f},
                                                  {CX + shell.innerRx, 93.0f}};
        visor.insert(visor.end(), lower.begin(), lower.end());
        p_canvas.FillPolygon(visor, Paint::Linear(CX - 20.0f, 60.0f, p_pilot.visor.WithAlpha(0.7f), CX + 20.0f, 96.0f,
                                                  p_pilot.visor.Scaled(0.45f).WithAlpha(0.88f)));
        // A faint additive slanted streak across the left of the glass.
        p_canvas.FillPolygon({{CX - 15.0f, 62.0f}, {CX - 7.0f, 61.0f}, {CX - 17.0f, 94.0f}, {CX - 23.0f, 91.0f}},
                             Colour{1.0f, 1.0f, 1.0f, 0.16f}, Canvas::Blend::ADD);
        Polyline(p_canvas, lower, 1.6f, ArtKit::OUTLINE.WithAlpha(0.8f));
        Polyline(p_canvas, lower, 0.7f, Lit(p_pilot.visor, 0.5f).WithAlpha(0.6f));
    }

    // Ear cups are drawn after the shell and visor so they sit over the shell's sides.
    for (float side : {-1.0f, 1.0f})
    {
        const float x = CX + side * cupX;
        p_canvas.FillCircle(x, cupY, cap ? 8.5f : 9.5f, ArtKit::OUTLINE.WithAlpha(0.85f));
        const Colour shell = cap ? dark.Scaled(2.2f) : p_pilot.helmet.Scaled(0.7f);
        p_canvas.FillCircle(x, cupY, cap ? 7.3f : 8.2f, Shaded(shell, x - 3.0f, cupY - 3.0f, 11.0f));
        p_canvas.StrokeCircle(x, cupY, 4.2f, 1.0f,
                              cap ? ArtKit::ACCENT.WithAlpha(0.6f) : ArtKit::OUTLINE.WithAlpha(0.5f));
    }
    // A microphone boom to the mouth, unless a mask or a closed visor is worn.
    if (!p_pilot.mask && p_pilot.helmetStyle != Helmet::VISOR_DOWN)
    {
        // The boom starts under the right cup, bends at the jaw and ends in the microphone at (CX
        // + 9, 106), beside the mouth.
        const std::vector<Canvas::Point> boom = {
            {CX + cupX, cupY + 4.0f}, {CX + rx - 2.0f, 104.0f}, {CX + 10.0f, 106.0f}};
        Polyline(p_canvas, boom, 2.6f, ArtKit::OUTLINE.WithAlpha(0.8f));
        Polyline(p_canvas, boom, 1.5f, Colour{0.30f, 0.32f, 0.36f});
        p_canvas.FillEllipse(CX + 9.0f, 106.0f, 3.2f, 2.2f, Colour{0.08f, 0.08f, 0.10f});
    }
}
