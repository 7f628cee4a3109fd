/*
 * Drives an AI ship in combat as a three-state machine (idle, attack, re-engage) through a table
 * of member-function handlers indexed by m_state. Idle circles right until the target is within
 * range. Attack turns toward a predicted intercept point, fires slot 0 when the aim error is small
 * and the fire interval has passed, reverses its turn and thrust during random evasion spells, and
 * regulates its closing speed around a per-ship keep distance. A handler that changes state calls
 * Update again, so the new state runs in the same frame.
 */
#include "world/ships/CombatBrain.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/draw/PhysicalDesc.h"
#include "formats/GameRandom.h"
#include "world/space/Level.h"
#include "world/space/Projectile.h"
#include "world/ships/Ship.h"

namespace
{
constexpr double PI = PhysicalDesc::PI;
constexpr double RAND_TOP = GameRandom::MAX_VALUE;

double Dot(const Vector2& p_a, const Vector2& p_b)
{
    return p_a.m_x * p_b.m_x + p_a.m_y * p_b.m_y;
}

double Length(const Vector2& p_v)
{
    return std::sqrt(Dot(p_v, p_v));
}

Vector2 Minus(const Vector2& p_a, const Vector2& p_b)
{
    return Vector2(p_a.m_x - p_b.m_x, p_a.m_y - p_b.m_y);
}

bool Finite(const Vector2& p_v)
{
    return std::isfinite(p_v.m_x) && std::isfinite(p_v.m_y);
}

// acos of a cosine that rounding may have pushed past +-1.
double SafeAcos(double p_cosine)
{
    return std::acos(std::clamp(p_cosine, -1.0, 1.0));
}
}

CombatBrain::CombatBrain(Ship* p_owner)
    : m_pShip(p_owner), m_state(IDLE), m_handlers{&CombatBrain::Idle, &CombatBrain::Attack, &CombatBrain::Reengage},
      m_evadeTimer(0.0f), m_fireTimer(0.0f), m_evading(0), m_evadeInterval(0.0f), m_evadeDuration(0.0f),
      m_keepDistance(0)
{
    SetOwner(p_owner);
    m_range = RANGE;
    GameRandom::SeedFromClock();
    // With Next/MAX_VALUE between 0 and 1, the evade interval falls between 4.5 and 7.5 and the
    // evade duration between 0.5 and 1.0. The keep distance falls between 50 and 165.
    m_evadeInterval = static_cast<float>(GameRandom::Next() / RAND_TOP * 3.0 + 4.5);
    m_evadeDuration = static_cast<float>(GameRandom::Next() / RAND_TOP * 0.5 + 0.5);
    m_keepDistance = 50 + GameRandom::Next() % 116;
}

void CombatBrain::SetFigures(float p_evadeInterval, float p_evadeDuration, int32_t p_keepDistance)
{
    m_evadeInterval = p_evadeInterval;
    m_evadeDuration = p_evadeDuration;
    m_keepDistance = p_keepDistance;
}

int32_t CombatBrain::Update(int32_t p_state, float p_dt)
{
    // Any value outside 0 to 2 keeps the current state.
    if (p_state >= 0 && p_state < 3)
        m_state = p_state;
    // Without a ship, a target or the ship's physics, nothing acts and the state is returned
    // unchanged.
    if (m_pShip == nullptr || m_pTarget == nullptr || m_pShip->GetPhysicalDesc() == nullptr)
        return m_state;
    return (this->*m_handlers[m_state])(p_dt);
}

Vector2 CombatBrain::TargetCentre() const
{
    return Vector2(m_pTarget->GetCenterX(), m_pTarget->GetCenterY());
}

Vector2 CombatBrain::OwnerCentre() const
{
    return Vector2(m_pShip->GetCenterX(), m_pShip->GetCenterY());
}

double CombatBrain::Distance() const
{
    return Length(Minus(TargetCentre(), OwnerCentre()));
}

int32_t CombatBrain::Idle(float p_dt)
{
    // This test is the exact complement of Attack's, so Idle and Attack cannot bounce back and
    // forth within one frame.
    if (static_cast<double>(m_range) >= Distance())
        return Update(ATTACK, p_dt);
    m_pShip->Turn(Ship::TURN_RIGHT);
    return m_state;
}

int32_t CombatBrain::Reengage(float p_dt)
{
    return Update(ATTACK, p_dt);
}

