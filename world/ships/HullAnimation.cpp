#include "world/ships/HullAnimation.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>

#include "formats/PathResolver.h"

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
// copied as it stands, never read as a format. A level builds thousands of
// these names, so the usual four digits are written without the printf
// machinery; other numbers take it ("%04d").
std::string Numbered(const std::string& p_base, const char* p_suffix, int32_t p_number)
{
    constexpr int32_t FOUR_DIGITS = 10000;
    char digits[16];
    if (p_number >= 0 && p_number < FOUR_DIGITS)
    {
        int32_t rest = p_number;
        for (int i = 3; i >= 0; --i, rest /= 10)
            digits[i] = static_cast<char>('0' + rest % 10);
        std::memcpy(digits + 4, ".bmp", sizeof(".bmp"));
    }
    else
    {
        std::snprintf(digits, sizeof(digits), "%04d.bmp", static_cast<int>(p_number));
    }
    std::string name;
    name.reserve(p_base.size() + std::strlen(p_suffix) + std::strlen(digits));
    return name.append(p_base).append(p_suffix).append(digits);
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
    std::vector<std::string>& files = frames.files;
    files.push_back(Numbered(base, "_short_still", 0));
    frames.shortStill = Exists(files.back());
    if (!frames.shortStill)
    {
        files.back() = base;
        return frames;
    }
    files.push_back(Numbered(base, "_long_still", 0));
    frames.longStill = Exists(files.back());
    if (!frames.longStill)
        files.pop_back();
    for (;;)
    {
        const size_t grade = files.size();
        bool whole = true;
        for (const char* suffix : {"_short_left", "_long_left", "_short_right", "_long_right"})
        {
            files.push_back(Numbered(base, suffix, frames.grades));
            whole = whole && Exists(files.back());
        }
        if (!whole)
        {
            files.resize(grade);
            break;
        }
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
    const std::vector<std::string>& files = p_frames.files;
    size_t next = 0;
    auto add = [&files, &next](Animation& p_animation) {
        p_animation.AddFrame(next < files.size() ? files[next].c_str() : "");
        ++next;
    };
    if (!p_frames.shortStill)
    {
        Setup(1, STILL_FRAME_TIME, 1);
        add(*this);
        return;
    }
    Setup(p_frames.longStill ? 2 : 1, STILL_FRAME_TIME, 1);
    add(*this);
    if (p_frames.longStill)
        add(*this);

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
            add(m_left[k]);
            add(m_left[k]);
            m_right[k].Setup(2, STILL_FRAME_TIME, 1);
            add(m_right[k]);
            add(m_right[k]);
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
