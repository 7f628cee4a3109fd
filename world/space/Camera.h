#pragma once
#include <cstdint>

class Entity;

// The view of mission play: follows the player's ship, turns the world so
// that the ship points up the screen with most of the view ahead of it, and
// keeps the square of world that the level's tree counts as visible.
class Camera
{
public:
    // The visible rectangle, inclusive, in world units.
    struct Rect
    {
        int32_t m_left;
        int32_t m_top;
        int32_t m_right;
        int32_t m_bottom;
    };

    // Half the visible square's side: half the screen's diagonal plus a tile.
    static const int32_t CULL_HALF_SIZE;
    // How far ahead of the followed point the screen centre lies.
    static constexpr double LOOK_AHEAD = 210.0;

    // Construction: following (0, 0), heading 0, visible (0, 0, 1024, 768).
    Camera();
    ~Camera();

    // Following
    // The followed point: one unit ahead of p_target along its forward
    // motion, or along its heading when it is at rest.
    void Follow(const Entity* p_target);
    // The view turns by the negative of p_degrees, kept in [0, 360).
    void SetHeading(double p_degrees);
    // One rotation step clockwise or anticlockwise.
    void Rotate(bool p_clockwise);

    // Drawing
    // Sets the visible rectangle around the followed point and the
    // model-view transform (without a live context only the rectangle).
    void Apply();

    // Inspection
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    double GetHeading() const { return m_heading; }
    const Rect& GetVisible() const { return m_visible; }
    // The world point drawn at the screen centre.
    void GetViewCentre(double& p_x, double& p_y) const;
    // Where the transform set by Apply draws the world point (p_x, p_y).
    void ToScreen(double p_x, double p_y, double& p_screenX, double& p_screenY) const;

private:
    void WrapHeading();
    // The model-view transform: screen = turn(world) + shift.
    void GetTransform(double& p_cos, double& p_sin, double& p_shiftX, double& p_shiftY) const;

    double m_halfWidth;
    double m_halfHeight;
    double m_x;
    double m_y;
    double m_heading;
    double m_rotationStep;
    Rect m_visible;
};
