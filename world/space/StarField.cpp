/*
 * Generates, moves and draws a field of random star streaks in screen space. SetView fixes centre
 * and radius and regenerates; Generate draws each star's depth and position from the shared
 * GameRandom generator, and Colour picks colours by scheme, dimmed by depth. Update shifts active
 * stars by the player's motion over their depth, turns them by the heading change kept in
 * file-level state shared by every StarField, and mirrors stars that left the radius. Draw renders
 * active stars as GL lines from tail to head around the centre.
 */
#include "world/space/StarField.h"

#include <algorithm>
#include <cmath>

#include "platform/GL.h"
#include "platform/GLState.h"
#include "formats/GameRandom.h"

namespace
{
// Depths run from 25 to 25 + 230 - 1 = 254, below 255, so Colour's dim factor stays positive.
constexpr int32_t DEPTH_RANGE = 230;
constexpr int32_t NEAREST = 25;
// ORed into each channel, so no channel falls below 64 however deep the star.
constexpr uint32_t FLOOR = 0x40;
constexpr float SHIFT_SCALE = 0.425f;
constexpr uint8_t STREAK_ALPHA = 150;
constexpr float LINE_WIDTH = 0.5f;
constexpr double QUARTER_TURN = 1.5707963267948966;

// File-level, so all star fields share one remembered heading until ResetHeading.
bool g_headingKnown = false;
double g_previousHeading = 0.0;

uint32_t Pack(uint32_t p_red, uint32_t p_green, uint32_t p_blue)
{
    return (p_red << 16) | (p_green << 8) | p_blue;
}
} // namespace

// m_capacity is declared before m_stars, so the array gets the corrected capacity; radius 1 keeps
// Generate from dividing by zero before a view is set.
StarField::StarField(int32_t p_capacity)
    : m_capacity(p_capacity < 1 ? DEFAULT_CAPACITY : p_capacity), m_count(m_capacity), m_scheme(0),
      m_stars(std::make_unique<Star[]>(m_capacity)), m_radius(1), m_negRadius(-1), m_centreX(0), m_centreY(0),
      m_width(0), m_height(0)
{
}

StarField::~StarField() = default;

void StarField::Init(int32_t p_width, int32_t p_height, int32_t p_count, int32_t p_scheme, int32_t p_cx, int32_t p_cy)
{
    // Scheme and count go first because SetView regenerates and recolours with them.
    m_scheme = p_scheme;
    SetCount(p_count);
    SetView(p_width, p_height, p_cx, p_cy);
}

void StarField::SetCount(int32_t p_count)
{
    // Zero, negative, or at-or-above-capacity counts all select the full capacity.
    m_count = (p_count >= 1 && p_count < m_capacity) ? p_count : m_capacity;
}

void StarField::SetView(int32_t p_width, int32_t p_height, int32_t p_cx, int32_t p_cy)
{
    // A non-positive size keeps the previous one (0 x 0 after construction).
    if (p_width > 0 && p_height > 0)
    {
        m_width = p_width;
        m_height = p_height;
    }
    double halfX = 0.0;
    double halfY = 0.0;
    // Only when both are below 1. Example: 800 x 600 with (0, 0) centres at (400, 300), radius
    // 500; with (100, 100) the halves are 700 and 500, radius 860.
    if (p_cx < 1 && p_cy < 1)
    {
        m_centreX = m_width / 2;
        m_centreY = m_height / 2;
        halfX = m_width / 2;
        halfY = m_height / 2;
    }
    else
    {
        m_centreX = p_cx;
        m_centreY = p_cy;
        halfX = std::max(m_width - p_cx, p_cx);
        halfY = std::max(m_height - p_cy, p_cy);
    }
    // The generator draws a number % (2R): a radius of 0 would divide by zero.
    const double radius = std::sqrt(halfX * halfX + halfY * halfY);
    m_radius = radius >= 1.0 && radius < 1e6 ? static_cast<int32_t>(radius) : 1;
    m_negRadius = -m_radius;
    Generate();
}

void StarField::Generate()
{
    // Every star of the capacity is made, so raising the count later needs no new stars.
    const int32_t span = 2 * m_radius;
    for (int32_t i = 0; i < m_capacity; ++i)
    {
        Star& star = m_stars[i];
        // One draw per statement: the order of draws within one expression
        // would be the compiler's choice.
        const int32_t z = GameRandom::Next() % DEPTH_RANGE + NEAREST;
        // With R = 500 and z = 100, a draw of 200 after % 1000 gives x = -30000 plus jitter under
        // 100, so the head starts at -300 or -299.
        int32_t x = (GameRandom::Next() % span - m_radius) * z;
        x += GameRandom::Next() % z;
        int32_t y = (GameRandom::Next() % span - m_radius) * z;
        y += GameRandom::Next() % z;
        star.m_x = static_cast<float>(x);
        star.m_y = static_cast<float>(y);
        star.m_z = static_cast<float>(z);
        star.m_headX = star.m_tailX = x / z;
        star.m_headY = star.m_tailY = y / z;
    }
    Colour();
}

