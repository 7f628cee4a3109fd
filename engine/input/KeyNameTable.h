#pragma once

// The vocabulary of the key bindings: the action names (the keys of
// "./config.ini"), the names of the keyboard keys by key code, the mouse
// button names and the two wheel names. Read-only; the one instance is
// g_keyNames. Every lookup outside a list answers the empty text.
class KeyNameTable
{
public:
    static constexpr int NUM_ACTIONS = 12;
    static constexpr int NUM_KEY_NAMES = 238;
    static constexpr int NUM_MOUSE_BUTTON_NAMES = 4;

    // Counts
    int GetNumKeyNames() const { return NUM_KEY_NAMES; }

    // Names (never null)
    // "SHOOT_FORWARD" to "MENU" by action number.
    const char* GetActionName(int p_action) const;
    // By key code; codes without a key have the empty name, code 0 among them.
    const char* GetKeyName(int p_code) const;
    // "LEFT_MOUSE", "RIGHT_MOUSE", "MOUSE3", "MOUSE4".
    const char* GetMouseButtonName(int p_button) const;
    const char* GetWheelUpName() const;
    const char* GetWheelDownName() const;
};

extern const KeyNameTable g_keyNames;
