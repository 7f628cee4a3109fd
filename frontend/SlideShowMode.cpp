/*
 * Plays a timed show of full-screen pictures. Init picks the credits or the logo list by name,
 * loads its pictures and makes the overlay opaque black. Each Update advances the shared timer,
 * sets the overlay's alpha during a fade quarter, and moves to the next picture once its seconds
 * have passed. Draw paints the current picture and then the overlay over it. The show ends with
 * CODE_MENUS after the last picture or once HandleInput sees a key.
 */
#include "frontend/SlideShowMode.h"

#include "engine/shell/Application.h"
#include "engine/input/InputSystem.h"
#include "engine/draw/Picture.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string_view>

Image g_fadeOverlay;

namespace
{
constexpr const char* CREDITS_FILES[] = {
    "art\\credits\\credits1.bmp",
    "art\\credits\\credits2.bmp",
    "art\\credits\\credits3.bmp",
};
constexpr const char* LOGO_FILES[] = {
    "art\\menu\\oakhurst_logo.bmp",
    "art\\menu\\tallow_forge.bmp",
};
constexpr uint8_t OPAQUE = 255;

// Seconds since the current picture began; one for the whole program.
float s_timer = 0.0f;

// Turns a fraction of a fade quarter into an alpha, rounding down: 0.5 gives 127 and 1 gives 255.
uint8_t FadeAlpha(float p_fraction)
{
    // A clock that stepped backwards must not make the fraction leave 0..1.
    const float fraction = std::clamp(p_fraction, 0.0f, 1.0f);
    return static_cast<uint8_t>(std::trunc(fraction * 255.0f));
}
}

SlideShowMode::SlideShowMode()
    : m_pPictures(nullptr), m_numPictures(0), m_currentPicture(0), m_secondsPerPicture(LOGO_SECONDS), m_skipped(0)
{
    Initialize();
}

SlideShowMode::~SlideShowMode()
{
    Shutdown();
}

bool SlideShowMode::Init(const char* p_name)
{
    // Opaque from the start, so no show flashes its first picture unfaded.
    g_fadeOverlay.SetColor(0, 0, 0, OPAQUE);
    g_fadeOverlay.SetSize(Application::SCREEN_WIDTH, Application::SCREEN_HEIGHT);
    s_timer = 0.0f;
    if (p_name != nullptr && std::string_view(p_name) == CREDITS_NAME)
    {
        LoadPictures(CREDITS_FILES, std::size(CREDITS_FILES));
        m_secondsPerPicture = CREDITS_SECONDS;
    }
    else
    {
        LoadPictures(LOGO_FILES, std::size(LOGO_FILES));
        m_secondsPerPicture = LOGO_SECONDS;
    }
    return true;
}

bool SlideShowMode::Initialize()
{
    return true;
}

bool SlideShowMode::Shutdown()
{
    delete[] m_pPictures;
    m_pPictures = nullptr;
    m_numPictures = 0;
    return true;
}

// With LOGO_SECONDS 5 a quarter is 1.25 seconds. At 0.625 s the alpha is 255 - 127 = 128 while
// fading in, and from 1.25 to 3.75 s it keeps its last value. At 4.375 s it is 127 while fading
// out. Past 5 s the next picture begins.
int SlideShowMode::Update(float p_dt)
{
    const float seconds = static_cast<float>(m_secondsPerPicture);
    const float quarter = seconds / 4.0f;
    s_timer += p_dt;
    if (s_timer > seconds)
    {
        // The overlay keeps its (nearly black) alpha for this frame, so the
        // next picture starts from black.
        ++m_currentPicture;
        s_timer = 0.0f;
    }
    else if (s_timer < quarter)
    {
        g_fadeOverlay.SetAlpha(OPAQUE - FadeAlpha(s_timer / quarter));
    }
    else if (s_timer > seconds - quarter)
    {
        g_fadeOverlay.SetAlpha(FadeAlpha((s_timer - (seconds - quarter)) / quarter));
    }
    return (m_currentPicture >= m_numPictures || m_skipped) ? CODE_MENUS : CODE_STAY;
}

bool SlideShowMode::Draw()
{
    // After the last picture only the overlay is drawn.
    if (m_currentPicture < m_numPictures)
        m_pPictures[m_currentPicture].Draw();
    g_fadeOverlay.DrawAt(0, 0, 0, true);
    return true;
}

// m_skipped is never cleared, so one key press ends the show at the next Update.
bool SlideShowMode::HandleInput(InputSystem* p_input)
{
    if (p_input != nullptr && p_input->IsAnyKeyDown())
        m_skipped = 1;
    return m_skipped != 0;
}

int SlideShowMode::GetNumPictures() const
{
    return m_numPictures;
}

int SlideShowMode::GetCurrentPicture() const
{
    return m_currentPicture;
}

int SlideShowMode::GetSecondsPerPicture() const
{
    return m_secondsPerPicture;
}

bool SlideShowMode::IsSkipped() const
{
    return m_skipped != 0;
}

float SlideShowMode::GetTimer()
{
    return s_timer;
}

// The old pictures are freed first. The count is a uint8_t, as are the picture indices.
void SlideShowMode::LoadPictures(const char* const* p_files, uint8_t p_count)
{
    Shutdown();
    m_pPictures = new Picture[p_count];
    m_numPictures = p_count;
    m_currentPicture = 0;
    for (uint8_t i = 0; i < p_count; ++i)
        m_pPictures[i].LoadImage(p_files[i]);
}
