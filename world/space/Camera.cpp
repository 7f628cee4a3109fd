/*
 * Turns a followed point and a heading into the view. GetViewCentre places the screen centre
 * LOOK_AHEAD units from the followed point along the heading. GetTransform builds the turn and
 * shift that put that centre mid-screen, and Apply and ToScreen share it so drawn and computed
 * points agree. Apply also refreshes the unrotated square the level culls against.
 */
#include "world/space/Camera.h"

#include <cmath>
#include <numbers>

#include "engine/draw/PhysicalDesc.h"
#include "engine/draw/gfxopengl.h"
#include "platform/GL.h"
#include "platform/GLState.h"
#include "world/space/Entity.h"

namespace
{
constexpr double FULL_TURN = 360.0;
constexpr double TILE = 128.0;
constexpr double GL_DEG_TO_RAD = std::numbers::pi / 180.0;
} // namespace

// For a 1024 by 768 screen, the diagonal is 1280 and half of it is 640; adding a 128 tile gives
// 768, a half-side that covers the screen at any rotation.
const int32_t Camera::CULL_HALF_SIZE =
    static_cast<int32_t>(std::sqrt(double(GLContext::LOGICAL_WIDTH) * GLContext::LOGICAL_WIDTH +
                                   double(GLContext::LOGICAL_HEIGHT) * GLContext::LOGICAL_HEIGHT) /
                             2.0 +
                         TILE);

Camera::Camera()
    : m_halfWidth(GLContext::LOGICAL_WIDTH / 2.0), m_halfHeight(GLContext::LOGICAL_HEIGHT / 2.0), m_x(0.0), m_y(0.0),
      m_heading(0.0), m_rotationStep(1.0), m_visible{0, 0, GLContext::LOGICAL_WIDTH, GLContext::LOGICAL_HEIGHT}
{
}

Camera::~Camera() = default;

void Camera::Follow(const Entity* p_target)
{
    if (!p_target)
    {
        return;
    }
    const PhysicalDesc* physics = p_target->GetPhysicalDesc();
    double ux = 0.0;
    double uy = 0.0;
    if (physics)
    {
        const Vector2& velocity = physics->GetVelocity();
        const double length = std::sqrt(velocity.m_x * velocity.m_x + velocity.m_y * velocity.m_y);
        // At rest the heading gives the direction: heading 0 gives (0, -1), up the screen.
        if (length > 0.0)
        {
            ux = velocity.m_x / length;
            uy = velocity.m_y / length;
        }
        else
        {
            const double heading = physics->GetHeading() * PhysicalDesc::DEG_TO_RAD;
            ux = std::sin(heading);
            uy = -std::cos(heading);
        }
    }
    m_x = p_target->GetX() + ux;
    m_y = p_target->GetY() + uy;
}

void Camera::WrapHeading()
{
    // One add or subtract brings back values within one turn of the range, which is what a single
    // rotation step produces.
    if (m_heading >= FULL_TURN)
    {
        m_heading -= FULL_TURN;
    }
    else if (m_heading < 0.0)
    {
        m_heading += FULL_TURN;
    }
}

void Camera::SetHeading(double p_degrees)
{
    m_heading = -p_degrees;
    WrapHeading();
}

void Camera::Rotate(bool p_clockwise)
{
    m_heading += p_clockwise ? m_rotationStep : -m_rotationStep;
    WrapHeading();
}

void Camera::GetViewCentre(double& p_x, double& p_y) const
{
    const double angle = m_heading * PhysicalDesc::DEG_TO_RAD;
    // At heading 0 the centre is (m_x, m_y - 210), ahead of a ship that points up.
    p_x = m_x - LOOK_AHEAD * std::sin(angle);
    p_y = m_y - LOOK_AHEAD * std::cos(angle);
}

void Camera::GetTransform(double& p_cos, double& p_sin, double& p_shiftX, double& p_shiftY) const
{
    // Translate by minus the view centre, turn by the heading (whole degrees,
    // as OpenGL turns), move to the screen centre.
    double centreX = 0.0;
    double centreY = 0.0;
    GetViewCentre(centreX, centreY);
    const double angle = m_heading * GL_DEG_TO_RAD;
    p_cos = std::cos(angle);
    p_sin = std::sin(angle);
    // The shift is the half screen minus the turned view centre, so the view centre lands on
    // (m_halfWidth, m_halfHeight).
    p_shiftX = m_halfWidth - (p_cos * centreX - p_sin * centreY);
    p_shiftY = m_halfHeight - (p_sin * centreX + p_cos * centreY);
}

void Camera::ToScreen(double p_x, double p_y, double& p_screenX, double& p_screenY) const
{
    double c = 0.0, s = 0.0, shiftX = 0.0, shiftY = 0.0;
    GetTransform(c, s, shiftX, shiftY);
    p_screenX = c * p_x - s * p_y + shiftX;
    p_screenY = s * p_x + c * p_y + shiftY;
}

void Camera::Apply()
{
    // The square is centred on the followed point and ignores the heading.
    m_visible.m_left = static_cast<int32_t>(std::trunc(m_x - CULL_HALF_SIZE));
    m_visible.m_top = static_cast<int32_t>(std::trunc(m_y - CULL_HALF_SIZE));
    m_visible.m_right = static_cast<int32_t>(std::trunc(m_x + CULL_HALF_SIZE));
    m_visible.m_bottom = static_cast<int32_t>(std::trunc(m_y + CULL_HALF_SIZE));
    if (!GLState::IsAlive())
    {
        return;
    }
    double c = 0.0, s = 0.0, shiftX = 0.0, shiftY = 0.0;
    GetTransform(c, s, shiftX, shiftY);
    // OpenGL reads these 16 values column by column: columns (c, s) and (-s, c) turn, and the last
    // column shifts, the same mapping ToScreen computes.
    const GLdouble matrix[16] = {c, s, 0.0, 0.0, -s, c, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0, shiftX, shiftY, 0.0, 1.0};
    glMatrixMode(GL_MODELVIEW);
    glLoadMatrixd(matrix);
}
