#pragma once
#include <string>

// Picture files whose headers declare far more than they hold: a reader that
// trusts them makes room for gigabytes before it finds the pixels missing.
class HugePictures
{
public:
    // A 54-byte Windows bitmap declaring 20,000 x 20,000 pixels of 24 bits,
    // none of which it holds.
    static std::string Bitmap();
    // An icon of one such bitmap (its height doubled for the mask's rows).
    static std::string Icon();
};
