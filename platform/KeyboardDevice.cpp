#include "platform/KeyboardDevice.h"

#include <SDL.h>
#include <SDL_syswm.h>

#include <array>

#include "platform/InputEvents.h"

namespace
{
struct KeyPair
{
    SDL_Scancode m_scancode;
    int m_code;
};

// Scan codes name physical key positions, as the game's key codes do, so the
// keypad reads as the keypad with Num Lock on or off. Where a key exists under
// two scan codes both are listed. Three codes of old Japanese keyboards
// (UNDERLINE, AX, UNLABELED) and WAKE have no scan code here and are never down.
constexpr KeyPair KEY_PAIRS[] = {
    {SDL_SCANCODE_ESCAPE, 1},
    {SDL_SCANCODE_1, 2},
    {SDL_SCANCODE_2, 3},
    {SDL_SCANCODE_3, 4},
    {SDL_SCANCODE_4, 5},
    {SDL_SCANCODE_5, 6},
    {SDL_SCANCODE_6, 7},
    {SDL_SCANCODE_7, 8},
    {SDL_SCANCODE_8, 9},
    {SDL_SCANCODE_9, 10},
    {SDL_SCANCODE_0, 11},
    {SDL_SCANCODE_MINUS, 12},
    {SDL_SCANCODE_EQUALS, 13},
    {SDL_SCANCODE_BACKSPACE, 14},
    {SDL_SCANCODE_TAB, 15},
    {SDL_SCANCODE_Q, 16},
    {SDL_SCANCODE_W, 17},
    {SDL_SCANCODE_E, 18},
    {SDL_SCANCODE_R, 19},
    {SDL_SCANCODE_T, 20},
    {SDL_SCANCODE_Y, 21},
    {SDL_SCANCODE_U, 22},
    {SDL_SCANCODE_I, 23},
    {SDL_SCANCODE_O, 24},
    {SDL_SCANCODE_P, 25},
    {SDL_SCANCODE_LEFTBRACKET, 26},
    {SDL_SCANCODE_RIGHTBRACKET, 27},
    {SDL_SCANCODE_RETURN, 28},
    {SDL_SCANCODE_RETURN2, 28},
    {SDL_SCANCODE_LCTRL, 29},
    {SDL_SCANCODE_A, 30},
    {SDL_SCANCODE_S, 31},
    {SDL_SCANCODE_D, 32},
    {SDL_SCANCODE_F, 33},
    {SDL_SCANCODE_G, 34},
    {SDL_SCANCODE_H, 35},
    {SDL_SCANCODE_J, 36},
    {SDL_SCANCODE_K, 37},
    {SDL_SCANCODE_L, 38},
    {SDL_SCANCODE_SEMICOLON, 39},
    {SDL_SCANCODE_APOSTROPHE, 40},
    {SDL_SCANCODE_GRAVE, 41},
    {SDL_SCANCODE_LSHIFT, 42},
    {SDL_SCANCODE_BACKSLASH, 43},
    {SDL_SCANCODE_NONUSHASH, 43},
    {SDL_SCANCODE_Z, 44},
    {SDL_SCANCODE_X, 45},
    {SDL_SCANCODE_C, 46},
    {SDL_SCANCODE_V, 47},
    {SDL_SCANCODE_B, 48},
    {SDL_SCANCODE_N, 49},
    {SDL_SCANCODE_M, 50},
    {SDL_SCANCODE_COMMA, 51},
    {SDL_SCANCODE_PERIOD, 52},
    {SDL_SCANCODE_SLASH, 53},
    {SDL_SCANCODE_RSHIFT, 54},
    {SDL_SCANCODE_KP_MULTIPLY, 55},
    {SDL_SCANCODE_LALT, 56},
    {SDL_SCANCODE_SPACE, 57},
    {SDL_SCANCODE_CAPSLOCK, 58},
    {SDL_SCANCODE_F1, 59},
    {SDL_SCANCODE_F2, 60},
    {SDL_SCANCODE_F3, 61},
    {SDL_SCANCODE_F4, 62},
    {SDL_SCANCODE_F5, 63},
    {SDL_SCANCODE_F6, 64},
    {SDL_SCANCODE_F7, 65},
    {SDL_SCANCODE_F8, 66},
    {SDL_SCANCODE_F9, 67},
    {SDL_SCANCODE_F10, 68},
    {SDL_SCANCODE_NUMLOCKCLEAR, 69},
    {SDL_SCANCODE_SCROLLLOCK, 70},
    {SDL_SCANCODE_KP_7, 71},
    {SDL_SCANCODE_KP_8, 72},
    {SDL_SCANCODE_KP_9, 73},
    {SDL_SCANCODE_KP_MINUS, 74},
    {SDL_SCANCODE_KP_4, 75},
    {SDL_SCANCODE_KP_5, 76},
    {SDL_SCANCODE_KP_6, 77},
    {SDL_SCANCODE_KP_PLUS, 78},
    {SDL_SCANCODE_KP_1, 79},
    {SDL_SCANCODE_KP_2, 80},
    {SDL_SCANCODE_KP_3, 81},
    {SDL_SCANCODE_KP_0, 82},
    {SDL_SCANCODE_KP_PERIOD, 83},
    {SDL_SCANCODE_NONUSBACKSLASH, 86},
    {SDL_SCANCODE_F11, 87},
    {SDL_SCANCODE_F12, 88},
    {SDL_SCANCODE_F13, 100},
    {SDL_SCANCODE_F14, 101},
    {SDL_SCANCODE_F15, 102},
    {SDL_SCANCODE_INTERNATIONAL2, 112}, // Katakana/Hiragana
    {SDL_SCANCODE_LANG1, 112},          // Hangul, the same key on Korean boards
    {SDL_SCANCODE_LANG3, 112},
    {SDL_SCANCODE_LANG4, 112},
    {SDL_SCANCODE_INTERNATIONAL1, 115}, // Ro, and /? on Brazilian boards
    {SDL_SCANCODE_INTERNATIONAL4, 121}, // Henkan
    {SDL_SCANCODE_INTERNATIONAL5, 123}, // Muhenkan
    {SDL_SCANCODE_INTERNATIONAL3, 125}, // Yen
    {SDL_SCANCODE_KP_COMMA, 126},       // the Brazilian keypad's separator
    {SDL_SCANCODE_KP_EQUALS, 141},
    {SDL_SCANCODE_KP_EQUALSAS400, 141},
    {SDL_SCANCODE_AUDIOPREV, 144},
    {SDL_SCANCODE_KP_AT, 145},
    {SDL_SCANCODE_KP_COLON, 146},
    {SDL_SCANCODE_LANG2, 148}, // Hanja
    {SDL_SCANCODE_STOP, 149},
    {SDL_SCANCODE_AUDIONEXT, 153},
    {SDL_SCANCODE_KP_ENTER, 156},
    {SDL_SCANCODE_RCTRL, 157},
    {SDL_SCANCODE_MUTE, 160},
    {SDL_SCANCODE_AUDIOMUTE, 160},
    {SDL_SCANCODE_CALCULATOR, 161},
    {SDL_SCANCODE_AUDIOPLAY, 162},
    {SDL_SCANCODE_AUDIOSTOP, 164},
    {SDL_SCANCODE_VOLUMEDOWN, 174},
    {SDL_SCANCODE_VOLUMEUP, 176},
    {SDL_SCANCODE_AC_HOME, 178},
    {SDL_SCANCODE_INTERNATIONAL6, 179}, // keypad comma of Japanese boards
    {SDL_SCANCODE_KP_DIVIDE, 181},
    {SDL_SCANCODE_PRINTSCREEN, 183},
    {SDL_SCANCODE_SYSREQ, 183},
    {SDL_SCANCODE_RALT, 184},
    {SDL_SCANCODE_PAUSE, 197},
    {SDL_SCANCODE_HOME, 199},
    {SDL_SCANCODE_UP, 200},
    {SDL_SCANCODE_PAGEUP, 201},
    {SDL_SCANCODE_LEFT, 203},
    {SDL_SCANCODE_RIGHT, 205},
    {SDL_SCANCODE_END, 207},
    {SDL_SCANCODE_DOWN, 208},
    {SDL_SCANCODE_PAGEDOWN, 209},
    {SDL_SCANCODE_INSERT, 210},
    {SDL_SCANCODE_DELETE, 211},
    {SDL_SCANCODE_LGUI, 219},
    {SDL_SCANCODE_RGUI, 220},
    {SDL_SCANCODE_APPLICATION, 221},
    {SDL_SCANCODE_MENU, 221},
    {SDL_SCANCODE_POWER, 222},
    {SDL_SCANCODE_SLEEP, 223},
    {SDL_SCANCODE_AC_SEARCH, 229},
    {SDL_SCANCODE_AC_BOOKMARKS, 230},
    {SDL_SCANCODE_AC_REFRESH, 231},
    {SDL_SCANCODE_AC_STOP, 232},
    {SDL_SCANCODE_AC_FORWARD, 233},
    {SDL_SCANCODE_AC_BACK, 234},
    {SDL_SCANCODE_COMPUTER, 235},
    {SDL_SCANCODE_MAIL, 236},
    {SDL_SCANCODE_MEDIASELECT, 237},
};

std::array<int, SDL_NUM_SCANCODES> BuildCodeTable()
{
    std::array<int, SDL_NUM_SCANCODES> table;
    table.fill(-1);
    for (const KeyPair& pair : KEY_PAIRS)
        table[pair.m_scancode] = pair.m_code;
    return table;
}
}

