#pragma once
#include <cstdint>
#include <memory>

#include "world/space/Entity.h"

class Image;

// A world object that shows a numbered series of bitmaps one after another:
// the explosions of ships, missiles and bombs, and mission play's banners.
// A looping animation runs for ever; any other dies at the update that
// would pass its last frame. Only its own update can end it.
class Animation : public Entity
{
public:
    // The explosion: eight frames of a tenth of a second, not looping.
    static constexpr uint32_t EXPLOSION_FRAMES = 8;
    static constexpr float EXPLOSION_FRAME_TIME = 0.1f;

    // Construction: no frames, nothing shown, 1 s a frame, looping, with a
    // physical description of its own (at rest) for position and heading.
    Animation();
    // Frees the frames.
    ~Animation() override;

    // Frames
    // Frees any frames and makes p_capacity empty slots; true.
    bool Setup(uint32_t p_capacity, float p_frameTime, uint8_t p_loop);
    // Loads p_file into the next slot (a file that fails to load still takes
    // it); false when there is no slot left.
    bool AddFrame(const char* p_file);
    bool FreeFrames();
    bool SetFrameTime(float p_frameTime);
    bool SetLoop(uint8_t p_loop);
    bool IsLastFrame() const;
    int32_t GetNumImages() const { return m_NumImages; }
    int32_t GetCurrentImage() const { return m_CurrentImage; }
    float GetFrameTime() const { return m_frameTime; }

    // Frame
    // At most one frame a call; the rest of the time carries over.
    bool Update(float p_dt) override;
    // The current frame at the position and heading; false when none.
    bool Draw() override;
    bool DrawAt(double p_x, double p_y, double p_angle);

    // Motion
    // Drops the animation's own physical description, for an animation that
    // is only drawn where its owner says (a ship's hull): it then stands at
    // (0, 0) and its update moves nothing, instead of placing a shape that
    // nothing reads every frame.
    void DropMotion();

    // The first frame's size; 0 without frames.
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;
    // Ignored: an animation ends by itself.
    void SetDead(bool p_dead) override;

    // A ship's or missile's explosion at (p_x, p_y) with p_heading, on the
    // friendly side.
    static std::unique_ptr<Animation> MakeExplosion(float p_x, float p_y, double p_heading);

private:
    // The slots in one block: a level builds thousands of hull frames.
    std::unique_ptr<Image[]> m_frames;
    uint32_t m_capacity;
    int32_t m_NumImages;
    int32_t m_CurrentImage;
    float m_frameTime;
    uint8_t m_loop;
    float m_elapsed;
};
