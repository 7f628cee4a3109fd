#pragma once
#include <cstdint>

#include "engine/draw/gameobject.h"

// The simplest game object: one image, drawn either at the current origin or
// at a given place. Backgrounds, slides and the tiles of a tile set are pictures.
class Picture : public GameObject
{
public:
    Picture();
    ~Picture() override;

    // Frame
    // Nothing moves; true.
    bool Update(float p_dt) override;
    // The image at the current model-view origin, alpha-tested (the picture's
    // own position is not applied); true.
    bool Draw() override;

    // Drawing at a place: the image's top-left corner at (p_x, p_y), not
    // turned, alpha-tested; true.
    virtual bool DrawAt(int32_t p_x, int32_t p_y);
};
