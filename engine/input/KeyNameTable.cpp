/*
 * Builds the lookup tables behind KeyNameTable at compile time: a sparse list of code and name
 * pairs is spread into a dense array indexed by key code, with every unlisted code given the empty
 * name. Action and mouse button names are fixed arrays read through NameAt, which answers the
 * empty text for any index outside its array, so each getter returns a non-null string.
 * KeyConfig's ParseKeyName compares upper-cased config values against exactly these strings, so
 * renaming an entry changes what the file must say.
 */
#include "engine/input/KeyNameTable.h"

#include <array>
#include <cstddef>

namespace
{
// One entry of the sparse key list.
struct NamedKey
{
    // Index into the dense array, so it must be below NUM_KEY_NAMES; when two entries share a
    // code, the later one wins.
    int m_code;
    const char* m_name;
};

// The keys that have a name; every other code of the table is unnamed.
constexpr NamedKey NAMED_KEYS[] = {
    {1, "ESCAPE"},
    {2, "1"},
    {3, "2"},
    {4, "3"},
    {5, "4"},
    {6, "5"},
    {7, "6"},
    {8, "7"},
    {9, "8"},
    {10, "9"},
    {11, "0"},
    {12, "MINUS"},
    {13, "EQUALS"},
    {14, "BACKSPACE"},
    {15, "TAB"},
    {16, "Q"},
    {17, "W"},
    {18, "E"},
    {19, "R"},
    {20, "T"},
    {21, "Y"},
    {22, "U"},
    {23, "I"},
    {24, "O"},
    {25, "P"},
    {26, "LBRACKET"},
    {27, "RBRACKET"},
    {28, "ENTER"},
    {29, "LCTRL"},
    {30, "A"},
    {31, "S"},
    {32, "D"},
    {33, "F"},
    {34, "G"},
    {35, "H"},
    {36, "J"},
    {37, "K"},
    {38, "L"},
    {39, "SEMICOLON"},
    {40, "APOSTROPHE"},
    {41, "TILDE"},
    {42, "LSHIFT"},
    {43, "BACKSLASH"},
    {44, "Z"},
    {45, "X"},
    {46, "C"},
    {47, "V"},
    {48, "B"},
    {49, "N"},
    {50, "M"},
    {51, "COMMA"},
    {52, "PERIOD"},
    {53, "SLASH"},
    {54, "RSHIFT"},
    {55, "MULTIPLY"},
    {56, "LALT"},
    {57, "SPACE"},
    {58, "CAPSLOCK"},
    {59, "F1"},
    {60, "F2"},
    {61, "F3"},
    {62, "F4"},
    {63, "F5"},
    {64, "F6"},
    {65, "F7"},
    {66, "F8"},
    {67, "F9"},
    {68, "F10"},
    {69, "NUMLOCK"},
    {70, "SCROLL"},
    {71, "NUMPAD7"},
    {72, "NUMPAD8"},
    {73, "NUMPAD9"},
    {74, "SUBTRACT"},
    {75, "NUMPAD4"},
    {76, "NUMPAD5"},
    {77, "NUMPAD6"},
    {78, "ADD"},
    {79, "NUMPAD1"},
    {80, "NUMPAD2"},
    {81, "NUMPAD3"},
    {82, "NUMPAD0"},
    {83, "DECIMAL"},
    {86, "OEM_102"},
    {87, "F11"},
    {88, "F12"},
    {100, "F13"},
    {101, "F14"},
    {102, "F15"},
    {112, "KANA"},
    {115, "ABNT_C1"},
    {121, "CONVERT"},
    {123, "NOCONVERT"},
    {125, "YEN"},
    {126, "ABNT_C2"},
    {141, "NUMPADEQUALS"},
    {144, "PREVTRACK"},
    {145, "AT"},
    {146, "COLON"},
    {147, "UNDERLINE"},
    {148, "KANJI"},
    {149, "STOP"},
    {150, "AX"},
    {151, "UNLABELED"},
    {153, "NEXTTRACK"},
    {156, "NUMPADENTER"},
    {157, "RCTRL"},
    {160, "MUTE"},
    {161, "CALCULATOR"},
    {162, "PLAYPAUSE"},
    {164, "MEDIASTOP"},
    {174, "VOLUMEDOWN"},
    {176, "VOLUMEUP"},
    {178, "WEBHOME"},
    {179, "NUMPADCOMMA"},
    {181, "DIVIDE"},
    {183, "PRINTSCREEN"},
    {184, "RALT"},
    {197, "PAUSE"},
    {199, "HOME"},
    {200, "UP"},
    {201, "PAGEUP"},
    {203, "LEFT"},
    {205, "RIGHT"},
    {207, "END"},
    {208, "DOWN"},
    {209, "PAGEDOWN"},
    {210, "INSERT"},
    {211, "DELETE"},
    {219, "LWIN"},
    {220, "RWIN"},
    {221, "APPS"},
    {222, "POWER"},
    {223, "SLEEP"},
    {227, "WAKE"},
    {229, "WEBSEARCH"},
    {230, "WEBFAVORITES"},
    {231, "WEBREFRESH"},
    {232, "WEBSTOP"},
    {233, "WEBFORWARD"},
    {234, "WEBBACK"},
    {235, "MYCOMPUTER"},
    {236, "MAIL"},
    {237, "MEDIASELECT"},
};

constexpr std::array<const char*, KeyNameTable::NUM_KEY_NAMES> BuildKeyNames()
{
    // Value-initialising leaves null pointers, so the loop below replaces them with the empty
    // text, keeping GetKeyName's never-null promise.
    std::array<const char*, KeyNameTable::NUM_KEY_NAMES> names{};
    for (const char*& name : names)
        name = "";
    // Only listed codes are overwritten, so code 0 and every gap keep the empty name.
    for (const NamedKey& key : NAMED_KEYS)
        names[static_cast<std::size_t>(key.m_code)] = key.m_name;
    return names;
}

// Evaluated once at compile time; nothing runs at start-up to fill it.
constexpr std::array<const char*, KeyNameTable::NUM_KEY_NAMES> KEY_NAMES = BuildKeyNames();

// The order is the action numbering, the same as InputSystem's Action list, since bindings are
// read and stored by action number.
constexpr const char* ACTION_NAMES[KeyNameTable::NUM_ACTIONS] = {
    "SHOOT_FORWARD", "SHOOT_LEFT", "SHOOT_RIGHT", "SHOOT_BACK",   "STRAFE_LEFT", "STRAFE_RIGHT",
    "ACCELERATE",    "DECELERATE", "ROTATE_LEFT", "ROTATE_RIGHT", "INTERACT",    "MENU",
};

// The index is the mouse button code that ParseKeyName binds, so "MOUSE3" is button 2.
constexpr const char* MOUSE_BUTTON_NAMES[KeyNameTable::NUM_MOUSE_BUTTON_NAMES] = {
    "LEFT_MOUSE",
    "RIGHT_MOUSE",
    "MOUSE3",
    "MOUSE4",
};

// N comes from the array type, so the bound always matches the array; the sign is checked before
// the cast to size_t, which would otherwise turn a negative index into a huge one.
template <std::size_t N>
const char* NameAt(const char* const (&p_names)[N], int p_index)
{
    return p_index >= 0 && static_cast<std::size_t>(p_index) < N ? p_names[p_index] : "";
}
}

// Stateless and constant; its getters read only the tables above.
const KeyNameTable g_keyNames{};

const char* KeyNameTable::GetActionName(int p_action) const
{
    return NameAt(ACTION_NAMES, p_action);
}

const char* KeyNameTable::GetKeyName(int p_code) const
{
    // KEY_NAMES is a std::array rather than a built-in array, so it gets its own bounds check
    // instead of NameAt.
    return p_code >= 0 && p_code < NUM_KEY_NAMES ? KEY_NAMES[static_cast<std::size_t>(p_code)] : "";
}

const char* KeyNameTable::GetMouseButtonName(int p_button) const
{
    return NameAt(MOUSE_BUTTON_NAMES, p_button);
}

// The wheel names are in no table; ParseKeyName tests them separately, after the mouse button
// names.
const char* KeyNameTable::GetWheelUpName() const
{
    return "MWHEEL_UP";
}

const char* KeyNameTable::GetWheelDownName() const
{
    return "MWHEEL_DOWN";
}
