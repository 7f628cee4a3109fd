#pragma once
#include <cstdint>

#include "engine/draw/Image.h"
#include "engine/shell/Mode.h"

class Picture;

// The mode that shows a short series of full-screen pictures, each fading in
// from black and out to black, and then opens the menus. The game opens with
// the two logo pictures; the end of the campaign shows the three credits
// pictures. Any key skips the rest of the show.
//
// Every show shares one black overlay (its alpha is the fade) and one timer.
class SlideShowMode : public Mode
{
public:
    // The name that selects the credits; any other name, or none, the logos.
    static constexpr const char* CREDITS_NAME = "yay, we suck";
    static constexpr int LOGO_SECONDS = 5;
    static constexpr int CREDITS_SECONDS = 10;
    // Mode codes the show answers with.

    // Lifetime
    SlideShowMode();
    ~SlideShowMode() override;

    // Set-up: picks the show by name, loads its pictures and starts it black.
    bool Init(const char* p_name);

    // The frame
    bool Initialize() override;
    bool Shutdown() override;
    // 0 once every picture was shown or a key skipped the show, else 6.
    int Update(float p_dt) override;
    bool Draw() override;
    // Any key down marks the show skipped; answers whether it is.
    bool HandleInput(InputSystem* p_input) override;

    // State
    int GetNumPictures() const;
    int GetCurrentPicture() const;
    int GetSecondsPerPicture() const;
    bool IsSkipped() const;
    // Seconds since the current picture began (shared by every show).
    static float GetTimer();

private:
    void LoadPictures(const char* const* p_files, uint8_t p_count);

    Picture* m_pPictures;
    uint8_t m_numPictures;
    uint8_t m_currentPicture;
    int m_secondsPerPicture;
    uint8_t m_skipped;
};

// The black quad over the whole screen whose alpha fades the slides.
extern Image g_fadeOverlay;
