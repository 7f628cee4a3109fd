#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include "GameProcess.h"
#include "platform/Bitmap.h"

namespace
{
// A key held down on the test display's own keyboard, through the XTEST
// extension (loaded at run time: only its library is installed), as a player
// holding it would, with the keyboard's auto-repeat off.
class HeldKey
{
public:
    explicit HeldKey(KeySym p_key) : m_display(XOpenDisplay(nullptr)), m_library(dlopen("libXtst.so.6", RTLD_NOW))
    {
        if (m_display == nullptr || m_library == nullptr)
            return;
        // Without auto-repeat a held key sends nothing after its press.
        XAutoRepeatOff(m_display);
        m_fake = reinterpret_cast<FakeKey>(dlsym(m_library, "XTestFakeKeyEvent"));
        m_keycode = XKeysymToKeycode(m_display, p_key);
        m_held = m_fake != nullptr && m_keycode != 0 && Send(True);
    }
    ~HeldKey()
    {
        Release();
        if (m_display != nullptr)
        {
            XAutoRepeatOn(m_display);
            XCloseDisplay(m_display);
        }
        if (m_library != nullptr)
            dlclose(m_library);
    }
    HeldKey(const HeldKey&) = delete;
    HeldKey& operator=(const HeldKey&) = delete;

    bool IsHeld() const { return m_held; }
    void Release()
    {
        if (m_held)
            Send(False);
        m_held = false;
    }

private:
    using FakeKey = int (*)(Display*, unsigned int, Bool, unsigned long);

    bool Send(Bool p_down)
    {
        const bool sent = m_fake(m_display, m_keycode, p_down, 0) != 0;
        XSync(m_display, False);
        return sent;
    }

    Display* m_display;
    void* m_library;
    FakeKey m_fake = nullptr;
    unsigned int m_keycode = 0;
    bool m_held = false;
};

// Whether the screen at (p_x, p_y) shows p_want (textures are filtered: a
// little either way counts).
bool ScreenShows(GameProcess& p_game, int p_x, int p_y, const uint8_t p_want[3])
{
    uint8_t got[3] = {0, 0, 0};
    return p_game.ReadScreenPixel(p_x, p_y, got) && std::abs(got[0] - p_want[0]) <= 8 &&
           std::abs(got[1] - p_want[1]) <= 8 && std::abs(got[2] - p_want[2]) <= 8;
}

// The ribbon of the menus, down the left edge of the screen.
constexpr int RIBBON_X = 150;
constexpr int RIBBON_Y = 700;
constexpr int RIBBON_BITMAP_X = 150;
constexpr int RIBBON_BITMAP_Y = 30;
}

// The game opens with the logo slides, fading in from black; a key skips
// them to the main menu, where a close request ends the game with exit code 0.
TEST(SlideShowSmokeTest, TheGameShowsItsLogosAndAKeySkipsThem)
{
    uint8_t ribbon[3];
    ASSERT_TRUE(GameProcess::BitmapPixel(std::string(ZEP_DATA_DIR) + "/Art/ribbon.bmp", RIBBON_BITMAP_X,
                                         RIBBON_BITMAP_Y, ribbon));
    GameProcess game;
    ASSERT_TRUE(game.Start(true));
    ASSERT_TRUE(game.WaitForWindow(GameProcess::POLLS)) << game.Stderr();

    bool shown = false;
    for (int poll = 0; poll < GameProcess::POLLS && !shown; ++poll)
    {
        shown = game.ScreenShowsSomething();
        if (!shown)
            usleep(GameProcess::POLL_MILLISECONDS * 1000);
    }
    EXPECT_TRUE(shown) << "the logo never appeared";

    ASSERT_TRUE(game.PressKey(XK_space));
    bool menus = false;
    for (int poll = 0; poll < GameProcess::POLLS && !menus && !game.HasEnded(); ++poll)
    {
        menus = ScreenShows(game, RIBBON_X, RIBBON_Y, ribbon);
        usleep(GameProcess::POLL_MILLISECONDS * 1000);
    }
    EXPECT_TRUE(menus) << "the menus never came";
    game.RequestClose();
    int code = game.WaitForExit(GameProcess::POLLS);
    std::string errors = game.Stderr();
    EXPECT_EQ(code, 0) << errors;
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Error Initializing Sound"), std::string::npos) << errors;
}

// A key held since before the game started sends no key event; the keyboard
// still reads it as down at the first poll, so the logos are skipped before
// they ever show: the menus come and the logo's colours never do.
TEST(SlideShowSmokeTest, AKeyHeldFromStartUpSkipsTheLogosAtOnce)
{
    uint8_t ribbon[3];
    ASSERT_TRUE(GameProcess::BitmapPixel(std::string(ZEP_DATA_DIR) + "/Art/ribbon.bmp", RIBBON_BITMAP_X,
                                         RIBBON_BITMAP_Y, ribbon));
    // A bright point of the first logo where the menus draw nothing.
    uint8_t logo[3];
    int logoX = -1;
    for (int x = 1000; x > 600 && logoX < 0; x -= 7)
    {
        if (GameProcess::BitmapPixel(std::string(ZEP_DATA_DIR) + "/Art/menu/oakhurst_logo.bmp", x, 740, logo) &&
            logo[0] + logo[1] + logo[2] > 120)
            logoX = x;
    }
    ASSERT_GE(logoX, 0) << "no bright point low on the logo";

    HeldKey space(XK_space);
    ASSERT_TRUE(space.IsHeld());
    GameProcess game;
    ASSERT_TRUE(game.Start(true));
    bool logoSeen = false;
    bool menus = false;
    for (int poll = 0; poll < GameProcess::POLLS && !menus && !game.HasEnded(); ++poll)
    {
        logoSeen = logoSeen || ScreenShows(game, logoX, 740, logo);
        menus = ScreenShows(game, RIBBON_X, RIBBON_Y, ribbon);
        usleep(GameProcess::POLL_MILLISECONDS * 1000);
    }
    space.Release();
    EXPECT_TRUE(menus) << "the menus never came";
    EXPECT_FALSE(logoSeen) << "the logos showed with the key held";
    game.RequestClose();
    const int code = game.WaitForExit(GameProcess::POLLS);
    const std::string errors = game.Stderr();
    EXPECT_EQ(code, 0) << errors;
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
}
