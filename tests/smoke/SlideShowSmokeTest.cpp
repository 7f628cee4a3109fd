#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <unistd.h>

#include <X11/Xlib.h>
#include <X11/keysym.h>
#include <dlfcn.h>

#include "GameProcess.h"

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

// Points spread over the screen: the logo is full screen, so while it shows,
// some of them are not black.
bool ScreenShowsSomething(GameProcess& p_game)
{
    for (int y = 48; y < 768; y += 96)
    {
        for (int x = 64; x < 1024; x += 128)
        {
            uint8_t rgb[3] = {0, 0, 0};
            if (p_game.ReadScreenPixel(x, y, rgb) && rgb[0] + rgb[1] + rgb[2] > 30)
                return true;
        }
    }
    return false;
}
}

// The game opens with the logo slides, fading in from black; a key skips
// them, and with no menus to go to after them it ends with exit code 0.
TEST(SlideShowSmokeTest, TheGameShowsItsLogosAndAKeySkipsThem)
{
    GameProcess game;
    ASSERT_TRUE(game.Start(true));
    ASSERT_TRUE(game.WaitForWindow(GameProcess::POLLS)) << game.Stderr();

    bool shown = false;
    for (int poll = 0; poll < GameProcess::POLLS && !shown; ++poll)
    {
        shown = ScreenShowsSomething(game);
        if (!shown)
            usleep(GameProcess::POLL_MILLISECONDS * 1000);
    }
    EXPECT_TRUE(shown) << "the logo never appeared";

    ASSERT_TRUE(game.PressKey(XK_space));
    int code = game.WaitForExit(GameProcess::POLLS);
    std::string errors = game.Stderr();
    EXPECT_EQ(code, 0) << errors;
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
    EXPECT_EQ(errors.find("Error Initializing Sound"), std::string::npos) << errors;
}

// A key held since before the game started sends no key event; the keyboard
// still reads it as down at the first poll, so the logos are skipped before
// they ever fade in: the screen stays black until the game ends.
TEST(SlideShowSmokeTest, AKeyHeldFromStartUpSkipsTheLogosAtOnce)
{
    HeldKey space(XK_space);
    ASSERT_TRUE(space.IsHeld());
    GameProcess game;
    ASSERT_TRUE(game.Start(true));
    bool logoSeen = false;
    for (int poll = 0; poll < GameProcess::POLLS && !logoSeen && !game.HasEnded(); ++poll)
    {
        logoSeen = ScreenShowsSomething(game);
        usleep(GameProcess::POLL_MILLISECONDS * 1000);
    }
    EXPECT_FALSE(logoSeen) << "the logos showed with the key held";
    const int code = game.WaitForExit(GameProcess::POLLS);
    space.Release();
    const std::string errors = game.Stderr();
    EXPECT_EQ(code, 0) << errors;
    EXPECT_EQ(errors.find("ERROR"), std::string::npos) << errors;
}
