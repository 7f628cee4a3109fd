#include "content/TileArt.h"

#include "content/BmpWriter.h"
#include "content/SeededRandom.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr float TILE = static_cast<float>(TileArt::SIZE);
// Features of one tile stay this far from its edges (glows reach three radii).
constexpr float MARGIN = 12.0f;
constexpr uint64_t SPACE_SEED = 0x5A3C1;
constexpr uint64_t NEBULA_SEED = 0x7E8A2;
constexpr uint64_t ASTEROID_SEED = 0xA57E3;

float SmoothStep(float p_edge0, float p_edge1, float p_x)
{
    const float t = std::clamp((p_x - p_edge0) / (p_edge1 - p_edge0), 0.0f, 1.0f);
    return t * t * (3.0f - 2.0f * t);
}

uint32_t Hash(uint64_t p_seed, int p_x, int p_y)
{
    uint64_t h = p_seed * 0x9E3779B97F4A7C15ull + static_cast<uint64_t>(p_x) * 0xBF58476D1CE4E5B9ull +
                 static_cast<uint64_t>(p_y) * 0x94D049BB133111EBull;
    h ^= h >> 31;
    h *= 0xD6E8FEB86659FD93ull;
    h ^= h >> 32;
    return static_cast<uint32_t>(h);
}

// A star drawn at all nine wrapped places, so one that crosses an edge comes
// back on the other side.
void WrappedGlow(Canvas& p_canvas, float p_x, float p_y, float p_radius, const Colour& p_colour)
{
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            p_canvas.Glow(p_x + dx * TILE, p_y + dy * TILE, p_radius, p_colour);
}

Colour StarColour(SeededRandom& p_random)
{
    const float kind = p_random.NextFloat();
    if (kind < 0.5f)
        return Colour::FromBytes(255, 250, 235);
    if (kind < 0.75f)
        return Colour::FromBytes(190, 210, 255);
    return Colour::FromBytes(255, 215, 160);
}
} // namespace

std::vector<std::string> TileArt::SeriesNames()
{
    return {"space", "nebula", "asteroid"};
}

