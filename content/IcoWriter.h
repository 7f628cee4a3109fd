#pragma once

#include "content/RgbImage.h"

#include <cstdint>
#include <vector>

// Encodes Windows icon files: a directory of images, each a 32-bit bitmap
// with its alpha and the 1-bit transparency mask older readers use.
class IcoWriter
{
public:
    struct Image
    {
        RgbImage m_pixels;
        // One byte per pixel, top row first; below 128 counts as transparent in the mask.
        std::vector<uint8_t> m_alpha;
    };

    // Empty when an image is empty, above 256 pixels a side or its alpha does not fit.
    static std::vector<uint8_t> Encode(const std::vector<Image>& p_images);
};
