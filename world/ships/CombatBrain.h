#pragma once
#include <cstdint>

#include "engine/base/Vector2.h"
#include "world/space/AIBrain.h"

class Ship;

// The brain of a fighting ship: circles while its target is out of range,
// and within range leads its shots at the target, fires its first weapon when
// lined up, keeps a distance behind it and now and then breaks away for a
// moment. States: 0 idle, 1 attack, 2 re-engage (which attacks at once).
class CombatBrain : public AIBrain
{
public:
    static constexpr int32_t IDLE = 0;
    static constexpr int32_t ATTACK = 1;
    static constexpr int32_t REENGAGE = 2;
    static constexpr uint32_t RANGE = 2000;
    // The speed of a bullet over its shooter's, for leading shots.
    static constexpr double SHOT_SPEED = 1200.0;
    // The turning-target intercept gives up after this many steps.
    static constexpr int MAX_ITERATIONS = 1024;
    static constexpr double CONVERGED = 1e-7;
    static constexpr double FIRE_ANGLE = 10.0;
    static constexpr float FIRE_INTERVAL = 0.5f;
    static constexpr double KEEP_BAND = 150.0;

    // Seeds the shared generator with the time, then draws the evade
    // interval (4.5 to 7.5 s), duration (0.5 to 1 s) and keep distance (50 to
    // 165) in this order.
    explicit CombatBrain(Ship* p_owner);

    int32_t Update(int32_t p_state, float p_dt) override;

    // The point to aim at: where a bullet fired now meets the target, on a
    // straight line or on its turning circle; the target's centre where that
    // has no answer.
    Vector2 ComputeIntercept() const;

    // Figures, for the curious
    int32_t GetState() const { return m_state; }
    float GetEvadeInterval() const { return m_evadeInterval; }
    float GetEvadeDuration() const { return m_evadeDuration; }
    int32_t GetKeepDistance() const { return m_keepDistance; }
    bool IsEvading() const { return m_evading != 0; }
    // Sets the drawn figures, so that situations can be set up exactly.
    void SetFigures(float p_evadeInterval, float p_evadeDuration, int32_t p_keepDistance);

private:
    using Handler = int32_t (CombatBrain::*)(float);

    // State handlers
    int32_t Idle(float p_dt);
    int32_t Attack(float p_dt);
    int32_t Reengage(float p_dt);

    Vector2 TargetCentre() const;
    Vector2 OwnerCentre() const;
    double Distance() const;
    void Fire(int p_slot);
    // The evasion switch of one attack frame.
    void RunEvasion(float p_dt);
    void KeepDistance(const Vector2& p_velocity);

    Ship* m_pShip;
    int32_t m_state;
    Handler m_handlers[3];
    float m_evadeTimer;
    float m_fireTimer;
    uint8_t m_evading;
    float m_evadeInterval;
    float m_evadeDuration;
    int32_t m_keepDistance;
};
