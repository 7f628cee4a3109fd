#pragma once
#include <cstdint>
#include <memory>

// The moving background of levels painted with the star tile: up to 5000
// stars at depths 25 to 254 in screen space around a fixed centre, shifted
// every frame against the player's motion (the near ones more), turned
// against its turning, and drawn as short streaks from where each star was
// to where it is. The camera's transform does not apply to it.
class StarField
{
public:
    struct Star
    {
        // Position in the star's own space: its screen offset times its depth.
        float m_x;
        float m_y;
        float m_z;
        // Where it is drawn now and where it was, relative to the centre.
        int32_t m_headX;
        int32_t m_headY;
        int32_t m_tailX;
        int32_t m_tailY;
        // 0x00RRGGBB
        uint32_t m_colour;
    };

    static constexpr int32_t DEFAULT_CAPACITY = 5000;

    // A capacity below 1 means 5000.
    explicit StarField(int32_t p_capacity);
    ~StarField();
    StarField(const StarField&) = delete;
    StarField& operator=(const StarField&) = delete;

    // Set-up
    // Scheme, active count, then the view (which generates the stars).
    void Init(int32_t p_width, int32_t p_height, int32_t p_count, int32_t p_scheme, int32_t p_cx, int32_t p_cy);
    // p_count when 1 <= p_count < capacity, else the capacity.
    void SetCount(int32_t p_count);
    // Keeps a positive size; centres on (p_cx, p_cy), or the middle of the
    // view when both are below 1; the radius reaches the farthest corner.
    void SetView(int32_t p_width, int32_t p_height, int32_t p_cx, int32_t p_cy);
    // New random stars, all of the capacity, from the shared generator.
    void Generate();

    // Frame
    // One frame of motion from the player's velocity (x, and y negated) and
    // heading in radians; the shift is per call, not scaled by time.
    void Update(float p_dx, float p_dy, double p_heading);
    void Draw();

    // Inspection
    int32_t GetCapacity() const { return m_capacity; }
    int32_t GetCount() const { return m_count; }
    int32_t GetRadius() const { return m_radius; }
    int32_t GetCentreX() const { return m_centreX; }
    int32_t GetCentreY() const { return m_centreY; }
    const Star& GetStar(int32_t p_index) const { return m_stars[p_index]; }
    Star& GetStar(int32_t p_index) { return m_stars[p_index]; }
    // The turn memory shared by all star fields of the run; the next Update
    // starts afresh.
    static void ResetHeading();

private:
    void Colour();

    int32_t m_capacity;
    int32_t m_count;
    int32_t m_scheme;
    std::unique_ptr<Star[]> m_stars;
    int32_t m_radius;
    int32_t m_negRadius;
    int32_t m_centreX;
    int32_t m_centreY;
    int32_t m_width;
    int32_t m_height;
};
