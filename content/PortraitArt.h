#pragma once

#include "content/ArtKit.h"
#include "content/RgbImage.h"

#include <cstdint>
#include <vector>

// The pilots' portraits offered to a new recruit: head and shoulders of a
// pilot in flight gear, each with a face, helmet and colours of its own. The
// file title is the name the menu proposes for the pilot.
class PortraitArt
{
public:
    static constexpr int WIDTH = 125;
    static constexpr int HEIGHT = 156;

    enum class Helmet
    {
        VISOR_UP,   // a closed flight helmet, its visor raised
        VISOR_DOWN, // the same with a tinted visor over the eyes
        CAP         // an open cap with a headset
    };

    enum class Mouth
    {
        NEUTRAL,
        SMILE,
        SMIRK,
        STERN
    };

    struct Pilot
    {
        const char* name;
        Colour skin;
        Colour hair;
        Colour eyes;
        Colour helmet;
        Colour stripe;
        Colour visor;
        Colour suit;
        Colour backdrop;
        float faceWidth; // half the width of the head
        float jaw;       // 0 round .. 1 square
        Helmet helmetStyle;
        Mouth mouth;
        bool mask; // an oxygen mask over nose and mouth
        bool stubble;
        bool scar;
        bool fringe; // hair showing under the helmet's rim
        bool lashes;
        bool goggles; // goggles pushed up on a cap
        uint64_t seed;
    };

    // Every portrait with its place in the data folder.
    static std::vector<NamedPicture> Pictures();
    // The pilots, in file-name order.
    static const std::vector<Pilot>& Pilots();

    static RgbImage Portrait(const Pilot& p_pilot);

private:
    // The parts, back to front
    static void Backdrop(Canvas& p_canvas, const Pilot& p_pilot);
    static void Shoulders(Canvas& p_canvas, const Pilot& p_pilot);
    static void Face(Canvas& p_canvas, const Pilot& p_pilot);
    static void Eyes(Canvas& p_canvas, const Pilot& p_pilot);
    static void MouthAndNose(Canvas& p_canvas, const Pilot& p_pilot);
    static void Headgear(Canvas& p_canvas, const Pilot& p_pilot);
    static void Mask(Canvas& p_canvas, const Pilot& p_pilot);
};
