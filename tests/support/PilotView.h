#pragma once
#include <deque>
#include <string>
#include <vector>

class Level;
class PlayerShip;

// What a pilot flying a mission can know of the world, and nothing more: the
// radar (every ship as a red dot and every placed object as a white one at
// its true place within the radar's reach; beyond it a yellow dot on the rim,
// which gives the direction only) and the screen (the 1024 x 768 view the
// camera turns with the ship, where a ship shows whether it is friend or
// foe). Dots are told apart from one look to the next, as an eye follows
// them, which gives the motion of what stays on the radar.
//
// The looks are kept for a while, so a pilot can act on what it saw some
// time ago instead of what is there now.
class PilotView
{
public:
    // The radar's reach: 75 radar units of 40 world units each.
    static constexpr double RADAR_RANGE = 3000.0;
    // The logical screen, and the point where the camera draws the player's
    // ship on it, nose up.
    static constexpr double SCREEN_WIDTH = 1024.0;
    static constexpr double SCREEN_HEIGHT = 768.0;
    static constexpr double SHIP_X = 512.0;
    static constexpr double SHIP_Y = 594.0;

    // The colour of a dot on the radar.
    enum class Dot
    {
        SHIP,
        OBJECT,
        RIM
    };

    // One thing seen.
    struct Contact
    {
        // The same thing look after look; never followed.
        const void* id = nullptr;
        Dot dot = Dot::RIM;
        // On the screen: a ship there shows whether it is a foe.
        bool onScreen = false;
        bool foe = false;
        // Where it is; for a dot on the rim, the point at the radar's reach
        // in its direction.
        double x = 0.0;
        double y = 0.0;
        double distance = 0.0;
        // How it moved since the last look that saw it on the radar.
        double vx = 0.0;
        double vy = 0.0;
        // What it looks like on the screen (the stem of its picture), for
        // the log.
        std::string look;

        // Its size on the screen (0 off the screen).
        double size = 0.0;

        bool Located() const { return dot != Dot::RIM; }
        bool Moving() const;
        // Half the angle its hull spans, as the screen shows it (0 off the
        // screen).
        double HalfWidthDegrees() const;
    };

    // One look: the game time it was taken at, the pilot's own ship as the
    // screen and the status panel show it, and what was seen, the nearest
    // first.
    struct Sight
    {
        double time = -1.0;
        double x = 0.0;
        double y = 0.0;
        double heading = 0.0;
        double speed = 0.0;
        int bullets = 0;
        std::vector<Contact> contacts;

        // Degrees from the nose to the point, -180 to 180, positive to the
        // right.
        double Bearing(double p_x, double p_y, double p_heading) const;
    };

    // Looking
    // Takes in what the radar and the screen show now, at the level's clock.
    void Look(const Level& p_level, const PlayerShip& p_player);
    // The newest look taken at least p_delay seconds of game time before the
    // newest one; a sight with time -1 while no look is that old.
    const Sight& Recall(double p_delay) const;
    // A new flight: nothing seen yet.
    void Forget();

private:
    // Fills in the motion of what the previous look also saw on the radar.
    void Track(Sight& p_sight) const;

    std::deque<Sight> m_sights;
};
