#pragma once
#include <array>
#include <string>

#include "engine/input/Binding.h"
#include "engine/input/KeyNameTable.h"

class IniFile;

// The action bindings as the player keeps them: section "Keys" of an ini file
// ("./config.ini" unless told otherwise), one line per action name, the value
// a binding name ("W", "NUMPAD8", "LEFT_MOUSE", "MWHEEL_UP", "JOY3", "AXIS2").
// Names compare without regard to case; a missing file, a missing key or a
// value that names nothing gives the action's default, and so does a file
// that cannot be read (told to DataErrors). The one instance is g_keyConfig.
class KeyConfig
{
public:
    static constexpr const char* DEFAULT_FILE = "./config.ini";
    static constexpr const char* SECTION = "Keys";

    // File
    // Null means DEFAULT_FILE.
    explicit KeyConfig(const char* p_file = nullptr);
    void SetFile(const char* p_file);
    const std::string& GetFile() const;

    // Bindings in the file
    Binding ReadBinding(int p_action) const;
    // Every action's binding, by action number, from one reading of the file.
    std::array<Binding, KeyNameTable::NUM_ACTIONS> ReadAllBindings() const;
    // Stores the binding's name for the action and keeps the rest of the file;
    // false when the file cannot be read or written. A file that is there
    // but cannot be read, or a binding that cannot be stored, is told to
    // DataErrors with the file and the reason: the player learns why a key
    // is back to its default or a change is lost.
    bool WriteBinding(int p_action, const Binding& p_binding) const;

    // Names
    // W, A, D, S, NUMPAD4, NUMPAD6, NUMPAD8, NUMPAD5, NUMPAD7, NUMPAD9, SPACE,
    // ESCAPE by action; "ERROR_BAD_ACTION" for any other number.
    static const char* DefaultKeyName(int p_action);
    // The name that ParseKeyName reads back: the key, button or wheel name,
    // "JOY<code + 1>", "AXIS<code + 1>", "ERROR_INVALID_DEVICE" for an unknown
    // device, and the empty text for a key or button code that has no name.
    static std::string KeyName(const Binding& p_binding);
    // The binding a name stands for; device INVALID when it names nothing.
    static Binding ParseKeyName(const char* p_text);

private:
    // Loads the file into p_file; false, and told, when it is there but
    // cannot be read.
    bool Load(IniFile& p_file) const;
    static Binding ReadBinding(int p_action, const IniFile& p_file);

    std::string m_file;
};

extern KeyConfig g_keyConfig;
