/*
 * Draws anti-aliased shapes into a grid of premultiplied RGBA floats and converts the result to
 * byte images. Each shape method works out a bounding box and a signed-distance function (negative
 * inside), then hands both to FillShape. FillShape samples the distance at every pixel centre in
 * the box, turns it into coverage and passes it to BlendPixel, the one place where OVER and ADD
 * compositing happen. Fill, AddNoise, Blur, Fade and Draw work on m_pixels directly. ToImage and
 * ToKeyedImage round channels to bytes and nudge exact pure green off the colour key.
 */
#include "content/Canvas.h"

#include "content/SeededRandom.h"

#include <algorithm>
#include <cmath>

namespace
{
float Clamp01(float p_value)
{
    return std::clamp(p_value, 0.0f, 1.0f);
}

// Coverage of a pixel whose centre lies p_distance pixels outside an edge.
float Coverage(float p_distance)
{
    // A one-pixel ramp centred on the edge. A distance of -0.5 gives 1, 0 gives 0.5 and +0.5 or
    // more gives 0.
    return Clamp01(0.5f - p_distance);
}

// Works in the first quadrant relative to the centre, with the corners shrunk by the radius.
// Example: centre point, halfW 10, halfH 5, radius 2: qx = -8, qy = -3, outside = 0, result = -3 -
// 2 = -5, which is the distance to the nearer long edge.
float RoundedRectDistance(float p_px, float p_py, float p_cx, float p_cy, float p_halfW, float p_halfH, float p_radius)
{
    const float qx = std::abs(p_px - p_cx) - p_halfW + p_radius;
    const float qy = std::abs(p_py - p_cy) - p_halfH + p_radius;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - p_radius;
}

float SegmentDistance(float p_px, float p_py, float p_ax, float p_ay, float p_bx, float p_by)
{
    const float abx = p_bx - p_ax;
    const float aby = p_by - p_ay;
    const float lengthSquared = abx * abx + aby * aby;
    // t is the projection of the point onto the segment. Clamping it to 0..1 measures past either
    // end to that endpoint, which gives round caps. A zero-length segment uses t = 0, the distance
    // to point a.
    float t = lengthSquared > 0.0f ? ((p_px - p_ax) * abx + (p_py - p_ay) * aby) / lengthSquared : 0.0f;
    t = Clamp01(t);
    return std::hypot(p_px - (p_ax + abx * t), p_py - (p_ay + aby * t));
}

struct Box
{
    float minX, minY, maxX, maxY;
};

// The bounding box of a non-empty list of points.
Box BoundsOf(const std::vector<Canvas::Point>& p_points)
{
    Box box{p_points[0].x, p_points[0].y, p_points[0].x, p_points[0].y};
    for (const Canvas::Point& point : p_points)
    {
        box.minX = std::min(box.minX, point.x);
        box.maxX = std::max(box.maxX, point.x);
        box.minY = std::min(box.minY, point.y);
        box.maxY = std::max(box.maxY, point.y);
    }
    return box;
}

// Signed distance to a closed polygon (negative inside, even-odd rule).
float PolygonDistance(const std::vector<Canvas::Point>& p_points, float p_px, float p_py)
{
    float best = 1e30f;
    bool inside = false;
    const size_t count = p_points.size();
    // j starts at the last index, so the first edge is the closing edge from the last point back
    // to the first. An empty list must not reach this loop, because count - 1 would wrap.
    for (size_t i = 0, j = count - 1; i < count; j = i++)
    {
        const Canvas::Point& a = p_points[i];
        const Canvas::Point& b = p_points[j];
        best = std::min(best, SegmentDistance(p_px, p_py, a.x, a.y, b.x, b.y));
        // Even-odd crossing test along a ray to the right. The division is only reached when a.y
        // and b.y lie on opposite sides of p_py, so b.y - a.y is never zero there.
        if ((a.y > p_py) != (b.y > p_py) && p_px < (b.x - a.x) * (p_py - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside ? -best : best;
}
} // namespace

// Negative sizes become 0. The buffer holds four zero floats per pixel, which is fully
// transparent.
Canvas::Canvas(int p_width, int p_height)
    : m_width(std::max(p_width, 0)), m_height(std::max(p_height, 0)),
      m_pixels(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4u, 0.0f)
{
}

int Canvas::Width() const
{
    return m_width;
}

int Canvas::Height() const
{
    return m_height;
}

float* Canvas::PixelAt(int p_x, int p_y)
{
    // Does no bounds check. Every caller clips the coordinates first.
    return &m_pixels[(static_cast<size_t>(p_y) * static_cast<size_t>(m_width) + static_cast<size_t>(p_x)) * 4u];
}

void Canvas::BlendPixel(int p_x, int p_y, const Colour& p_colour, float p_coverage, Blend p_blend)
{
    if (p_x < 0 || p_y < 0 || p_x >= m_width || p_y >= m_height)
        return;
    // Coverage scales the paint's own alpha, and anything that ends up at or below zero leaves the
    // pixel untouched.
    const float alpha = Clamp01(p_colour.a * p_coverage);
    if (alpha <= 0.0f)
        return;
    float* pixel = PixelAt(p_x, p_y);
    // ADD sums premultiplied light without darkening what is underneath. Alpha is composited the
    // same way in both modes, so it never exceeds 1 when both inputs are at most 1.
    if (p_blend == Blend::ADD)
    {
        pixel[0] += p_colour.r * alpha;
        pixel[1] += p_colour.g * alpha;
        pixel[2] += p_colour.b * alpha;
    }
    else
    {
        // Premultiplied source-over. Example: alpha 0.5 over a transparent pixel stores 0.5 times
        // the colour with alpha 0.5, and Get divides that back to the full colour.
        const float keep = 1.0f - alpha;
        pixel[0] = p_colour.r * alpha + pixel[0] * keep;
        pixel[1] = p_colour.g * alpha + pixel[1] * keep;
        pixel[2] = p_colour.b * alpha + pixel[2] * keep;
    }
    pixel[3] = alpha + pixel[3] * (1.0f - alpha);
}

Colour Canvas::Get(int p_x, int p_y) const
{
    if (p_x < 0 || p_y < 0 || p_x >= m_width || p_y >= m_height)
        return Colour{0.0f, 0.0f, 0.0f, 0.0f};
    const float* pixel =
        &m_pixels[(static_cast<size_t>(p_y) * static_cast<size_t>(m_width) + static_cast<size_t>(p_x)) * 4u];
    // Zero alpha returns transparent black rather than dividing by zero.
    if (pixel[3] <= 0.0f)
        return Colour{0.0f, 0.0f, 0.0f, 0.0f};
    return Colour{pixel[0] / pixel[3], pixel[1] / pixel[3], pixel[2] / pixel[3], pixel[3]};
}

template <typename DISTANCE>
void Canvas::FillShape(float p_minX, float p_minY, float p_maxX, float p_maxY, const DISTANCE& p_distance,
                       const Paint& p_paint, Blend p_blend)
{
    // The box is widened by a pixel on each side because coverage reaches half a pixel beyond the
    // edge. It is then clamped to the canvas; for example, p_minX 3.2 gives x0 = 2. A box lying
    // wholly off the canvas leaves x0 > x1, and no pixel is visited.
    const int x0 = std::max(0, static_cast<int>(std::floor(p_minX)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(p_minY)) - 1);
    const int x1 = std::min(m_width - 1, static_cast<int>(std::ceil(p_maxX)) + 1);
    const int y1 = std::min(m_height - 1, static_cast<int>(std::ceil(p_maxY)) + 1);
    for (int y = y0; y <= y1; ++y)
    {
        const float py = static_cast<float>(y) + 0.5f;
        for (int x = x0; x <= x1; ++x)
        {
            const float px = static_cast<float>(x) + 0.5f;
            const float coverage = Coverage(p_distance(px, py));
            if (coverage > 0.0f)
                BlendPixel(x, y, p_paint.At(px, py), coverage, p_blend);
        }
    }
}

void Canvas::Fill(const Paint& p_paint)
{
    // Full coverage with the default OVER blend, so a paint with alpha below 1 leaves part of the
    // old content showing.
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
            BlendPixel(x, y, p_paint.At(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f), 1.0f);
}

void Canvas::FillRect(float p_x, float p_y, float p_width, float p_height, const Paint& p_paint, Blend p_blend)
{
    FillRoundedRect(p_x, p_y, p_width, p_height, 0.0f, p_paint, p_blend);
}

void Canvas::FillRoundedRect(float p_x, float p_y, float p_width, float p_height, float p_radius, const Paint& p_paint,
                             Blend p_blend)
{
    // A negative line width tells RoundedRect to fill rather than stroke.
    RoundedRect(p_x, p_y, p_width, p_height, p_radius, -1.0f, p_paint, p_blend);
}

void Canvas::StrokeRoundedRect(float p_x, float p_y, float p_width, float p_height, float p_radius, float p_lineWidth,
                               const Paint& p_paint, Blend p_blend)
{
    RoundedRect(p_x, p_y, p_width, p_height, p_radius, p_lineWidth, p_paint, p_blend);
}

void Canvas::RoundedRect(float p_x, float p_y, float p_width, float p_height, float p_radius, float p_lineWidth,
                         const Paint& p_paint, Blend p_blend)
{
    const float halfW = p_width * 0.5f;
    const float halfH = p_height * 0.5f;
    // The radius is limited to half the shorter side. A 10 by 6 rectangle asked for radius 5 gets
    // 3, which turns its short ends into semicircles.
    const float radius = std::clamp(p_radius, 0.0f, std::min(halfW, halfH));
    const float cx = p_x + halfW;
    const float cy = p_y + halfH;
    const bool stroke = p_lineWidth >= 0.0f;
    const float halfLine = stroke ? p_lineWidth * 0.5f : 0.0f;
    FillShape(
        p_x - halfLine, p_y - halfLine, p_x + p_width + halfLine, p_y + p_height + halfLine,
        [=](float p_px, float p_py) {
            const float distance = RoundedRectDistance(p_px, p_py, cx, cy, halfW, halfH, radius);
            // The absolute distance minus half the line gives a band centred on the outline, half
            // inside and half outside.
            return stroke ? std::abs(distance) - halfLine : distance;
        },
        p_paint, p_blend);
}

void Canvas::FillCircle(float p_cx, float p_cy, float p_radius, const Paint& p_paint, Blend p_blend)
{
    FillShape(
        p_cx - p_radius, p_cy - p_radius, p_cx + p_radius, p_cy + p_radius,
        [=](float p_px, float p_py) { return std::hypot(p_px - p_cx, p_py - p_cy) - p_radius; }, p_paint, p_blend);
}

void Canvas::StrokeCircle(float p_cx, float p_cy, float p_radius, float p_lineWidth, const Paint& p_paint,
                          Blend p_blend)
{
    const float reach = p_radius + p_lineWidth * 0.5f;
    FillShape(
        p_cx - reach, p_cy - reach, p_cx + reach, p_cy + reach,
        [=](float p_px, float p_py) {
            // A ring centred on p_radius. The box reaches half a line width beyond the radius to
            // hold the ring's outer half.
            return std::abs(std::hypot(p_px - p_cx, p_py - p_cy) - p_radius) - p_lineWidth * 0.5f;
        },
        p_paint, p_blend);
}

void Canvas::FillEllipse(float p_cx, float p_cy, float p_rx, float p_ry, const Paint& p_paint, Blend p_blend)
{
    if (p_rx <= 0.0f || p_ry <= 0.0f)
        return;
    FillShape(
        p_cx - p_rx, p_cy - p_ry, p_cx + p_rx, p_cy + p_ry,
        [=](float p_px, float p_py) {
            // First-order distance estimate: exact on the axes, close elsewhere.
            const float dx = p_px - p_cx;
            const float dy = p_py - p_cy;
            // k0 is below 1 inside the ellipse. Dividing k0 * (k0 - 1) by the gradient length k1
            // turns that into pixels. On the x axis at rx + 1 this works out to exactly 1.
            const float k0 = std::hypot(dx / p_rx, dy / p_ry);
            const float k1 = std::hypot(dx / (p_rx * p_rx), dy / (p_ry * p_ry));
            // At the exact centre k1 is zero, so a value well inside is returned instead.
            return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(p_rx, p_ry);
        },
        p_paint, p_blend);
}

void Canvas::FillPolygon(const std::vector<Point>& p_points, const Paint& p_paint, Blend p_blend, float p_grow)
{
    if (p_points.size() < 3)
        return;
    const Box box = BoundsOf(p_points);
    // Only a positive grow widens the box. A negative grow shrinks the shape, which still fits
    // inside the points' own box.
    const float grow = std::max(p_grow, 0.0f);
    FillShape(
        box.minX - grow, box.minY - grow, box.maxX + grow, box.maxY + grow,
        [&](float p_px, float p_py) { return PolygonDistance(p_points, p_px, p_py) - p_grow; }, p_paint, p_blend);
}

void Canvas::StrokePolygon(const std::vector<Point>& p_points, float p_lineWidth, const Paint& p_paint, Blend p_blend)
{
    if (p_points.size() < 2)
        return;
    const float halfLine = p_lineWidth * 0.5f;
    const Box box = BoundsOf(p_points);
    FillShape(
        box.minX - halfLine, box.minY - halfLine, box.maxX + halfLine, box.maxY + halfLine,
        [&](float p_px, float p_py) {
            float best = 1e30f;
            // Includes the closing edge from the last point to the first. With two points the same
            // segment is measured twice, which draws a plain line.
            for (size_t i = 0, j = p_points.size() - 1; i < p_points.size(); j = i++)
                best = std::min(
                    best, SegmentDistance(p_px, p_py, p_points[i].x, p_points[i].y, p_points[j].x, p_points[j].y));
            return best - halfLine;
        },
        p_paint, p_blend);
}

void Canvas::DrawLine(float p_x0, float p_y0, float p_x1, float p_y1, float p_lineWidth, const Paint& p_paint,
                      Blend p_blend)
{
    const float halfLine = p_lineWidth * 0.5f;
    FillShape(
        std::min(p_x0, p_x1) - halfLine, std::min(p_y0, p_y1) - halfLine, std::max(p_x0, p_x1) + halfLine,
        std::max(p_y0, p_y1) + halfLine,
        [=](float p_px, float p_py) { return SegmentDistance(p_px, p_py, p_x0, p_y0, p_x1, p_y1) - halfLine; }, p_paint,
        p_blend);
}

void Canvas::Glow(float p_cx, float p_cy, float p_radius, const Colour& p_colour)
{
    if (p_radius <= 0.0f)
        return;
    // At three radii the falloff is below the 0.002 cutoff. That cutoff is reached at about 2.5
    // radii, so the loop covers every pixel that would be touched.
    const float reach = p_radius * 3.0f;
    const int x0 = std::max(0, static_cast<int>(p_cx - reach));
    const int y0 = std::max(0, static_cast<int>(p_cy - reach));
    const int x1 = std::min(m_width - 1, static_cast<int>(p_cx + reach) + 1);
    const int y1 = std::min(m_height - 1, static_cast<int>(p_cy + reach) + 1);
    const float inverse = 1.0f / (p_radius * p_radius);
    for (int y = y0; y <= y1; ++y)
    {
        const float dy = static_cast<float>(y) + 0.5f - p_cy;
        for (int x = x0; x <= x1; ++x)
        {
            const float dx = static_cast<float>(x) + 0.5f - p_cx;
            // The strength serves as coverage, so it multiplies p_colour's alpha in BlendPixel.
            const float strength = std::exp(-(dx * dx + dy * dy) * inverse);
            if (strength > 0.002f)
                BlendPixel(x, y, p_colour, strength, Blend::ADD);
        }
    }
}

void Canvas::Shade(float p_cx, float p_cy, float p_rx, float p_ry, float p_strength)
{
    if (p_rx <= 0.0f || p_ry <= 0.0f)
        return;
    const int x0 = std::max(0, static_cast<int>(p_cx - p_rx));
    const int y0 = std::max(0, static_cast<int>(p_cy - p_ry));
    const int x1 = std::min(m_width - 1, static_cast<int>(p_cx + p_rx) + 1);
    const int y1 = std::min(m_height - 1, static_cast<int>(p_cy + p_ry) + 1);
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
        {
            const float dx = (static_cast<float>(x) + 0.5f - p_cx) / p_rx;
            const float dy = (static_cast<float>(y) + 0.5f - p_cy) / p_ry;
            // rim runs from 1 at the centre to 0 on the ellipse. The smoothstep rim * rim * (3 - 2
            // * rim) gives p_strength at the centre and eases to nothing at the edge, with no hard
            // ring.
            const float rim = 1.0f - std::min(1.0f, dx * dx + dy * dy);
            if (rim > 0.0f)
                BlendPixel(x, y, Colour{0.0f, 0.0f, 0.0f, 1.0f}, p_strength * rim * rim * (3.0f - 2.0f * rim));
        }
}

void Canvas::AddNoise(float p_amount, uint64_t p_seed)
{
    SeededRandom random(p_seed);
    for (size_t i = 0; i < m_pixels.size(); i += 4)
    {
        // Because colours are premultiplied, the offset is scaled by alpha. This gives a
        // transparent pixel no offset and shifts each pixel's straight colour by the same amount.
        // One random value is drawn per pixel whatever its alpha, so a given seed and size always
        // give the same pattern.
        const float offset = random.Range(-p_amount, p_amount) * m_pixels[i + 3];
        for (size_t c = 0; c < 3; ++c)
            m_pixels[i + c] = std::max(0.0f, m_pixels[i + c] + offset);
    }
}

void Canvas::BoxBlurPass(int p_radius, bool p_horizontal)
{
    const size_t lines = static_cast<size_t>(p_horizontal ? m_height : m_width);
    const size_t length = static_cast<size_t>(p_horizontal ? m_width : m_height);
    // Distance in floats between neighbours along a line, and between lines.
    const size_t step = p_horizontal ? 4u : static_cast<size_t>(m_width) * 4u;
    const size_t lineStep = p_horizontal ? static_cast<size_t>(m_width) * 4u : 4u;
    const size_t radius = static_cast<size_t>(p_radius);
    const float scale = 1.0f / static_cast<float>(2 * radius + 1);
    // The line with its ends repeated p_radius times either side.
    std::vector<float> padded((length + 2 * radius) * 4u);
    float* const data = m_pixels.data();
    for (size_t l = 0; l < lines; ++l)
    {
        float* const line = data + l * lineStep;
        for (size_t i = 0; i < padded.size() / 4u; ++i)
        {
            // Indices before the radius copy the first pixel, and those past the line copy the
            // last. Example: radius 1 and length 3 pad to p0, p0, p1, p2, p2.
            const size_t source = i < radius ? 0 : std::min(i - radius, length - 1);
            std::copy_n(line + source * step, 4, &padded[i * 4u]);
        }
        float sum[4] = {0.0f, 0.0f, 0.0f, 0.0f};
        // Seeds the running sum with the first window of 2 * radius + 1 samples. In the example
        // above, the first output is (p0 + p0 + p1) / 3.
        for (size_t i = 0; i < 2 * radius + 1; ++i)
            for (size_t c = 0; c < 4; ++c)
                sum[c] += padded[i * 4u + c];
        for (size_t i = 0; i < length; ++i)
        {
            float* const target = line + i * step;
            const float* const leaving = &padded[i * 4u];
            const float* const entering = &padded[(i + 2 * radius + 1) * 4u];
            for (size_t c = 0; c < 4; ++c)
            {
                target[c] = sum[c] * scale;
                // The window slides by adding the sample that enters and dropping the one that
                // leaves. This happens only while another output follows, so each line costs
                // O(length) whatever the radius.
                if (i + 1 < length)
                    sum[c] += entering[c] - leaving[c];
            }
        }
    }
}

void Canvas::Blur(int p_radius)
{
    if (p_radius <= 0 || m_width == 0 || m_height == 0)
        return;
    // Three box passes of width 2 * passRadius + 1 in each direction approximate a Gaussian.
    // p_radius 5 gives passRadius 2 (boxes of 5), and p_radius 1 still blurs with passRadius 1.
    const int passRadius = std::max(1, p_radius / 2);
    for (int pass = 0; pass < 3; ++pass)
    {
        BoxBlurPass(passRadius, true);
        BoxBlurPass(passRadius, false);
    }
}

void Canvas::Fade(float p_factor)
{
    const float factor = std::max(0.0f, p_factor);
    // Scaling all four channels fades opacity but keeps each pixel's straight colour. A negative
    // factor clears the canvas.
    for (float& value : m_pixels)
        value *= factor;
    // The cap matters when p_factor is above 1, which could push alpha past 1. The colour channels
    // are left scaled.
    for (size_t i = 3; i < m_pixels.size(); i += 4)
        m_pixels[i] = std::min(m_pixels[i], 1.0f);
}

void Canvas::Draw(const Canvas& p_source, int p_x, int p_y, Blend p_blend)
{
    for (int y = 0; y < p_source.m_height; ++y)
    {
        const int ty = p_y + y;
        if (ty < 0 || ty >= m_height)
            continue;
        for (int x = 0; x < p_source.m_width; ++x)
        {
            const int tx = p_x + x;
            if (tx < 0 || tx >= m_width)
                continue;
            const float* source = &p_source.m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(p_source.m_width) +
                                                      static_cast<size_t>(x)) *
                                                     4u];
            // The source is already premultiplied, so its colour is added directly. Capping alpha
            // at 1 keeps the OVER weight of the target from going negative.
            const float alpha = std::min(source[3], 1.0f);
            float* target = PixelAt(tx, ty);
            // ADD keeps the whole target underneath, while OVER keeps the part the source does not
            // cover.
            const float keep = p_blend == Blend::ADD ? 1.0f : 1.0f - alpha;
            for (int c = 0; c < 3; ++c)
                target[c] = source[c] + target[c] * keep;
            target[3] = alpha + target[3] * (1.0f - alpha);
        }
    }
}

uint8_t Canvas::ToByte(float p_value)
{
    // Clamps, then rounds to nearest: 0.5 maps to 128.
    return static_cast<uint8_t>(std::lround(Clamp01(p_value) * 255.0f));
}

Rgb Canvas::OffKey(Rgb p_colour)
{
    // Only the exact key colour changes, and it moves by one step of green.
    if (p_colour == Rgb{0, 255, 0})
        p_colour.g = 254;
    return p_colour;
}

RgbImage Canvas::ToImage() const
{
    RgbImage image(m_width, m_height);
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            const float* pixel =
                &m_pixels[(static_cast<size_t>(y) * static_cast<size_t>(m_width) + static_cast<size_t>(x)) * 4u];
            // Premultiplied values are written as they are, which is the canvas composited over
            // black. Transparent pixels therefore come out black.
            image.Set(x, y, OffKey(Rgb{ToByte(pixel[0]), ToByte(pixel[1]), ToByte(pixel[2])}));
        }
    return image;
}

RgbImage Canvas::ToKeyedImage(float p_threshold) const
{
    RgbImage image(m_width, m_height, Rgb{0, 255, 0});
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x)
        {
            // Uses the straight colour from Get, so a half-covered edge pixel that passes the
            // threshold keeps its full colour instead of being darkened.
            const Colour colour = Get(x, y);
            // The extra alpha > 0 test stops a threshold of 0 from painting fully transparent
            // pixels black.
            if (colour.a >= p_threshold && colour.a > 0.0f)
                image.Set(x, y, OffKey(Rgb{ToByte(colour.r), ToByte(colour.g), ToByte(colour.b)}));
        }
    return image;
}
