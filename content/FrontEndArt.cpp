/*
 * Builds the front-end menu pictures and pairs each one with its path in the data folder. Pictures
 * adds the title, then both arrow buttons in each state, then the portrait cutout and border, then
 * every picture PortraitArt gives. The cutout and the border share the window geometry from
 * WINDOW_INSET and WINDOW_RADIUS. The cutout turns each pixel InWindow accepts to pure green, and
 * the border draws its rim one unit outside that same rounded rectangle.
 */
#include "content/FrontEndArt.h"

#include "content/PortraitArt.h"
#include "content/SlideArt.h"

#include <algorithm>
#include <cmath>

std::vector<NamedPicture> FrontEndArt::Pictures()
{
    using Direction = ArtKit::Direction;
    std::vector<NamedPicture> pictures;
    pictures.push_back({"Art/title.bmp", Title()});
    // Up images come first, then down, each with a left and a right arrow.
    for (const bool pressed : {false, true})
    {
        const std::string state = pressed ? "_down.bmp" : "_up.bmp";
        pictures.push_back({"Art/left_arrow_button" + state,
                            ArtKit::ArrowButton(PICKER_ARROW_WIDTH, PICKER_ARROW_HEIGHT, Direction::LEFT, pressed)});
        pictures.push_back({"Art/right_arrow_button" + state,
                            ArtKit::ArrowButton(PICKER_ARROW_WIDTH, PICKER_ARROW_HEIGHT, Direction::RIGHT, pressed)});
    }
    pictures.push_back({"Art/portrait_cutout.bmp", PortraitCutout()});
    pictures.push_back({"Art/portrait_border.bmp", PortraitBorder()});
    for (NamedPicture& portrait : PortraitArt::Pictures())
        pictures.push_back(std::move(portrait));
    return pictures;
}

RgbImage FrontEndArt::Title()
{
    const float width = static_cast<float>(TITLE_WIDTH);
    const float centre = width * 0.5f;
    Canvas canvas(TITLE_WIDTH, TITLE_HEIGHT);
    // Shown over the black of the menus: the glows fade into it.
    SlideArt::Emblem(canvas, centre, 76.0f, 54.0f);
    TextRenderer title(ArtKit::BOLD, 120);
    const float spacing = 12.0f;
    // When the font loads at 120, it is reloaded at the size that makes the spaced word 590 wide.
    // If it measured 650 at size 120, the new size is int(120 × 590 / 650) = 108.
    if (title.IsLoaded())
        title.Load(ArtKit::BOLD, static_cast<int>(120.0f * 590.0f / title.Measure("ZEPHRANE", spacing)));
    const float baseline = 238.0f;
    // The gradient runs from 78 above the baseline down to it. The stops at 0.48 and 0.5 make a
    // sharp step about halfway down the letters.
    SlideArt::GlowingText(canvas, title, centre, baseline, "ZEPHRANE",
                          Paint::Linear(0.0f, baseline - 78.0f, 0.0f, baseline,
                                        {{0.0f, Colour{1.0f, 1.0f, 1.0f}},
                                         {0.48f, Colour{0.80f, 0.90f, 1.0f}},
                                         {0.5f, Colour{0.45f, 0.62f, 0.88f}},
                                         {1.0f, Colour{0.70f, 0.84f, 1.0f}}}),
                          Colour{0.15f, 0.45f, 0.95f}, 16, spacing);
    SlideArt::Divider(canvas, centre, 262.0f, 250.0f, ArtKit::ACCENT);
    const TextRenderer subtitle(ArtKit::BOOK, 17);
    if (subtitle.IsLoaded())
        subtitle.DrawCentred(canvas, centre, 294.0f, "A SPACE COMBAT GAME", ArtKit::ACCENT, 9.0f);
    return ArtKit::KeyedOverBlack(canvas, 4);
}

bool FrontEndArt::InWindow(int p_x, int p_y)
{
    // The window is the cell shrunk by WINDOW_INSET on every side, so the half sizes are 55.5 by
    // 71, with corners of radius WINDOW_RADIUS.
    const float halfW = CELL_WIDTH * 0.5f - WINDOW_INSET;
    const float halfH = CELL_HEIGHT * 0.5f - WINDOW_INSET;
    // abs folds each pixel centre into one quadrant. qx and qy measure how far past the inner
    // rectangle the point lies, where the inner rectangle holds the centres of the corner circles.
    const float qx = std::abs(static_cast<float>(p_x) + 0.5f - CELL_WIDTH * 0.5f) - halfW + WINDOW_RADIUS;
    const float qy = std::abs(static_cast<float>(p_y) + 0.5f - CELL_HEIGHT * 0.5f) - halfH + WINDOW_RADIUS;
    const float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    // This is a rounded-rectangle distance. Pixel (62,78) gives qx = 0 − 55.5 + 12 = −43.5 and qy
    // = 0.5 − 71 + 12 = −58.5, so the result is 0 − 43.5 − 12 < 0, which is inside. Pixel (0,0)
    // gives qx 18.5 and qy 19, so the result is about 26.5 − 12 > 0, which is outside.
    return outside + std::min(std::max(qx, qy), 0.0f) - WINDOW_RADIUS < 0.0f;
}

