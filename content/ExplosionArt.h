#pragma once

#include "content/RgbImage.h"

#include <string>

// The eight frames of the explosion left by ships and missiles
// ("art\explosion\exp00.bmp" to "exp07.bmp"): a white-hot flash that swells
// into an orange fireball with flying sparks, cools to red and breaks up
// into dark smoke. Keyed on pure green.
class ExplosionArt
{
public:
    static constexpr int SIZE = 96;
    static constexpr int FRAMES = 8;

    static RgbImage Frame(int p_index);
    // Writes the frames into p_folder; false on the first that fails.
    static bool WriteAll(const std::string& p_folder);
};
