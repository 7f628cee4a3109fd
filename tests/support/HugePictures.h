#pragma once
#include <cstdint>
#include <string>

// Picture files whose headers declare far more than they hold: a reader that
// trusts them makes room for gigabytes before it finds the pixels missing.
class HugePictures
{
public:
    // A 54-byte Windows bitmap declaring p_side x p_side pixels of 24 bits,
    // none of which it holds.
    static std::string Bitmap(uint32_t p_side = 20000);
    // An icon of one 20,000 x 20,000 bitmap (its height doubled for the
    // mask's rows).
    static std::string Icon();
};
