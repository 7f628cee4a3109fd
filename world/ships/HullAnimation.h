#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "world/space/animation.h"

// The picture of a ship's hull: a pair of thrust frames for straight flight
// and graded pairs for turning left and right, chosen every frame from the
// ship's turn rate, with a flicker that speeds up with the ship's speed. The
// animation's own frames are the straight-flight pair.
class HullAnimation : public Animation
{
public:
    // Construction: no turn sets, no grades, no turn, and no motion of its
    // own (it is drawn at its ship's place).
    HullAnimation();
    ~HullAnimation() override;

    // Which frame files of a base name exist. Probing opens every candidate
    // file, so ships of one hull share one probe where they can; the probe
    // also names the frames once for every ship that loads from it.
    struct Frames
    {
        std::string base;
        bool shortStill = false;
        bool longStill = false;
        int32_t grades = 0;
        // The frame files in the order a load adds them: the still frames,
        // then per grade short and long left, short and long right.
        std::vector<std::string> files;
    };

    // Loading
    // Builds every frame from p_base + "_short_still0000.bmp" and its kin;
    // without that file p_base itself is the one still frame. Turn grades
    // count on while all four of a grade's frames exist. May be called again.
    void Load(const char* p_base);
    // The same from a probe already made.
    void Load(const Frames& p_frames);
    static Frames Probe(const char* p_base);

    // Frame
    // Advances the own frames and every animation of both turn sets.
    bool Update(float p_dt) override;
    // Draws the frame for p_turn (the turn rate over 225, smoothed; a value
    // that is not a number counts as 0) and p_speed, which sets the flicker.
    bool Draw(double p_x, double p_y, double p_angle, double p_turn, double p_speed);
    using Animation::Draw;

    // Inspection
    int32_t GetGradeCount() const { return m_n; }
    // The turn set animation of grade p_grade; null outside 0 to n - 1.
    Animation* GetLeft(int32_t p_grade) const;
    Animation* GetRight(int32_t p_grade) const;
    double GetPreviousTurn() const { return m_previousTurn; }

private:
    std::unique_ptr<Animation[]> m_left;
    std::unique_ptr<Animation[]> m_right;
    int32_t m_n;
    double m_previousTurn;
};
