#pragma once

#include <filesystem>
#include <string>

#include "GameProcess.h"
#include "support/TempFolder.h"

// A player's hand on the real game in a copy of the generated data folder,
// driven at the X server: it waits for what the screen shows and clicks where
// a player would, and it can take a new pilot from the logos into the first
// mission. The front end's smoke tests and the memory benchmark (which reads
// the game's resident memory in mission play) share it.
class FrontEndHand
{
public:
    // The usual bound of a wait, doubled: the sanitizer build draws a frame,
    // and loads a mission, many times slower.
    static constexpr int BOUND = 2 * GameProcess::POLLS;
    // One mouse count moves the game's cursor this far.
    static constexpr int CURSOR_SCALE = 2;

    struct Size
    {
        int m_width = 0;
        int m_height = 0;
    };

    // Copies the generated data into a fresh folder the game starts in.
    FrontEndHand();

    // The way in
    // Starts the game, skips the logos, makes a new pilot named p_pilot in
    // the single-player menu and starts the briefing's mission; empty once
    // the mission's screen shows, else what did not happen.
    std::string FlyFirstMission(const char* p_pilot);
    // Where the first mission's screen shows the status panel's plain steel.
    bool WaitForStatusPanel();

    // Waiting for the screen
    // Polls until the screen at a logical point shows the colour of a
    // bitmap's pixel (textures are filtered: a little either way counts).
    bool WaitForPixel(int p_x, int p_y, const char* p_bitmap, int p_bx, int p_by, int p_polls = BOUND);
    bool WaitForFile(const std::filesystem::path& p_file, int p_polls);
    bool WaitForEnd(int p_polls);
    // The ribbon of the menus shows down the left edge.
    bool WaitForMenus();

    // Clicking
    // Clicks a point until p_done holds: a busy machine may let a click slip
    // between two frames, or the button it aims at may still bounce. Each try
    // starts the cursor from the corner again; the tries together wait the
    // bound.
    template <typename Done>
    bool ClickUntil(int p_x, int p_y, Done p_done)
    {
        constexpr int TRIES = 10;
        for (int attempt = 0; attempt < TRIES; ++attempt)
        {
            HomeCursor();
            ClickAt(p_x, p_y);
            if (p_done(BOUND / TRIES))
                return true;
        }
        return false;
    }
    // ... until the screen shows a bitmap's pixel at another point.
    bool ClickUntil(int p_x, int p_y, int p_wantX, int p_wantY, const char* p_bitmap, int p_bx, int p_by);
    // The cursor from wherever it is to the top-left corner, then to a point.
    void HomeCursor();
    void ClickAt(int p_x, int p_y);

    // The data
    Size SizeOf(const char* p_bitmap) const;

protected:
    TempFolder m_folder;
    GameProcess m_game;
    int m_x = 0;
    int m_y = 0;
};