void StarField::Colour()
{
    // Scheme 0 recolours all stars and other schemes only the active ones, so the number of
    // generator draws depends on the scheme.
    const int32_t coloured = m_scheme == 0 ? m_capacity : m_count;
    for (int32_t i = 0; i < coloured; ++i)
    {
        uint32_t red = 255;
        uint32_t green = 255;
        uint32_t blue = 255;
        if (m_scheme == 0)
        {
            // Yellow to orange, pale yellow to white, and pale blue.
            const uint32_t c = static_cast<uint32_t>(GameRandom::Next() % 700);
            if (c < 256)
            {
                green = c / 2 + 112;
                blue = 50;
            }
            else if (c < 512)
            {
                blue = (c - 256) / 2 + 127;
            }
            else
            {
                red = (c - 512) / 2 + 127;
                green = (c - 512) / 2 + 136;
                blue = 200;
            }
        }
        else if (m_scheme >= 1 && m_scheme <= 3)
        {
            // The scheme's own channel is full and the other two share one value from 127 to 254;
            // other schemes stay white.
            const uint32_t v = static_cast<uint32_t>(GameRandom::Next() & 127) + 127;
            red = m_scheme == 1 ? 255 : v;
            green = m_scheme == 2 ? 255 : v;
            blue = m_scheme == 3 ? 255 : v;
        }
        Star& star = m_stars[i];
        // Depth 25 keeps about 90 percent and depth 254 about 0.4, so a white star at 254 ends at
        // 1 | 0x40 = 65 per channel.
        const float dim = (255.0f - star.m_z) / 255.0f;
        red = static_cast<uint32_t>(red * dim) | FLOOR;
        green = static_cast<uint32_t>(green * dim) | FLOOR;
        blue = static_cast<uint32_t>(blue * dim) | FLOOR;
        star.m_colour = Pack(red, green, blue);
    }
}

void StarField::ResetHeading()
{
    g_headingKnown = false;
    g_previousHeading = 0.0;
}

void StarField::Update(float p_dx, float p_dy, double p_heading)
{
    if (!g_headingKnown)
    {
        // The first frame of the run turns the field by a quarter turn less
        // the heading; the stars are random, so nobody sees it.
        g_previousHeading = QUARTER_TURN - p_heading;
        g_headingKnown = true;
    }
    const double s = std::sin(p_heading);
    const double c = std::cos(p_heading);
    double a = p_dy * s - p_dx * c;
    double b = p_dx * s + p_dy * c;
    // The field turns by the heading change since the last call, in the opposite sense.
    const double delta = g_previousHeading - p_heading;
    g_previousHeading = p_heading;
    const double cd = std::cos(delta);
    const double sd = std::sin(delta);
    a *= SHIFT_SCALE;
    b *= SHIFT_SCALE;
    for (int32_t i = 0; i < m_count; ++i)
    {
        Star& star = m_stars[i];
        // A head outside the square of side 2R, from the previous frame, is mirrored through the
        // centre so the star re-enters opposite.
        if (star.m_headX < m_negRadius || star.m_headX > m_radius || star.m_headY < m_negRadius ||
            star.m_headY > m_radius)
        {
            star.m_x = -star.m_x;
            star.m_y = -star.m_y;
        }
        const double xr = cd * star.m_x - sd * star.m_y;
        const double yr = sd * star.m_x + cd * star.m_y;
        const double z = star.m_z;
        // Tail before the shift, head after; a shift of 50 moves depth 25 by 2 pixels and depth
        // 250 by 0.2, visible once it accumulates in m_x.
        star.m_tailX = static_cast<int32_t>(xr / z);
        star.m_tailY = static_cast<int32_t>(yr / z);
        star.m_headX = static_cast<int32_t>((xr + a) / z);
        star.m_headY = static_cast<int32_t>((yr + b) / z);
        star.m_x = static_cast<float>(xr + a);
        star.m_y = static_cast<float>(yr + b);
    }
}

void StarField::Draw()
{
    if (!GLState::IsAlive())
    {
        return;
    }
    glPushMatrix();
    glDisable(GL_TEXTURE_2D);
    // Head and tail are offsets from the centre, and the camera transform is dropped; the push and
    // pop restore it.
    glLoadIdentity();
    glTranslated(m_centreX, m_centreY, 0.0);
    glLineWidth(LINE_WIDTH);
    glBegin(GL_LINES);
    for (int32_t i = 0; i < m_count; ++i)
    {
        const Star& star = m_stars[i];
        glColor4ub(static_cast<GLubyte>(star.m_colour >> 16), static_cast<GLubyte>(star.m_colour >> 8),
                   static_cast<GLubyte>(star.m_colour), STREAK_ALPHA);
        glVertex2i(star.m_tailX, star.m_tailY);
        glVertex2i(star.m_headX, star.m_headY);
    }
    glEnd();
    glLineWidth(LINE_WIDTH);
    glEnable(GL_TEXTURE_2D);
    glPopMatrix();
}
