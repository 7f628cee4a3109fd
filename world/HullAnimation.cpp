#include "world/HullAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "platform/PathResolver.h"

namespace
{
// The frames of a still hull change so rarely that it looks steady; flight
// shortens it.
constexpr float STILL_FRAME_TIME = 57.6f;
constexpr double FLICKER_SPEED = 57.6;
constexpr double SMOOTH_STEP = 0.1;
constexpr double SMOOTHING = 3.5;

bool Exists(const std::string& p_path)
{
    FILE* file = PathResolver::Open(p_path.c_str(), "rb");
    if (!file)
    {
        return false;
    }
    std::fclose(file);
    return true;
}

// The base name followed by a suffix and a four-digit number; the base is
// copied as it stands, never read as a format.
std::string Numbered(const std::string& p_base, const char* p_suffix, int32_t p_number)
{
    char digits[16];
    std::snprintf(digits, sizeof(digits), "%04d.bmp", static_cast<int>(p_number));
    return p_base + p_suffix + digits;
}
} // namespace

// A hull is drawn at its ship's position and heading; it has no motion of
// its own, nor have its turn sets.
HullAnimation::HullAnimation() : m_n(0), m_previousTurn(0.0)
{
    DropMotion();
}

HullAnimation::~HullAnimation() = default;

HullAnimation::Frames HullAnimation::Probe(const char* p_base)
{
    Frames frames;
    // The base comes from a part or enemy file; one that leaves the data
    // folder loads nothing, like a missing picture.
    frames.base = PathResolver::InsideOnly(p_base ? p_base : "");
    const std::string& base = frames.base;
    frames.shortStill = Exists(Numbered(base, "_short_still", 0));
    if (!frames.shortStill)
        return frames;
    frames.longStill = Exists(Numbered(base, "_long_still", 0));
    while (
        Exists(Numbered(base, "_short_left", frames.grades)) && Exists(Numbered(base, "_long_left", frames.grades)) &&
        Exists(Numbered(base, "_short_right", frames.grades)) && Exists(Numbered(base, "_long_right", frames.grades)))
    {
        ++frames.grades;
    }
    return frames;
}

void HullAnimation::Load(const char* p_base)
{
    Load(Probe(p_base));
}

void HullAnimation::Load(const Frames& p_frames)
{
    m_left.reset();
    m_right.reset();
    m_n = 0;
    const std::string& base = p_frames.base;
    if (!p_frames.shortStill)
    {
        Setup(1, STILL_FRAME_TIME, 1);
        AddFrame(base.c_str());
        return;
    }
    Setup(p_frames.longStill ? 2 : 1, STILL_FRAME_TIME, 1);
    AddFrame(Numbered(base, "_short_still", 0).c_str());
    if (p_frames.longStill)
    {
        AddFrame(Numbered(base, "_long_still", 0).c_str());
    }

    const int32_t grades = p_frames.grades;
    if (grades > 0)
    {
        m_left = std::make_unique<Animation[]>(grades);
        m_right = std::make_unique<Animation[]>(grades);
        for (int32_t k = 0; k < grades; ++k)
        {
            m_left[k].DropMotion();
            m_right[k].DropMotion();
            m_left[k].Setup(2, STILL_FRAME_TIME, 1);
            m_left[k].AddFrame(Numbered(base, "_short_left", k).c_str());
            m_left[k].AddFrame(Numbered(base, "_long_left", k).c_str());
            m_right[k].Setup(2, STILL_FRAME_TIME, 1);
            m_right[k].AddFrame(Numbered(base, "_short_right", k).c_str());
            m_right[k].AddFrame(Numbered(base, "_long_right", k).c_str());
        }
    }
    m_n = grades;
}

bool HullAnimation::Update(float p_dt)
{
    Animation::Update(p_dt);
    for (int32_t k = 0; k < m_n; ++k)
    {
        m_left[k].Update(p_dt);
        m_right[k].Update(p_dt);
    }
    return true;
}

bool HullAnimation::Draw(double p_x, double p_y, double p_angle, double p_turn, double p_speed)
{
    const float frameTime = static_cast<float>(FLICKER_SPEED / std::max(p_speed, FLICKER_SPEED));
    double turn = std::isfinite(p_turn) ? p_turn : 0.0;
    const double change = turn - m_previousTurn;
    if (change > SMOOTH_STEP || change < -SMOOTH_STEP)
    {
        turn = m_previousTurn + change / SMOOTHING;
    }
    m_previousTurn = turn;

    if (turn == 0.0 || !m_left || !m_right)
    {
        SetFrameTime(frameTime);
        return DrawAt(p_x, p_y, p_angle);
    }
    Animation* set = m_right.get();
    if (turn < 0.0)
    {
        set = m_left.get();
        turn = -turn;
    }
    // The last grade covers every faster turn.
    const double scaled = m_n * turn;
    const int32_t grade = scaled >= m_n ? m_n - 1 : static_cast<int32_t>(scaled);
    set[grade].SetFrameTime(frameTime);
    return set[grade].DrawAt(p_x, p_y, p_angle);
}

Animation* HullAnimation::GetLeft(int32_t p_grade) const
{
    return (m_left && p_grade >= 0 && p_grade < m_n) ? &m_left[p_grade] : nullptr;
}

Animation* HullAnimation::GetRight(int32_t p_grade) const
{
    return (m_right && p_grade >= 0 && p_grade < m_n) ? &m_right[p_grade] : nullptr;
}