namespace
{
// The game's key codes of the shift keys.
constexpr int KEY_LSHIFT = 42;
constexpr int KEY_RSHIFT = 54;
// A read that never comes keeps no more presses than this.
constexpr size_t MAX_PRESSES = 256;
}

KeyboardDevice::KeyboardDevice()
    : m_open(false), m_heldTaken(false), m_keys(NUM_KEYS), m_leftShift(false), m_rightShift(false)
{
}

KeyboardDevice::~KeyboardDevice()
{
    Close();
}

bool KeyboardDevice::Open(const InputEvents* p_events)
{
    m_heldTaken = false;
    m_open = InputEvents::IsUsable(p_events);
    InputEvents::Route(this, m_open);
    return m_open;
}

void KeyboardDevice::Close()
{
    InputEvents::Route(this, false);
    m_open = false;
    m_keys.Clear();
    m_presses.clear();
    m_leftShift = false;
    m_rightShift = false;
}

bool KeyboardDevice::IsOpen() const
{
    return m_open;
}

bool KeyboardDevice::GetState(uint8_t* p_keys, std::vector<Press>* p_presses)
{
    if (!m_open || p_keys == nullptr)
        return false;
    InputEvents::Drain();
    if (!m_heldTaken)
    {
        TakeHeldKeys();
        m_heldTaken = true;
    }
    m_keys.Take(p_keys, KEY_DOWN);
    if (p_presses != nullptr)
        p_presses->swap(m_presses);
    m_presses.clear();
    return true;
}

