#include "FrontEndHand.h"

#include <X11/keysym.h>

#include <cstdlib>

#include <unistd.h>

#include "engine/shell/Application.h"
#include "engine/widgets/pregamemenu.h"
#include "frontend/MainMenu.h"
#include "platform/Bitmap.h"

namespace
{
// Where the briefing puts its "Start Mission" button, top left.
constexpr int START_MISSION_X = 850;
constexpr int START_MISSION_Y = 680;
// The radar and the status panel stand in the top corners of the mission's
// screen; these points show their plain steel, clear of captions and bars.
constexpr int RADAR_STEEL_X = 130;
constexpr int RADAR_STEEL_Y = 12;
constexpr int STATUS_STEEL_X = 8;
constexpr int STATUS_STEEL_Y = 30;
// The HUD stands the status panel this far into the radar's width from the
// right edge.
constexpr int STATUS_OVERLAP = 96;
}

FrontEndHand::FrontEndHand()
{
    std::filesystem::copy(ZEP_DATA_DIR, m_folder.Path(), std::filesystem::copy_options::recursive);
    m_game.SetFolder(m_folder.Path().string());
}

std::string FrontEndHand::FlyFirstMission(const char* p_pilot)
{
    if (!m_game.Start(true) || !m_game.WaitForWindow(BOUND) || !m_game.Focus())
        return "no window: " + m_game.Stderr();

    // A key skips the logos.
    m_game.Key(XK_space);
    if (!WaitForMenus())
        return "no main menu: " + m_game.Stderr();

    // "Single", the first button of the column, once it has dropped in,
    // opens the single-player menu with its Execute button bottom right.
    const Size button = SizeOf("Art/button_up.bmp");
    if (button.m_width <= 20)
        return "no button bitmap";
    const int singleY = PreGameMenu::BUTTON_TOP + MainMenu::BUTTON_SINGLE * PreGameMenu::BUTTON_SPACING;
    if (!WaitForPixel(PreGameMenu::BUTTON_X + 10, singleY + 16, "Art/button_up.bmp", 10, 16))
        return "no \"Single\" button";
    const int executeX = Application::SCREEN_WIDTH - button.m_width - 6 + 10;
    const int executeY = Application::SCREEN_HEIGHT - button.m_height - 6 + 16;
    if (!ClickUntil(PreGameMenu::BUTTON_X + 20, singleY + 10, executeX, executeY, "Art/button_up.bmp", 10, 16))
        return "no single-player menu: " + m_game.Stderr();
    HomeCursor();

    // The name box holds the last portrait's name: clear it, type another.
    for (int i = 0; i < 30; ++i)
        m_game.Key(XK_BackSpace);
    m_game.Type(p_pilot);
    const std::filesystem::path save = m_folder.Path() / "Saves" / (std::string(p_pilot) + "0.sav");
    // A second click, should the first have been slow to show, meets the
    // briefing, where nothing stands at that point.
    if (!ClickUntil(executeX, executeY, [&](int p_polls) { return WaitForFile(save, p_polls); }))
    {
        std::string files;
        for (const auto& entry : std::filesystem::directory_iterator(m_folder.Path() / "Saves"))
            files += entry.path().filename().string() + " ";
        return "no pilot saved; the saves: " + files;
    }

    // The briefing shows its "Start Mission"; the mission's screen shows the
    // radar top left.
    if (!WaitForPixel(START_MISSION_X + 10, START_MISSION_Y + 16, "Art/button_up.bmp", 10, 16))
        return "no briefing: " + m_game.Stderr();
    if (!ClickUntil(START_MISSION_X + 20, START_MISSION_Y + 10, RADAR_STEEL_X, RADAR_STEEL_Y, "Art/hudradar.bmp",
                    RADAR_STEEL_X, RADAR_STEEL_Y))
        return "no mission: " + m_game.Stderr();
    return "";
}

bool FrontEndHand::WaitForStatusPanel()
{
    const Size radar = SizeOf("Art/hudradar.bmp");
    const int statusX = Application::SCREEN_WIDTH - radar.m_width + STATUS_OVERLAP;
    return WaitForPixel(statusX + STATUS_STEEL_X, STATUS_STEEL_Y, "Art/hudstats.bmp", STATUS_STEEL_X, STATUS_STEEL_Y);
}

bool FrontEndHand::WaitForPixel(int p_x, int p_y, const char* p_bitmap, int p_bx, int p_by, int p_polls)
{
    uint8_t want[3];
    if (!GameProcess::BitmapPixel((m_folder.Path() / p_bitmap).string(), p_bx, p_by, want))
        return false;
    for (int poll = 0; poll < p_polls; ++poll)
    {
        uint8_t got[3] = {0, 0, 0};
        if (m_game.ReadScreenPixel(p_x, p_y, got) && std::abs(got[0] - want[0]) <= 8 &&
            std::abs(got[1] - want[1]) <= 8 && std::abs(got[2] - want[2]) <= 8)
            return true;
        if (m_game.HasEnded())
            return false;
        usleep(GameProcess::POLL_MILLISECONDS * 1000);
    }
    return false;
}

bool FrontEndHand::WaitForFile(const std::filesystem::path& p_file, int p_polls)
{
    for (int poll = 0; poll < p_polls && !std::filesystem::exists(p_file); ++poll)
        usleep(GameProcess::POLL_MILLISECONDS * 1000);
    return std::filesystem::exists(p_file);
}

bool FrontEndHand::WaitForEnd(int p_polls)
{
    for (int poll = 0; poll < p_polls && !m_game.HasEnded(); ++poll)
        usleep(GameProcess::POLL_MILLISECONDS * 1000);
    return m_game.HasEnded();
}

bool FrontEndHand::WaitForMenus()
{
    return WaitForPixel(150, 700, "Art/ribbon.bmp", 150, 30);
}

bool FrontEndHand::ClickUntil(int p_x, int p_y, int p_wantX, int p_wantY, const char* p_bitmap, int p_bx, int p_by)
{
    return ClickUntil(p_x, p_y,
                      [&](int p_polls) { return WaitForPixel(p_wantX, p_wantY, p_bitmap, p_bx, p_by, p_polls); });
}

void FrontEndHand::HomeCursor()
{
    m_game.MoveBy(-2000, -2000);
    m_x = 0;
    m_y = 0;
}

void FrontEndHand::ClickAt(int p_x, int p_y)
{
    m_game.MoveBy((p_x - m_x) / CURSOR_SCALE, (p_y - m_y) / CURSOR_SCALE);
    m_x += (p_x - m_x) / CURSOR_SCALE * CURSOR_SCALE;
    m_y += (p_y - m_y) / CURSOR_SCALE * CURSOR_SCALE;
    m_game.LeftButton(true);
    m_game.LeftButton(false);
}

FrontEndHand::Size FrontEndHand::SizeOf(const char* p_bitmap) const
{
    Bitmap bitmap;
    if (!bitmap.Load((m_folder.Path() / p_bitmap).string().c_str()))
        return {};
    return {bitmap.GetWidth(), bitmap.GetHeight()};
}
