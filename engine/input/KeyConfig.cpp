#include "engine/input/KeyConfig.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>

#include "engine/input/KeyNameTable.h"
#include "formats/DataErrors.h"
#include "formats/IniFile.h"

namespace
{
// The longest value read from the file is one less.
constexpr unsigned VALUE_SIZE = 32;

constexpr const char* DEFAULT_KEY_NAMES[KeyNameTable::NUM_ACTIONS] = {
    "W", "A", "D", "S", "NUMPAD4", "NUMPAD6", "NUMPAD8", "NUMPAD5", "NUMPAD7", "NUMPAD9", "SPACE", "ESCAPE",
};

std::string UpperCase(const char* p_text)
{
    std::string upper(p_text != nullptr ? p_text : "");
    for (char& c : upper)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return upper;
}

// Reads p_text as p_prefix followed by a decimal number the way the binding
// names have always been read (blanks and a sign before the digits allowed,
// anything after them ignored), but a number beyond the int range is no match.
bool ReadNumbered(const std::string& p_text, const char* p_prefix, int* p_number)
{
    size_t prefixLength = std::strlen(p_prefix);
    if (p_text.compare(0, prefixLength, p_prefix) != 0)
        return false;
    const char* digits = p_text.c_str() + prefixLength;
    char* end = nullptr;
    errno = 0;
    long number = std::strtol(digits, &end, 10);
    if (end == digits || errno == ERANGE || number < INT_MIN || number > INT_MAX)
        return false;
    *p_number = static_cast<int>(number);
    return true;
}

Binding MakeBinding(uint8_t p_device, uint32_t p_code)
{
    Binding binding;
    binding.m_device = p_device;
    binding.m_code = p_code;
    return binding;
}

// "JOY" and "AXIS" names carry code + 1, read back as a signed number, so that
// every code a name can produce ("JOY0" gives the code below 0) prints as it was.
std::string NumberedName(const char* p_prefix, uint32_t p_code)
{
    return p_prefix + std::to_string(static_cast<int32_t>(p_code + 1u));
}
}

KeyConfig g_keyConfig;

KeyConfig::KeyConfig(const char* p_file)
{
    SetFile(p_file);
}

void KeyConfig::SetFile(const char* p_file)
{
    m_file = p_file != nullptr ? p_file : DEFAULT_FILE;
}

const std::string& KeyConfig::GetFile() const
{
    return m_file;
}

bool KeyConfig::Load(IniFile& p_file) const
{
    if (p_file.Load(m_file.c_str()))
        return true;
    DataErrors::Report(m_file, DataErrors::SystemReason(p_file.GetError()) + "; every key has its default");
    return false;
}

Binding KeyConfig::ReadBinding(int p_action) const
{
    IniFile file;
    Load(file);
    return ReadBinding(p_action, file);
}

std::array<Binding, KeyNameTable::NUM_ACTIONS> KeyConfig::ReadAllBindings() const
{
    IniFile file;
    Load(file);
    std::array<Binding, KeyNameTable::NUM_ACTIONS> bindings;
    for (int action = 0; action < KeyNameTable::NUM_ACTIONS; ++action)
        bindings[static_cast<size_t>(action)] = ReadBinding(action, file);
    return bindings;
}

Binding KeyConfig::ReadBinding(int p_action, const IniFile& p_file)
{
    const char* fallback = DefaultKeyName(p_action);
    const char* action = g_keyNames.GetActionName(p_action);
    if (*action == '\0')
        return ParseKeyName(fallback);

    // Values are cut where the game's fixed read buffer always cut them.
    const std::string value = p_file.GetString(SECTION, action, fallback, VALUE_SIZE);
    Binding binding = ParseKeyName(value.c_str());
    if (binding.m_device == Binding::INVALID)
        binding = ParseKeyName(fallback);
    return binding;
}

bool KeyConfig::WriteBinding(int p_action, const Binding& p_binding) const
{
    const char* action = g_keyNames.GetActionName(p_action);
    if (*action == '\0')
        return false;
    IniFile file;
    if (!Load(file))
        return false;
    // The same binding read back is no change: the file is left as it is.
    if (!file.Set(SECTION, action, KeyName(p_binding).c_str()))
        return true;
    if (file.Save())
        return true;
    DataErrors::Report(m_file, "the changed key is not saved: " + DataErrors::SystemReason(file.GetError()));
    return false;
}

const char* KeyConfig::DefaultKeyName(int p_action)
{
    if (p_action < 0 || p_action >= KeyNameTable::NUM_ACTIONS)
        return "ERROR_BAD_ACTION";
    return DEFAULT_KEY_NAMES[p_action];
}

std::string KeyConfig::KeyName(const Binding& p_binding)
{
    switch (p_binding.m_device)
    {
    case Binding::KEYBOARD:
        return p_binding.m_code < KeyNameTable::NUM_KEY_NAMES
                   ? g_keyNames.GetKeyName(static_cast<int>(p_binding.m_code))
                   : "";
    case Binding::MOUSE:
        if (p_binding.m_code == Binding::WHEEL_UP)
            return g_keyNames.GetWheelUpName();
        if (p_binding.m_code == Binding::WHEEL_DOWN)
            return g_keyNames.GetWheelDownName();
        return p_binding.m_code < KeyNameTable::NUM_MOUSE_BUTTON_NAMES
                   ? g_keyNames.GetMouseButtonName(static_cast<int>(p_binding.m_code))
                   : "";
    case Binding::JOYSTICK_BUTTON:
        return NumberedName("JOY", p_binding.m_code);
    case Binding::JOYSTICK_AXIS:
        return NumberedName("AXIS", p_binding.m_code);
    default:
        return "ERROR_INVALID_DEVICE";
    }
}

Binding KeyConfig::ParseKeyName(const char* p_text)
{
    std::string text = UpperCase(p_text);
    int number = 0;
    // Codes are number - 1 in 32-bit arithmetic: "JOY0" is the code below 0,
    // which names no joystick and is never pressed.
    if (ReadNumbered(text, "JOY", &number))
        return MakeBinding(Binding::JOYSTICK_BUTTON, static_cast<uint32_t>(number) - 1u);
    if (ReadNumbered(text, "AXIS", &number))
        return MakeBinding(Binding::JOYSTICK_AXIS, static_cast<uint32_t>(number) - 1u);

    for (int button = 0; button < KeyNameTable::NUM_MOUSE_BUTTON_NAMES; ++button)
    {
        if (text == g_keyNames.GetMouseButtonName(button))
            return MakeBinding(Binding::MOUSE, static_cast<uint32_t>(button));
    }
    if (text == g_keyNames.GetWheelUpName())
        return MakeBinding(Binding::MOUSE, Binding::WHEEL_UP);
    if (text == g_keyNames.GetWheelDownName())
        return MakeBinding(Binding::MOUSE, Binding::WHEEL_DOWN);

    // Code 0 has the empty name, so an empty value binds a key that is never
    // down rather than the default.
    for (int code = 0; code < KeyNameTable::NUM_KEY_NAMES; ++code)
    {
        if (text == g_keyNames.GetKeyName(code))
            return MakeBinding(Binding::KEYBOARD, static_cast<uint32_t>(code));
    }
    return MakeBinding(Binding::INVALID, 0);
}
