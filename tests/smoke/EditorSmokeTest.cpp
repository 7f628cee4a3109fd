#include <gtest/gtest.h>

#include "GameProcess.h"

namespace
{
// What the library shows the log in; the editor logs, for one, an Entity
// folder without enemy files.
const char* const LOG_WINDOW = "Zepedit Information";

// The real level editor, started in the generated data folder as
// scripts/zepedit.sh starts it, shows its window and ends cleanly when the
// window is closed (no level is open, so nothing asks to be saved).
TEST(EditorSmokeTest, ZepEditShowsItsWindowAndExitsWhenClosed)
{
    GameProcess editor(ZEP_EDITOR_BINARY, "ZepEdit");
    ASSERT_TRUE(editor.Start(true));
    ASSERT_TRUE(editor.WaitForWindow(GameProcess::POLLS)) << editor.Stderr();
    // The log window is modal and comes up when the editor is first idle: it
    // is closed first, and alone, as a user would, or the frame does not hear
    // the close.
    bool closed = false;
    for (int i = 0; i < GameProcess::POLLS / 10 && !closed; ++i)
    {
        const bool logShown = !editor.WaitForNoWindow(LOG_WINDOW, 1);
        if (logShown)
        {
            editor.RequestClose(LOG_WINDOW);
            editor.WaitForNoWindow(LOG_WINDOW, 10);
            continue;
        }
        editor.RequestClose();
        closed = editor.WaitForNoWindow("ZepEdit", 10) && editor.WaitForNoWindow(LOG_WINDOW, 1);
    }
    EXPECT_TRUE(closed);
    EXPECT_EQ(editor.WaitForExit(GameProcess::POLLS), 0) << editor.Stderr();
}
} // namespace