RgbImage FrontEndArt::PortraitCutout()
{
    const float width = static_cast<float>(CELL_WIDTH);
    const float height = static_cast<float>(CELL_HEIGHT);
    const float inset = WINDOW_INSET;
    // The game tints it to half brightness and lays it over the portrait:
    // a steel mount with a bevelled window, which rounds the picture's corners.
    Canvas canvas(CELL_WIDTH, CELL_HEIGHT);
    // The mount is a diagonal steel gradient, light at the top left and dark at the bottom right.
    canvas.FillRect(0.0f, 0.0f, width, height,
                    Paint::Linear(0.0f, 0.0f, width, height,
                                  {{0.0f, Colour{0.80f, 0.86f, 0.96f}},
                                   {0.5f, Colour{0.52f, 0.60f, 0.76f}},
                                   {1.0f, Colour{0.30f, 0.36f, 0.50f}}}));
    // The bevel hugs the window, grown 1.5 units with a matching radius. It is dark at the top and
    // light at the bottom, so the window looks sunk into the plate.
    canvas.StrokeRoundedRect(
        inset - 1.5f, inset - 1.5f, width - 2.0f * inset + 3.0f, height - 2.0f * inset + 3.0f, WINDOW_RADIUS + 1.5f,
        3.0f, Paint::Linear(0.0f, 0.0f, Colour{0.10f, 0.13f, 0.22f}, 0.0f, height, Colour{0.85f, 0.92f, 1.0f}));
    canvas.StrokeRoundedRect(0.5f, 0.5f, width - 1.0f, height - 1.0f, 3.0f, 1.0f, ArtKit::OUTLINE);
    canvas.AddNoise(0.02f, 81);
    // Noise is added before the window is cut. The green written afterwards is exact, and the game
    // can key on it.
    RgbImage image = canvas.ToImage();
    for (int y = 0; y < CELL_HEIGHT; ++y)
        for (int x = 0; x < CELL_WIDTH; ++x)
            if (InWindow(x, y))
                image.Set(x, y, Rgb{0, 255, 0});
    return image;
}

RgbImage FrontEndArt::PortraitBorder()
{
    const float width = static_cast<float>(CELL_WIDTH);
    const float height = static_cast<float>(CELL_HEIGHT);
    const float inset = WINDOW_INSET;
    // A bright rim round the window with brackets at its corners; the game
    // tints it grey for the outer cells and white for the chosen one.
    Canvas canvas(CELL_WIDTH, CELL_HEIGHT);
    // The rim sits one unit outside the window, with the radius grown by one so its corners stay
    // concentric with the window's.
    canvas.StrokeRoundedRect(inset - 1.0f, inset - 1.0f, width - 2.0f * inset + 2.0f, height - 2.0f * inset + 2.0f,
                             WINDOW_RADIUS + 1.0f, 2.4f,
                             Paint::Linear(0.0f, 0.0f, 0.0f, height,
                                           {{0.0f, Colour{1.0f, 1.0f, 1.0f}},
                                            {0.5f, Colour{0.70f, 0.86f, 1.0f}},
                                            {1.0f, Colour{0.90f, 0.96f, 1.0f}}}));
    const float arm = 16.0f;
    const Colour bracket = Colour{0.62f, 0.90f, 1.0f};
    // The four corner brackets stand 1.5 units in from the edges.
    for (const float x : {1.5f, width - 1.5f})
        for (const float y : {1.5f, height - 1.5f})
        {
            // Each arm points inward: the top-left corner gets +16,+16 and the bottom-right corner
            // gets −16,−16.
            const float dx = x < width * 0.5f ? arm : -arm;
            const float dy = y < height * 0.5f ? arm : -arm;
            canvas.DrawLine(x, y, x + dx, y, 2.4f, bracket);
            canvas.DrawLine(x, y, x, y + dy, 2.4f, bracket);
        }
    return canvas.ToKeyedImage();
}
