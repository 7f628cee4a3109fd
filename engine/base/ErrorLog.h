#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>

// Collects the failures of start-up and of display changes, which happen while
// no message box can sensibly be shown, and the data files that could not be
// read (through DataErrors, as the game wires it), and shows them one box each
// (caption "ERROR!") when the program ends. Messages beyond the capacity are
// dropped.
class ErrorLog
{
public:
    static constexpr int CAPACITY = 100;

    // Lifetime
    ErrorLog();
    ErrorLog(const ErrorLog&) = delete;
    ErrorLog& operator=(const ErrorLog&) = delete;

    // Collecting
    // Keeps a copy of p_message in the next free slot. Every caller passes
    // false for p_destroyWindow and the log never destroys a window.
    void Add(const char* p_message, bool p_destroyWindow);

    // Showing
    // One box per held message in the order of adding; each slot is freed once
    // its box is closed. The count stays, so the log is meant to be shown once.
    void ShowAll();

    // Inspection
    int GetCount() const;
    // The text held in slot p_index; null for a free slot or one already shown.
    const char* GetMessage(int p_index) const;

private:
    std::array<std::optional<std::string>, CAPACITY> m_messages;
    uint8_t m_count;
};

// The one log of the program, alive from before main until after it.
extern ErrorLog g_errorLog;
