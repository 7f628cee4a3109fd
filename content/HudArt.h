#pragma once

#include "content/ArtKit.h"
#include "content/RgbImage.h"

#include <vector>

// The pictures of the campaign screens: the radar and status panel of the
// heads-up display, the briefing's planets, the pause menu's panel, the
// victory and defeat banners, and the beacon and station that levels place.
class HudArt
{
public:
    // The radar's face: the game draws the blips around this centre, out to
    // FACE_RADIUS, and puts the status panel RADAR_WIDTH - 96 from the
    // screen's right edge.
    static constexpr int RADAR_WIDTH = 256;
    static constexpr int RADAR_HEIGHT = 164;
    static constexpr float FACE_X = 80.0f;
    static constexpr float FACE_Y = 82.0f;
    static constexpr float FACE_RADIUS = 76.0f;
    static constexpr int STATUS_WIDTH = RADAR_WIDTH - 96;
    static constexpr int STATUS_HEIGHT = 86;
    static constexpr int PAUSE_WIDTH = 256;
    static constexpr int PAUSE_HEIGHT = 288;
    static constexpr int BANNER_WIDTH = 424;
    static constexpr int BANNER_HEIGHT = 112;

    // Every picture with its place in the data folder.
    static std::vector<NamedPicture> Pictures();

    // The pictures
    static RgbImage Radar();
    static RgbImage StatusPanel();
    static RgbImage Planets();
    static RgbImage PauseBackground();
    static RgbImage Banner(bool p_victory);
    static RgbImage Beacon();
    static RgbImage Station();

private:
    // One caption of the status panel, right-aligned against its bar.
    static void StatusCaption(Canvas& p_canvas, const TextRenderer& p_font, float p_baseline, const char* p_text,
                              const Colour& p_colour);
};