float TileArt::PeriodicNoise(uint64_t p_seed, float p_x, float p_y, int p_cells)
{
    const float fx = std::floor(p_x);
    const float fy = std::floor(p_y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const float tx = p_x - fx;
    const float ty = p_y - fy;
    auto lattice = [&](int p_ix, int p_iy) {
        const int wx = ((p_ix % p_cells) + p_cells) % p_cells;
        const int wy = ((p_iy % p_cells) + p_cells) % p_cells;
        return static_cast<float>(Hash(p_seed, wx, wy) & 0xFFFF) / 65535.0f;
    };
    const float sx = tx * tx * (3.0f - 2.0f * tx);
    const float sy = ty * ty * (3.0f - 2.0f * ty);
    const float top = lattice(ix, iy) + (lattice(ix + 1, iy) - lattice(ix, iy)) * sx;
    const float bottom = lattice(ix, iy + 1) + (lattice(ix + 1, iy + 1) - lattice(ix, iy + 1)) * sx;
    return top + (bottom - top) * sy;
}

float TileArt::PeriodicFractal(uint64_t p_seed, float p_x, float p_y, int p_cells, int p_octaves)
{
    // p_x, p_y in tile units (0..1 over one tile).
    float sum = 0.0f;
    float weight = 0.5f;
    float total = 0.0f;
    int cells = p_cells;
    for (int octave = 0; octave < p_octaves; ++octave)
    {
        sum += weight * PeriodicNoise(p_seed + octave, p_x * cells, p_y * cells, cells);
        total += weight;
        weight *= 0.5f;
        cells *= 2;
    }
    return sum / total;
}

float TileArt::EdgeWindow(float p_x, float p_y, float p_margin)
{
    const float edge = std::min(std::min(p_x, TILE - p_x), std::min(p_y, TILE - p_y));
    // Border pixels (centres half a pixel in) stay exactly untouched.
    return SmoothStep(1.0f, p_margin, edge);
}

void TileArt::SpaceBackground(Canvas& p_canvas, uint64_t p_seed)
{
    // Deep blue-black with a fine grain and a dust of faint stars. The same
    // background lies under most of a level, so nothing in it may stand out:
    // no haze larger than a few pixels and no star bright enough for the eye
    // to find again one tile further on (that is how a grid shows).
    for (int y = 0; y < SIZE; ++y)
    {
        for (int x = 0; x < SIZE; ++x)
        {
            const float grain = PeriodicFractal(p_seed, (x + 0.5f) / TILE, (y + 0.5f) / TILE, 32, 2);
            const Colour deep = Colour::FromBytes(5, 7, 17);
            const Colour lit = Colour::FromBytes(9, 11, 25);
            p_canvas.FillRect(static_cast<float>(x), static_cast<float>(y), 1.0f, 1.0f, Colour::Mix(deep, lit, grain));
        }
    }
    SeededRandom random(p_seed + 11);
    for (int star = 0; star < 34; ++star)
    {
        const float x = random.Range(0.0f, TILE);
        const float y = random.Range(0.0f, TILE);
        const float brightness = random.NextFloat();
        WrappedGlow(p_canvas, x, y, 0.5f + 0.2f * brightness, StarColour(random).Scaled(0.12f + 0.22f * brightness));
    }
}

void TileArt::NebulaBackground(Canvas& p_canvas, uint64_t p_seed)
{
    SpaceBackground(p_canvas, p_seed);
    // A thin, even veil of gas: fine-grained and faint, so that it tints the
    // whole field without a shape that repeats. The clouds are each tile's own.
    for (int y = 0; y < SIZE; ++y)
    {
        for (int x = 0; x < SIZE; ++x)
        {
            const float u = (x + 0.5f) / TILE;
            const float v = (y + 0.5f) / TILE;
            const float warm = PeriodicFractal(p_seed + 21, u, v, 16, 2);
            const float cool = PeriodicFractal(p_seed + 37, u, v, 16, 2);
            const Colour gas{0.045f + 0.015f * warm, 0.014f + 0.014f * cool, 0.060f + 0.018f * (warm + cool) * 0.5f,
                             1.0f};
            p_canvas.BlendPixel(x, y, gas, 1.0f, Canvas::Blend::ADD);
        }
    }
}

void TileArt::DistantObjects(Canvas& p_canvas, uint64_t p_seed)
{
    SeededRandom random(p_seed);
    // A few brighter stars of this tile's own.
    const int stars = random.RangeInt(3, 9);
    for (int star = 0; star < stars; ++star)
    {
        const float x = random.Range(MARGIN, TILE - MARGIN);
        const float y = random.Range(MARGIN, TILE - MARGIN);
        const float brightness = random.NextFloat();
        const Colour colour = StarColour(random);
        p_canvas.Glow(x, y, 0.6f + 1.6f * brightness * brightness, colour.Scaled(0.5f + 0.5f * brightness));
        if (brightness > 0.8f)
        {
            // Diffraction spikes on the brightest.
            p_canvas.DrawLine(x - 6, y, x + 6, y, 0.6f, colour.WithAlpha(0.35f), Canvas::Blend::ADD);
            p_canvas.DrawLine(x, y - 6, x, y + 6, 0.6f, colour.WithAlpha(0.35f), Canvas::Blend::ADD);
        }
    }
    // Now and then a far galaxy: a tilted glowing ellipse with a bright core.
    if (random.NextFloat() < 0.4f)
    {
        const float x = random.Range(30.0f, TILE - 30.0f);
        const float y = random.Range(30.0f, TILE - 30.0f);
        const float size = random.Range(6.0f, 12.0f);
        for (int ring = 0; ring < 12; ++ring)
        {
            const float t = ring / 12.0f;
            const float angle = t * 6.0f + random.Range(-0.2f, 0.2f);
            const float dx = std::cos(angle) * size * t;
            const float dy = std::sin(angle) * size * t * 0.45f;
            p_canvas.Glow(x + dx, y + dy, 2.2f * (1.0f - 0.6f * t), Colour::FromBytes(170, 160, 230).Scaled(0.25f));
            p_canvas.Glow(x - dx, y - dy, 2.2f * (1.0f - 0.6f * t), Colour::FromBytes(170, 160, 230).Scaled(0.25f));
        }
        p_canvas.Glow(x, y, 2.5f, Colour::FromBytes(255, 240, 210).Scaled(0.8f));
    }
}

void TileArt::NebulaWisps(Canvas& p_canvas, uint64_t p_seed)
{
    // A cloud of this tile only, magenta, teal or amber, with dark dust: a
    // ragged round shape that fades out before the edges, so it reads as a
    // cloud of its own rather than as a square of colour.
    const Colour tints[] = {Colour::FromBytes(255, 90, 190), Colour::FromBytes(70, 200, 230),
                            Colour::FromBytes(255, 160, 80)};
    const Colour tint = tints[Hash(p_seed, 3, 4) % 3];
    const float strength = 0.45f + 0.45f * static_cast<float>(Hash(p_seed, 1, 2) & 0xFF) / 255.0f;
    SeededRandom random(p_seed + 77);
    const float cx = random.Range(52.0f, TILE - 52.0f);
    const float cy = random.Range(52.0f, TILE - 52.0f);
    for (int y = 0; y < SIZE; ++y)
    {
        for (int x = 0; x < SIZE; ++x)
        {
            const float window = EdgeWindow(x + 0.5f, y + 0.5f, 20.0f);
            if (window <= 0.0f)
                continue;
            const float u = (x + 0.5f) / TILE;
            const float v = (y + 0.5f) / TILE;
            const float angle = std::atan2(y + 0.5f - cy, x + 0.5f - cx);
            const float reach = 44.0f * (0.7f + 0.6f * PeriodicFractal(p_seed + 5, 0.5f + 0.25f * std::cos(angle),
                                                                       0.5f + 0.25f * std::sin(angle), 4, 2));
            const float round = 1.0f - SmoothStep(0.35f, 1.0f, std::hypot(x + 0.5f - cx, y + 0.5f - cy) / reach);
            const float cloud = SmoothStep(0.3f, 0.8f, PeriodicFractal(p_seed, u, v, 4, 5)) * round;
            const float dust = SmoothStep(0.55f, 0.8f, PeriodicFractal(p_seed + 9, u, v, 8, 3));
            const Colour light = tint.Scaled(strength * cloud * (1.0f - 0.6f * dust) * window);
            p_canvas.BlendPixel(x, y, light, 1.0f, Canvas::Blend::ADD);
        }
    }
    DistantObjects(p_canvas, p_seed + 5);
}

void TileArt::Asteroid(Canvas& p_canvas, float p_x, float p_y, float p_radius, uint64_t p_seed)
{
    SeededRandom random(p_seed);
    // A lumpy outline, lit from the top left.
    std::vector<Canvas::Point> outline;
    const int corners = 14;
    for (int i = 0; i < corners; ++i)
    {
        const float angle = 6.2831853f * i / corners;
        const float reach = p_radius * random.Range(0.75f, 1.0f);
        outline.push_back({p_x + std::cos(angle) * reach, p_y + std::sin(angle) * reach});
    }
    const Colour rock = Colour::FromBytes(120, 104, 90);
    p_canvas.FillPolygon(outline, Colour::FromBytes(20, 16, 14), Canvas::Blend::OVER, 1.0f);
    p_canvas.FillPolygon(outline,
                         Paint::Radial(p_x - p_radius * 0.45f, p_y - p_radius * 0.45f, p_radius * 1.7f,
                                       {{0.0f, rock.Scaled(1.45f)}, {0.55f, rock}, {1.0f, rock.Scaled(0.22f)}}));
    // Craters: a dark bowl with a lit lower rim.
    const int craters = random.RangeInt(2, 5);
    for (int i = 0; i < craters; ++i)
    {
        const float angle = random.Range(0.0f, 6.2831853f);
        const float distance = random.Range(0.0f, p_radius * 0.55f);
        const float cx = p_x + std::cos(angle) * distance;
        const float cy = p_y + std::sin(angle) * distance;
        const float size = p_radius * random.Range(0.1f, 0.25f);
        p_canvas.FillCircle(cx + size * 0.15f, cy + size * 0.15f, size, rock.Scaled(0.95f).WithAlpha(0.7f));
        p_canvas.FillCircle(cx, cy, size * 0.85f, rock.Scaled(0.4f).WithAlpha(0.8f));
    }
}

void TileArt::Asteroids(Canvas& p_canvas, uint64_t p_seed, int p_count)
{
    SeededRandom random(p_seed);
    for (int i = 0; i < p_count; ++i)
    {
        const float radius = random.Range(5.0f, i == 0 ? 26.0f : 14.0f);
        const float reach = radius + 4.0f;
        const float x = random.Range(reach, TILE - reach);
        const float y = random.Range(reach, TILE - reach);
        Asteroid(p_canvas, x, y, radius, p_seed * 31 + i);
    }
}

RgbImage TileArt::Tile(const std::string& p_series, int p_index)
{
    Canvas canvas(SIZE, SIZE);
    const uint64_t tileSeed = static_cast<uint64_t>(p_index) * 977 + 13;
    if (p_series == "nebula")
    {
        NebulaBackground(canvas, NEBULA_SEED);
        if (p_index > 0)
            NebulaWisps(canvas, NEBULA_SEED + tileSeed);
    }
    else if (p_series == "asteroid")
    {
        SpaceBackground(canvas, ASTEROID_SEED);
        if (p_index > 0)
        {
            DistantObjects(canvas, ASTEROID_SEED + tileSeed);
            Asteroids(canvas, ASTEROID_SEED + tileSeed * 7, 1 + p_index % 4);
        }
    }
    else
    {
        SpaceBackground(canvas, SPACE_SEED);
        if (p_index > 0)
            DistantObjects(canvas, SPACE_SEED + tileSeed);
    }
    return canvas.ToImage();
}

RgbImage TileArt::StarTile()
{
    // Transparent but for a few faint far stars: the moving star field is
    // drawn beneath the tiles.
    Canvas canvas(SIZE, SIZE);
    SeededRandom random(0x57A2);
    for (int star = 0; star < 6; ++star)
    {
        const float x = random.Range(MARGIN, TILE - MARGIN);
        const float y = random.Range(MARGIN, TILE - MARGIN);
        canvas.FillCircle(x, y, 0.8f, Colour::FromBytes(150, 160, 190));
    }
    return canvas.ToKeyedImage(0.5f);
}

bool TileArt::WriteAll(const std::string& p_artFolder)
{
    if (!BmpWriter::Write24(p_artFolder + "/startile000.bmp", StarTile()))
        return false;
    for (const std::string& series : SeriesNames())
    {
        for (int index = 0; index < SERIES_LENGTH; ++index)
        {
            // Wide enough for any int, so the compiler sees no cut.
            char number[16];
            std::snprintf(number, sizeof(number), "%03d", index);
            if (!BmpWriter::Write24(p_artFolder + "/" + series + number + ".bmp", Tile(series, index)))
                return false;
        }
    }
    return true;
}
