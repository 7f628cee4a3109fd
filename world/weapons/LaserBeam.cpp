/*
 * Implements the laser beam and the beam logic that the wider kinds reuse. Launch aims one vector
 * per beam from the shooter's velocity and heading and builds one collision strip per beam. Update
 * stops the strips hitting after HIT_TIME, fades alpha, and keeps a friendly beam and its strip on
 * the player's ship. DrawLines draws each vector as a line from the beam's position. The strip
 * reaches 800 units while the drawn line reaches LENGTH.
 */
#include "world/weapons/LaserBeam.h"

#include <cmath>

#include "engine/draw/PhysicalDesc.h"
#include "platform/GL.h"
#include "world/weapons/MultiLaserBeam.h"

namespace
{
constexpr float LINE_WIDTH = 5.0f;
constexpr uint8_t CYAN[1][3] = {{0, 255, 255}};
constexpr int32_t FAR_END_DROP = 127;
// One turn per beam, in order: the first beam goes straight, and the next two turn to either side.
constexpr double SIDE_TURNS[3] = {0.0, MultiLaserBeam::SIDE_TURN, -MultiLaserBeam::SIDE_TURN};

// The turn of a vector as beams and strips turn it: (x cos a + y sin a,
// y cos a - x sin a).
Vector2 Turn(const Vector2& p_v, double p_degrees)
{
    if (p_degrees == 0.0)
        return p_v;
    const double radians = p_degrees * PhysicalDesc::DEG_TO_RAD;
    const double c = std::cos(radians);
    const double s = std::sin(radians);
    return Vector2(p_v.m_x * c + p_v.m_y * s, p_v.m_y * c - p_v.m_x * s);
}
}

LaserBeam::LaserBeam() : LaserBeam(1)
{
}

LaserBeam::LaserBeam(int p_beams) : m_beamCount(p_beams), m_mountX(0), m_mountY(0), m_age(0.0f), m_alpha(255)
{
    SetType(TYPE_BEAM);
}

void LaserBeam::FillStrip(PhysicalDesc::Triangle* p_strip, double p_degrees)
{
    for (int i = 0; i < STRIP_TRIANGLES; ++i)
    {
        const double y = -20.0 * i;
        // Example: i = 1 gives (5, -20), (-5, -30), (5, -40), and the last triangle ends at y =
        // -800.
        const Vector2 corners[3] = {Vector2(5, y), Vector2(-5, y - 10), Vector2(5, y - 20)};
        for (int k = 0; k < 3; ++k)
            p_strip[i].m_vertex[k] = Turn(corners[k], p_degrees);
    }
}

Vector2 LaserBeam::Direction(const Vector2& p_velocity, double p_heading, double p_degrees)
{
    Vector2 v = p_velocity;
    double length = std::hypot(v.m_x, v.m_y);
    // The negated test also catches a NaN length.
    if (!(length > 0.0) || !std::isfinite(length))
    {
        // At rest the line points along the heading, as the strip does.
        const double heading = std::isfinite(p_heading) ? p_heading * PhysicalDesc::DEG_TO_RAD : 0.0;
        // Heading 0 gives (0, -1), forward as in the strip, and heading 90 gives (1, 0).
        v = Vector2(std::sin(heading), -std::cos(heading));
        length = 1.0;
    }
    v = Turn(v, p_degrees);
    // Example: velocity (0, -300) has length 300, so the unturned beam is (0, -2000).
    return Vector2(v.m_x / length * LENGTH, v.m_y / length * LENGTH);
}

void LaserBeam::Aim(const Vector2& p_velocity, double p_heading)
{
    // SIDE_TURNS and m_beams hold MAX_BEAMS entries, so m_beamCount must not exceed 3.
    for (int k = 0; k < m_beamCount; ++k)
        m_beams[k] = Direction(p_velocity, p_heading, SIDE_TURNS[k]);
}

