#include "content/ProjectileArt.h"

#include <algorithm>
#include <cmath>

std::vector<NamedPicture> ProjectileArt::Pictures()
{
    std::vector<NamedPicture> pictures;
    pictures.push_back({"Art/bullet00.bmp", Bullet()});
    pictures.push_back({"Art/missile00.bmp", Missile()});
    pictures.push_back({"Art/bomb00.bmp", Bomb()});
    pictures.push_back({"Art/menu/shield.bmp", Shield()});
    return pictures;
}

RgbImage ProjectileArt::Bullet()
{
    // A tracer as bright as a 6 x 6 sprite can be: a white-hot core in a
    // yellow glow with an orange rim, every pixel but the corners lit. The
    // game draws it alpha-tested, so the glow is painted, not blended; the
    // white core stands out on dark space, the rim on bright gas.
    Canvas canvas(BULLET_SIZE, BULLET_SIZE);
    const float c = BULLET_SIZE * 0.5f;
    canvas.FillRoundedRect(0.0f, 0.0f, static_cast<float>(BULLET_SIZE), static_cast<float>(BULLET_SIZE), 2.0f,
                           Paint::Radial(c - 0.4f, c - 0.4f, c * 1.4f,
                                         {{0.0f, Colour{1.0f, 1.0f, 1.0f}},
                                          {0.3f, Colour{1.0f, 1.0f, 0.85f}},
                                          {0.6f, Colour{1.0f, 0.88f, 0.35f}},
                                          {1.0f, Colour{1.0f, 0.45f, 0.10f}}}));
    canvas.AddNoise(0.02f, 61);
    return canvas.ToKeyedImage();
}

RgbImage ProjectileArt::Missile()
{
    const float w = static_cast<float>(MISSILE_WIDTH);
    const float c = w * 0.5f;
    Canvas canvas(MISSILE_WIDTH, MISSILE_HEIGHT);
    // A hot orange halo round the whole shape first, so the missile shows as
    // a lit streak on any tile; then the exhaust flame, the fins, the bright
    // body and its red warhead on top.
    canvas.FillRoundedRect(
        0.0f, 0.0f, w, static_cast<float>(MISSILE_HEIGHT), 3.5f,
        Paint::Linear(0.0f, 0.0f, Colour{1.0f, 0.55f, 0.25f}, 0.0f, 16.0f, Colour{1.0f, 0.75f, 0.20f}));
    canvas.FillEllipse(c, 13.4f, 3.0f, 2.8f,
                       Paint::Radial(c, 13.0f, 3.2f,
                                     {{0.0f, Colour{1.0f, 1.0f, 1.0f}},
                                      {0.5f, Colour{1.0f, 0.95f, 0.55f}},
                                      {1.0f, Colour{1.0f, 0.60f, 0.15f}}}));
    const std::vector<Canvas::Point> fins = {{1.0f, 12.0f}, {2.6f, 8.0f}, {5.4f, 8.0f}, {7.0f, 12.0f}};
    canvas.FillPolygon(
        fins, Paint::Linear(0.0f, 8.0f, Colour{0.85f, 0.88f, 0.95f}, 0.0f, 12.0f, Colour{0.45f, 0.50f, 0.62f}));
    canvas.FillRoundedRect(2.4f, 2.0f, 3.2f, 9.6f, 1.4f,
                           Paint::Linear(2.4f, 0.0f, 5.6f, 0.0f,
                                         {{0.0f, Colour{0.80f, 0.84f, 0.92f}},
                                          {0.4f, Colour{1.0f, 1.0f, 1.0f}},
                                          {1.0f, Colour{0.70f, 0.75f, 0.85f}}}));
    canvas.FillEllipse(c, 2.6f, 1.7f, 2.4f,
                       Paint::Linear(2.4f, 0.0f, Colour{1.0f, 0.45f, 0.35f}, 5.6f, 0.0f, Colour{0.85f, 0.10f, 0.08f}));
    return canvas.ToKeyedImage();
}

RgbImage ProjectileArt::Bomb()
{
    const float c = BOMB_SIZE * 0.5f;
    Canvas canvas(BOMB_SIZE, BOMB_SIZE);
    // A spiked mine: four contact horns, a dark shell lit from the upper
    // left, and a red arming light.
    for (const auto& horn :
         {Canvas::Point{c, 0.8f}, Canvas::Point{c, 15.2f}, Canvas::Point{0.8f, c}, Canvas::Point{15.2f, c}})
    {
        canvas.DrawLine(c, c, horn.x, horn.y, 2.6f, ArtKit::OUTLINE);
        canvas.DrawLine(c, c, horn.x, horn.y, 1.2f, Colour{0.70f, 0.74f, 0.82f});
    }
    canvas.FillCircle(c, c, 5.8f, ArtKit::OUTLINE);
    canvas.FillCircle(c, c, 5.0f,
                      Paint::Radial(c - 2.0f, c - 2.2f, 7.5f,
                                    {{0.0f, Colour{0.72f, 0.76f, 0.84f}},
                                     {0.5f, Colour{0.30f, 0.34f, 0.42f}},
                                     {1.0f, Colour{0.10f, 0.12f, 0.18f}}}));
    canvas.FillCircle(c, c, 1.8f,
                      Paint::Radial(c - 0.4f, c - 0.4f, 2.0f, Colour{1.0f, 0.85f, 0.8f}, Colour{0.9f, 0.12f, 0.08f}));
    canvas.AddNoise(0.015f, 63);
    return canvas.ToKeyedImage();
}

RgbImage ProjectileArt::Shield()
{
    const float c = SHIELD_SIZE * 0.5f;
    const float outer = c - 4.0f;
    const float inner = outer - 11.0f;
    const Colour energy = Colour{0.55f, 0.92f, 1.0f};
    Canvas canvas(SHIELD_SIZE, SHIELD_SIZE);
    // A band of triangular cells: three families of lines 60 degrees apart.
    const float spacing = 10.0f;
    const Paint lattice = Paint::Custom([=](float p_x, float p_y) {
        float nearest = spacing;
        for (int k = 0; k < 3; ++k)
        {
            const float angle = static_cast<float>(k) * 1.0471976f;
            const float along = ((p_x - c) * std::cos(angle) + (p_y - c) * std::sin(angle)) / spacing;
            nearest = std::min(nearest, std::abs(along - std::round(along)) * spacing);
        }
        const float light = std::clamp(1.0f - (std::hypot(p_x - c, p_y - c) - inner) / (outer - inner), 0.0f, 1.0f);
        return Colour::Mix(energy, Colour{0.85f, 1.0f, 1.0f}, 1.0f - light).WithAlpha(nearest < 0.55f ? 1.0f : 0.0f);
    });
    canvas.StrokeCircle(c, c, (outer + inner) * 0.5f, outer - inner, lattice);
    canvas.StrokeCircle(c, c, outer, 2.6f,
                        Paint::Linear(c - outer, c - outer, Colour{1.0f, 1.0f, 1.0f}, c + outer, c + outer, energy));
    canvas.StrokeCircle(c, c, inner, 1.2f, energy.Scaled(0.8f));
    return canvas.ToKeyedImage();
}
