#pragma once

class InputSystem;

// One state of the whole program: the menus, the briefing, mission play or a
// slide show. The application drives exactly one mode per frame (update, draw,
// input) and replaces it when Update returns another mode's code:
// 0 menus, 1 briefing, 2 mission play, 3 logo slide show, 255 credits,
// 7 quit, anything else (6 by convention) stays.
// The base also makes the program-wide set-ups every mode relies on, once per
// run: the player ship and the mouse cursor.
class Mode
{
public:
    // Mode codes: what Update returns, what the application switches on.
    static constexpr int CODE_MENUS = 0;
    static constexpr int CODE_BRIEFING = 1;
    static constexpr int CODE_MISSION = 2;
    static constexpr int CODE_LOGOS = 3;
    static constexpr int CODE_STAY = 6;
    static constexpr int CODE_QUIT = 7;
    static constexpr int CODE_CREDITS = 255;

    // Lifetime
    Mode();
    virtual ~Mode();
    Mode(const Mode&) = delete;
    Mode& operator=(const Mode&) = delete;

    // The frame
    virtual bool Initialize() = 0;
    virtual bool Shutdown() = 0;
    // p_dt in seconds, at most 5.0; returns the code of the next mode.
    virtual int Update(float p_dt) = 0;
    // Draws the whole screen in the logical 1024 x 768 space.
    virtual bool Draw() = 0;
    // Called once the devices were polled for this frame.
    virtual bool HandleInput(InputSystem* p_input) = 0;
    // After a display change, once textures and images are back and before the
    // fonts are re-created: a mode with display lists of its own rebuilds them.
    virtual void OnDisplayReset();

    // Program-wide set-up
    // The function that creates the one player ship; the first mode
    // constructed after it is set calls it, once per run. Setting it again
    // (a new run in the same process) lets the next mode call it again.
    static void SetPlayerFactory(void (*p_create)());
};