bool LaserBeam::Launch(const PhysicalDesc* p_shooter, uint16_t p_mountX, uint16_t p_mountY)
{
    if (p_shooter == nullptr)
        return false;
    StartMotion(*p_shooter, p_shooter->GetSpeed(), 0.0);
    Aim(p_shooter->GetVelocity(), p_shooter->GetHeading());
    // Sized for the most beams; only m_beamCount strips are filled and handed over.
    PhysicalDesc::Triangle strips[MAX_BEAMS * STRIP_TRIANGLES];
    for (int k = 0; k < m_beamCount; ++k)
        FillStrip(strips + k * STRIP_TRIANGLES, SIDE_TURNS[k]);
    m_pPhysicalDesc->SetTriangles(strips, m_beamCount * STRIP_TRIANGLES);
    // Kept so that Update can re-place a friendly beam at the same mount.
    m_mountX = p_mountX;
    m_mountY = p_mountY;
    PlaceAtMount(m_pPhysicalDesc, *p_shooter, p_mountX, p_mountY);
    return true;
}

bool LaserBeam::Update(float p_dt)
{
    if (m_age > HIT_TIME)
    {
        // Example: age 0.35 gives 255 - 0.1 * 1785 = 76, and alpha reaches 0 once age passes about
        // 0.393 s. The age used here is the one before this update's p_dt is added.
        m_alpha = static_cast<int32_t>(255.0 - (m_age - HIT_TIME) * FADE_RATE);
        // Dropping the triangles ends the hitting while the line still fades.
        if (m_pPhysicalDesc && m_pPhysicalDesc->GetTriangleCount() > 0)
            m_pPhysicalDesc->SetTriangleCount(0);
    }
    if (m_alpha <= 0)
        Projectile::SetDead(true);
    SetStamp(GetStamp() + 1);
    if (m_pPhysicalDesc)
        m_pPhysicalDesc->Update(p_dt);
    m_age += p_dt;
    Entity* player = GetPlayerShip();
    if (IsFaction(FRIENDLY) && player != nullptr && player->GetPhysicalDesc() != nullptr && m_pPhysicalDesc)
    {
        const PhysicalDesc& ship = *player->GetPhysicalDesc();
        m_pPhysicalDesc->SetHeading(ship.GetHeading());
        PlaceAtMount(m_pPhysicalDesc, ship, m_mountX, m_mountY);
        Aim(ship.GetVelocity(), ship.GetHeading());
    }
    return true;
}

void LaserBeam::SetDead(bool)
{
}

void LaserBeam::DrawLines(const uint8_t (*p_colours)[3], bool p_fadeAlong) const
{
    if (!m_pPhysicalDesc)
        return;
    const double x = m_pPhysicalDesc->GetX();
    const double y = m_pPhysicalDesc->GetY();
    // Clamped to 0..255 to fit the colour byte.
    const int32_t nearAlpha = m_alpha < 0 ? 0 : (m_alpha > 255 ? 255 : m_alpha);
    // The far end is 127 lower: a near alpha of 255 gives 128 at the far end, and 76 gives -51,
    // which is clamped to 0.
    int32_t farAlpha = p_fadeAlong ? nearAlpha - FAR_END_DROP : nearAlpha;
    if (farAlpha < 0)
        farAlpha = 0;
    glDisable(GL_TEXTURE_2D);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glLineWidth(LINE_WIDTH);
    glBegin(GL_LINES);
    for (int k = 0; k < m_beamCount; ++k)
    {
        // One colour row per beam, so p_colours needs at least m_beamCount rows; CYAN's single row
        // fits the single beam.
        glColor4ub(p_colours[k][0], p_colours[k][1], p_colours[k][2], static_cast<GLubyte>(nearAlpha));
        glVertex2d(x, y);
        glColor4ub(p_colours[k][0], p_colours[k][1], p_colours[k][2], static_cast<GLubyte>(farAlpha));
        glVertex2d(x + m_beams[k].m_x, y + m_beams[k].m_y);
    }
    glEnd();
    glLineWidth(1.0f);
    glBlendFunc(GL_ONE, GL_ZERO);
    glDisable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glColor4ub(255, 255, 255, 255);
}

bool LaserBeam::Draw()
{
    DrawLines(CYAN, true);
    return true;
}
