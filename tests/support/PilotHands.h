#pragma once
#include <SDL.h>

#include <deque>

class KeySink;

// A pilot's hands on the keyboard: the keys of the actions a pilot flies
// with (their default bindings, as a game without ./config.ini has them),
// which of them are held, and a limit on how many key changes (a press or
// a let-go) the hands make in any one second. The hands remember their
// changes for a while, so a pilot knows how long it has been turning.
class PilotHands
{
public:
    static constexpr SDL_Scancode SHOOT_FORWARD = SDL_SCANCODE_W;
    static constexpr SDL_Scancode ACCELERATE = SDL_SCANCODE_KP_8;
    static constexpr SDL_Scancode DECELERATE = SDL_SCANCODE_KP_5;
    static constexpr SDL_Scancode ROTATE_LEFT = SDL_SCANCODE_KP_7;
    static constexpr SDL_Scancode ROTATE_RIGHT = SDL_SCANCODE_KP_9;

    explicit PilotHands(int p_changesPerSecond);

    // The keyboard the keys are pressed on (the GUI harness in a flight), set
    // before the first change; without one the hands only keep their count
    // and memory.
    void Attach(KeySink* p_keys);

    // The keys
    bool IsDown(SDL_Scancode p_key) const;
    // Changes the hands can still make in the second up to p_time.
    int ChangesLeft(double p_time);
    // Brings the key to the state wanted, if the hands have a change left
    // at p_time; true when a change was made.
    bool Want(SDL_Scancode p_key, bool p_down, double p_time);
    // Off every key at once: the flight is over, and nothing counts.
    void LetGo();

    // What the hands did
    // Seconds the key was held between p_from and p_to.
    double HeldBetween(SDL_Scancode p_key, double p_from, double p_to) const;

private:
    struct Change
    {
        double time;
        SDL_Scancode key;
        bool down;
    };

    int Index(SDL_Scancode p_key) const;

    KeySink* m_pKeys = nullptr;
    int m_changesPerSecond;
    bool m_down[5] = {};
    std::deque<Change> m_changes;
};
