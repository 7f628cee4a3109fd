#pragma once

#include "content/Canvas.h"
#include "content/RgbImage.h"
#include "content/SpaceBackdrop.h"
#include "content/TextRenderer.h"

#include <string>

// The full-screen pictures of the two slide shows: the makers' logo, the
// game's title, and three pages of credits, each 1024 x 768 on deep space.
// Text is set in the system's DejaVu fonts; when a font cannot be found the
// picture is still made, without that text.
class SlideArt
{
public:
    static constexpr int WIDTH = 1024;
    static constexpr int HEIGHT = 768;

    // The pictures
    static RgbImage MakersLogo();
    static RgbImage TitleLogo();
    // p_page 1..3.
    static RgbImage Credits(int p_page);

    // Drawing shared with the other generated screens
    // Text with a soft coloured halo behind it.
    static void GlowingText(Canvas& p_canvas, const TextRenderer& p_font, float p_centreX, float p_baseline,
                            const std::string& p_text, const Paint& p_fill, const Colour& p_glow, int p_glowRadius,
                            float p_letterSpacing);
    // A thin centred line fading out at both ends.
    static void Divider(Canvas& p_canvas, float p_centreX, float p_y, float p_halfLength, const Colour& p_colour);
    // A planet lit from the upper left, with a glowing atmosphere.
    static void Planet(Canvas& p_canvas, float p_cx, float p_cy, float p_radius, const Colour& p_land,
                       const Colour& p_atmosphere, uint64_t p_seed);
    // The makers' emblem: a slanted metallic Z in a ring with a comet's trail.
    static void Emblem(Canvas& p_canvas, float p_cx, float p_cy, float p_size);
    // A small fighter with its engines lit, pointing up and to the right.
    static void Fighter(Canvas& p_canvas, float p_cx, float p_cy, float p_size, float p_angle);
    // The deep-space sky of a full-screen picture, in a nebula of two colours.
    static SpaceBackdrop::Style Sky(uint64_t p_seed, const Colour& p_inner, const Colour& p_outer);

private:
    // One credit: a role in small capitals over a name.
    static void CreditBlock(Canvas& p_canvas, float p_y, const std::string& p_role, const std::string& p_name);
    static void CreditsHeading(Canvas& p_canvas, const std::string& p_text);
};