void CombatBrain::RunEvasion(float p_dt)
{
    if (m_evading)
    {
        m_evadeTimer += p_dt;
        if (m_evadeTimer >= m_evadeDuration)
        {
            m_evading = 0;
            m_evadeTimer = 0.0f;
        }
    }
    else
    {
        const int r = GameRandom::Next() % 768;
        // An evasion starts once the off-aim timer passes the interval plus a fresh random 0 to
        // about 3 seconds each frame. For example, with interval 5 and r = 512, the timer must
        // reach 7.
        if (r / 256.0 + m_evadeInterval <= m_evadeTimer)
        {
            m_evading = 1;
            m_evadeTimer = 0.0f;
        }
    }
}

int32_t CombatBrain::Attack(float p_dt)
{
    m_fireTimer += p_dt;
    if (Distance() > static_cast<double>(m_range))
        return Update(IDLE, p_dt);

    const Vector2 aim = ComputeIntercept();
    const Vector2 a = Minus(aim, OwnerCentre());
    const Vector2 v = m_pShip->GetPhysicalDesc()->GetVelocity();
    // The sign of this cross product picks the turn direction toward the aim point.
    const double cross = a.m_y * v.m_x - a.m_x * v.m_y;
    RunEvasion(p_dt);

    // A ship at rest or sitting on its aim point has no aim error: it holds
    // its heading and does not fire.
    const double lengths = Length(v) * Length(a);
    const double error =
        lengths > 0.0 && std::isfinite(lengths) ? SafeAcos(Dot(a, v) / lengths) * 180.0 / PI : std::nan("");
    if (std::isfinite(error))
    {
        // Turn speed grows with the square of the error over 10 degrees: 5 degrees gives a quarter
        // of the maximum, and 10 or more gives all of it.
        const double k = std::min((error / 10.0) * (error / 10.0), 1.0);
        double rate = m_pShip->GetMaxRotation() * k;
        bool clockwise = cross >= 0.0;
        if (m_evading)
            clockwise = !clockwise;
        m_pShip->SetTurnRate(static_cast<float>(clockwise ? rate : -rate));
    }
    else
    {
        m_pShip->SetTurnRate(0.0f);
    }

    if (std::isfinite(error) && error < FIRE_ANGLE)
    {
        // Evasion timing and duration share m_evadeTimer, so good aim also restarts a running
        // evasion's duration count.
        m_evadeTimer = 0.0f;
        if (m_fireTimer > FIRE_INTERVAL)
        {
            m_fireTimer = 0.0f;
            Fire(0);
        }
    }
    else if (!m_evading)
    {
        m_evadeTimer += p_dt;
    }

    KeepDistance(v);
    return m_state;
}

void CombatBrain::KeepDistance(const Vector2& p_velocity)
{
    const Vector2 t = Minus(TargetCentre(), OwnerCentre());
    const double sign = m_evading ? -1.0 : 1.0;
    // A ship that is not closing on the target, including one at rest, thrusts back (forward while
    // evading) and skips the distance regulation.
    if (Dot(t, p_velocity) <= 0.0)
    {
        m_pShip->Thrust(m_evading ? Ship::THRUST_FORWARD : Ship::THRUST_BACK);
        return;
    }
    double d = Length(t) - m_keepDistance;
    double acceleration;
    if (d < 0.0)
    {
        // Inside the keep distance, the braking is proportional to the shortfall: with a keep
        // distance of 100 at range 50, the acceleration is -0.5 × KEEP_BAND.
        acceleration = d / m_keepDistance * KEEP_BAND * sign;
    }
    else if (d > KEEP_BAND)
    {
        acceleration = KEEP_BAND * sign;
    }
    else
    {
        const PhysicalDesc* target = m_pTarget->GetPhysicalDesc();
        const double targetSpeed = target != nullptr ? target->GetSpeed() : 0.0;
        // Within the band, a ship faster than its target subtracts the keep distance again, which
        // makes the value negative so the ship slows: 20 becomes -80 with a keep distance of 100.
        if (m_pShip->GetPhysicalDesc()->GetSpeed() > targetSpeed)
            d -= m_keepDistance;
        acceleration = d * sign;
    }
    m_pShip->SetAcceleration(static_cast<float>(acceleration));
}

void CombatBrain::Fire(int p_slot)
{
    // A null shot means nothing was fired; a shot with no level to take it is deleted here.
    Projectile* shot = m_pShip->Fire(p_slot, false);
    if (shot == nullptr)
        return;
    if (g_currentLevel != nullptr)
        g_currentLevel->AddObject(shot, Level::PROJECTILES);
    else
        delete shot;
}

