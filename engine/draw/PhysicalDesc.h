#pragma once
#include <cstdint>

#include "engine/base/Vector2.h"

// Where a game object is, where it faces, how it moves and turns, and the
// triangles the collision pass compares. Widgets only use the position; world
// objects call Update once a frame and let it advance heading, speed and
// position and rebuild the collision shape in world coordinates.
//
// Headings are degrees in [0, 360): 0 points up the screen (towards -y) and
// angles grow clockwise, so heading h and speed s give the velocity
// (s sin h, -s cos h).
class PhysicalDesc
{
public:
    // One collision triangle: three corners, stored corner after corner.
    struct Triangle
    {
        Vector2 m_vertex[3];
    };

    // Construction: at rest at (0, 0), heading 0, shaped as a 3 by 3 square.
    PhysicalDesc();
    ~PhysicalDesc();
    PhysicalDesc(const PhysicalDesc&) = delete;
    PhysicalDesc& operator=(const PhysicalDesc&) = delete;

    // Motion
    // Advances one frame of p_dt seconds: heading, speed, velocity, position,
    // then the world triangles. The acceleration is applied twice per call.
    void Update(float p_dt);

    // Shape
    // A box of p_width by p_height (p_height 0 means p_width) at offset
    // (p_x0, p_y0), as two triangles; model and world shapes are set at once.
    void SetBox(uint32_t p_width, uint32_t p_height, int16_t p_x0, int16_t p_y0);
    // Copies p_count triangles into the model shape. The world shape is
    // unplaced (it matches nothing) until the next Update places it.
    void SetTriangles(const Triangle* p_triangles, int p_count);
    // Cuts the shape to its first p_count triangles (never grows it); 0 makes
    // the object hit nothing.
    void SetTriangleCount(int p_count);
    int GetTriangleCount() const { return m_triangleCount; }
    const Triangle* GetModelTriangles() const { return m_pModelTriangles; }
    const Triangle* GetWorldTriangles() const { return m_pWorldTriangles; }
    // Whether an Update has placed the world shape at the position since the
    // shape was last set. Unplaced corners are not where the object is (the
    // point (0, 0) can lie inside a ship), so collision tests skip them.
    bool IsPlaced() const { return m_placed; }
    int GetBoxX0() const { return m_boxX0; }
    int GetBoxY0() const { return m_boxY0; }
    uint32_t GetBoxWidth() const { return m_boxWidth; }
    uint32_t GetBoxHeight() const { return m_boxHeight; }

    // Position
    double GetX() const { return m_x; }
    double GetY() const { return m_y; }
    void SetX(double p_x) { m_x = p_x; }
    void SetY(double p_y) { m_y = p_y; }
    void SetPosition(double p_x, double p_y);

    // Motion fields, written directly by thrust, launches and strafing
    double GetSpeed() const { return m_speed; }
    void SetSpeed(double p_speed) { m_speed = p_speed; }
    double GetAcceleration() const { return m_acceleration; }
    void SetAcceleration(double p_acceleration) { m_acceleration = p_acceleration; }
    double GetHeading() const { return m_heading; }
    void SetHeading(double p_heading) { m_heading = p_heading; }
    double GetTurnRate() const { return m_turnRate; }
    void SetTurnRate(double p_turnRate) { m_turnRate = p_turnRate; }
    double GetSideFactor() const { return m_sideFactor; }
    void SetSideFactor(double p_sideFactor) { m_sideFactor = p_sideFactor; }
    // Recomputed by Update from the heading and speed.
    const Vector2& GetVelocity() const { return m_velocity; }
    const Vector2& GetSideVelocity() const { return m_sideVelocity; }

    // Angle conversions, with the game's pi of 22/7 (the collision shapes and
    // every heading in the data were tuned with it).
    // The tables of the 360 whole degrees that turn shapes; any degree is
    // taken modulo 360.
    static double TableCos(int p_degree);
    static double TableSin(int p_degree);

    static constexpr double PI = 22.0 / 7.0;
    static constexpr double DEG_TO_RAD = PI / 180.0;
    static constexpr double RAD_TO_DEG = 180.0 / PI;

private:
    void ReplaceShape(int p_count);
    void FreeShape();
    void PlaceWorldTriangles(int p_tableIndex);

    // A box's two triangles, model and world, live in the object itself, so
    // that moving a ship or a shot reads one block; larger shapes take one
    // block for both.
    static constexpr int INLINE_TRIANGLES = 2;

    Triangle* m_pModelTriangles;
    double m_acceleration;
    double m_x;
    double m_y;
    double m_speed;
    Vector2 m_velocity;
    Vector2 m_sideVelocity;
    double m_sideFactor;
    double m_heading;
    double m_turnRate;
    Triangle* m_pWorldTriangles;
    int32_t m_triangleCount;
    int32_t m_boxX0;
    int32_t m_boxY0;
    uint32_t m_boxWidth;
    uint32_t m_boxHeight;
    bool m_placed;
    Triangle m_inline[2 * INLINE_TRIANGLES];
};
