#include "content/ExplosionArt.h"

#include "content/BmpWriter.h"
#include "content/Canvas.h"
#include "content/SeededRandom.h"
#include "content/ValueNoise.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace
{
constexpr float CENTRE = ExplosionArt::SIZE / 2.0f;
constexpr float TWO_PI = 6.2831853f;

// The fireball's colour by heat (1 white-hot, 0 cold smoke).
Colour Heat(float p_heat)
{
    const Colour smoke = Colour::FromBytes(46, 40, 38);
    const Colour ember = Colour::FromBytes(150, 30, 12);
    const Colour flame = Colour::FromBytes(255, 120, 20);
    const Colour yellow = Colour::FromBytes(255, 215, 90);
    const Colour white = Colour::FromBytes(255, 252, 235);
    if (p_heat < 0.25f)
        return Colour::Mix(smoke, ember, p_heat / 0.25f);
    if (p_heat < 0.5f)
        return Colour::Mix(ember, flame, (p_heat - 0.25f) / 0.25f);
    if (p_heat < 0.75f)
        return Colour::Mix(flame, yellow, (p_heat - 0.5f) / 0.25f);
    return Colour::Mix(yellow, white, (p_heat - 0.75f) / 0.25f);
}
} // namespace

RgbImage ExplosionArt::Frame(int p_index)
{
    const float t = static_cast<float>(std::clamp(p_index, 0, FRAMES - 1)) / (FRAMES - 1);
    Canvas canvas(SIZE, SIZE);
    const ValueNoise billow(0xE4B1);

    // The ball grows fast, then slows; it cools from the outside in and,
    // late, tears open into ragged smoke.
    const float radius = 13.0f + 31.0f * std::sqrt(t);
    // Hot for the first half, so the blast reads as fire at the game's scale.
    const float coreHeat = 1.0f - 0.8f * t * t;
    const float tear = std::max(0.0f, t - 0.45f) * 1.6f;
    for (int y = 0; y < SIZE; ++y)
    {
        for (int x = 0; x < SIZE; ++x)
        {
            const float dx = x + 0.5f - CENTRE;
            const float dy = y + 0.5f - CENTRE;
            const float distance = std::sqrt(dx * dx + dy * dy);
            const float angle = std::atan2(dy, dx);
            // Billowing edge: the radius wanders with angle and frame.
            const float lumps =
                billow.Fractal(std::cos(angle) * 2.0f + 7.0f + t * 1.5f, std::sin(angle) * 2.0f + 3.0f + t * 1.5f, 3);
            const float edge = radius * (0.78f + 0.4f * lumps);
            if (distance > edge)
                continue;
            const float depth = distance / edge; // 0 centre, 1 rim
            const float grain = billow.Fractal(x * 0.11f + t * 4.0f, y * 0.11f - t * 3.0f, 4);
            // Holes open in the cooling ball.
            if (tear > 0.0f && grain < tear * (0.35f + 0.6f * depth))
                continue;
            const float heat =
                std::clamp(coreHeat * (1.0f - 0.75f * depth * depth) + 0.25f * (grain - 0.5f), 0.0f, 1.0f);
            canvas.BlendPixel(x, y, Heat(heat), 1.0f);
        }
    }

    // A white flash at the start, and sparks and debris thrown out ahead
    // of the ball, each at its own speed.
    if (p_index <= 1)
        canvas.Glow(CENTRE, CENTRE, 13.0f - 5.0f * p_index, Colour::FromBytes(255, 255, 240));
    SeededRandom random(0x5A9C);
    const int sparks = 16;
    for (int spark = 0; spark < sparks; ++spark)
    {
        const float angle = random.Range(0.0f, TWO_PI);
        const float speed = random.Range(0.0f, 1.0f);
        const float length = random.Range(0.5f, 1.0f);
        const float reach = std::min(radius * (1.0f + 0.5f * speed) + 2.0f, CENTRE - 3.0f);
        if (t > 0.85f && spark % 2 == 0)
            continue;
        const float x = CENTRE + std::cos(angle) * reach;
        const float y = CENTRE + std::sin(angle) * reach;
        const float tail = (3.0f + 7.0f * (1.0f - t)) * length;
        canvas.DrawLine(x - std::cos(angle) * tail, y - std::sin(angle) * tail, x, y, 1.5f,
                        Heat(std::max(0.35f, 1.0f - 0.6f * t)));
    }
    return canvas.ToKeyedImage(0.5f);
}

bool ExplosionArt::WriteAll(const std::string& p_folder)
{
    std::error_code error;
    std::filesystem::create_directories(p_folder, error);
    for (int index = 0; index < FRAMES; ++index)
    {
        const std::string name = (index < 10 ? "/exp0" : "/exp") + std::to_string(index) + ".bmp";
        if (!BmpWriter::Write24(p_folder + name, Frame(index)))
            return false;
    }
    return true;
}