Vector2 CombatBrain::ComputeIntercept() const
{
    const Vector2 centre = TargetCentre();
    const PhysicalDesc* target = m_pTarget->GetPhysicalDesc();
    if (target == nullptr)
        return centre;
    // The shot's speed is counted as SHOT_SPEED plus the shooter's own speed.
    const double s = SHOT_SPEED + m_pShip->GetPhysicalDesc()->GetSpeed();
    const Vector2 u = target->GetVelocity();
    const double turnRate = target->GetTurnRate();
    const Vector2 owner = OwnerCentre();
    if (!(s != 0.0) || !std::isfinite(s))
        return centre;

    if (turnRate == 0.0)
    {
        const Vector2 d = Minus(centre, owner);
        // Solves |d + u·t| = s·t for the flight time t, as a quadratic scaled by 1/s². For
        // example, with d = (300, 0), u = 0 and s = 100, the roots give t = -3 and then 3, so the
        // aim is the target centre.
        const double qa = Dot(u, u) / (s * s) - 1.0;
        const double qb = 2.0 * Dot(u, d) / (s * s);
        const double qc = Dot(d, d) / (s * s);
        const double discriminant = qb * qb - 4.0 * qa * qc;
        // A target exactly as fast as the shot (qa = 0), or no real root, falls back to the target
        // centre.
        if (qa == 0.0 || !(discriminant >= 0.0))
            return centre;
        double t = (std::sqrt(discriminant) - qb) / (2.0 * qa);
        if (t < 0.0)
            t = (-std::sqrt(discriminant) - qb) / (2.0 * qa);
        const Vector2 aim(centre.m_x + u.m_x * t, centre.m_y + u.m_y * t);
        return Finite(aim) ? aim : centre;
    }

    // The target flies on its turning circle.
    const double radius = std::fabs(target->GetSpeed() / (turnRate * PI / 180.0));
    // n is perpendicular to the velocity, on the turning side, so k is the circle's centre and m
    // points from k back to the target.
    Vector2 n = turnRate > 0.0 ? Vector2(-u.m_y, u.m_x) : Vector2(u.m_y, -u.m_x);
    const double nLength = Length(n);
    if (!(nLength > 0.0) || !std::isfinite(radius) || !(radius > 0.0))
        return centre;
    n = Vector2(n.m_x / nLength * radius, n.m_y / nLength * radius);
    const Vector2 k(target->GetX() + n.m_x, target->GetY() + n.m_y);
    const Vector2 m(-n.m_x, -n.m_y);
    const Vector2 d = Minus(owner, k);
    const double dLength = Length(d);
    if (!(dLength > 0.0) || !std::isfinite(dLength))
        return centre;
    // phi is the angle from m to the shooter around the circle centre, widened to 0 to 2π by the
    // cross product's sign.
    double phi = SafeAcos(Dot(m, d) / (radius * dLength));
    if (m.m_x * d.m_y - m.m_y * d.m_x > 0.0)
        phi = 2.0 * PI - phi;
    const Vector2 mPrime = Minus(centre, k);
    // w is the target's angular travel per unit of shot flight distance, with its sign flipped.
    const double w = -turnRate * PI / 180.0 / s;
    const double p = dLength * dLength + radius * radius;
    const double q = 2.0 * dLength * radius;
    double theta = 0.0;
    // Fixed-point iteration on theta, where p - q·cos(theta) is, by the law of cosines, the
    // squared distance from the shooter to a point on the circle. It stops when a step changes
    // theta by at most CONVERGED, and returns the target centre after MAX_ITERATIONS steps or on a
    // non-finite value.
    for (int step = 1;; ++step)
    {
        const double next = w * std::sqrt(std::max(p - q * std::cos(theta), 0.0)) - phi;
        if (step >= MAX_ITERATIONS || !std::isfinite(next))
            return centre;
        const bool converged = std::fabs(next - theta) <= CONVERGED;
        theta = next;
        if (converged)
            break;
    }
    // The aim is the shooter direction d, scaled to the target centre's distance from k and
    // rotated by theta about k.
    const double l = Length(mPrime);
    const Vector2 e(d.m_x * l / dLength, d.m_y * l / dLength);
    const Vector2 aim(k.m_x + e.m_x * std::cos(theta) + e.m_y * std::sin(theta),
                      k.m_y + e.m_y * std::cos(theta) - e.m_x * std::sin(theta));
    return Finite(aim) ? aim : centre;
}