void KeyboardDevice::TakeHeldKeys()
{
    // SDL learns only of key presses after its window has focus (on X it
    // takes in held modifiers, no other keys), so the window system is asked.
    SDL_Window* window = SDL_GetKeyboardFocus();
    if (window == nullptr)
        window = SDL_GL_GetCurrentWindow();
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (window == nullptr || SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
        return;
    char keys[32] = {};
    XQueryKeymap(info.info.x11.display, keys);
    for (int keycode = 0; keycode < 256; ++keycode)
    {
        if ((keys[keycode / 8] & (1 << (keycode % 8))) == 0)
            continue;
        const int code = CodeOfX11Keycode(keycode);
        if (code < 0)
            continue;
        m_keys.Press(code);
        m_leftShift = m_leftShift || code == KEY_LSHIFT;
        m_rightShift = m_rightShift || code == KEY_RSHIFT;
    }
}

int KeyboardDevice::CodeOfX11Keycode(int p_keycode)
{
    // X servers number keys as the kernel's input codes plus 8. The kernel's
    // codes of the main block are the PC scan codes the game's key codes are;
    // the extended keys have codes of their own.
    const int input = p_keycode - 8;
    if (input >= 1 && input <= 83)
        return input;
    static const struct
    {
        int input;
        int code;
    } EXTENDED[] = {
        {86, 86},   {87, 87},   {88, 88},   {96, 156},  {97, 157},  {98, 181},  {99, 183},  {100, 184},
        {102, 199}, {103, 200}, {104, 201}, {105, 203}, {106, 205}, {107, 207}, {108, 208}, {109, 209},
        {110, 210}, {111, 211}, {119, 197}, {125, 219}, {126, 220}, {127, 221},
    };
    for (const auto& key : EXTENDED)
    {
        if (key.input == input)
            return key.code;
    }
    return -1;
}

int KeyboardDevice::CodeOfScancode(int p_scancode)
{
    static const std::array<int, SDL_NUM_SCANCODES> s_codes = BuildCodeTable();
    if (p_scancode < 0 || p_scancode >= SDL_NUM_SCANCODES)
        return -1;
    return s_codes[static_cast<size_t>(p_scancode)];
}

void KeyboardDevice::OnEvent(const SDL_Event& p_event)
{
    // Auto-repeat is not a key of its own: a held key is simply down.
    if (p_event.key.repeat != 0)
        return;
    int code = CodeOfScancode(p_event.key.keysym.scancode);
    if (code < 0)
        return;
    const bool down = p_event.type == SDL_KEYDOWN;
    if (down)
    {
        m_keys.Press(code);
        if (m_presses.size() < MAX_PRESSES)
            m_presses.push_back(Press{code, m_leftShift || m_rightShift});
    }
    else
    {
        m_keys.Release(code);
    }
    if (code == KEY_LSHIFT)
        m_leftShift = down;
    else if (code == KEY_RSHIFT)
        m_rightShift = down;
}
