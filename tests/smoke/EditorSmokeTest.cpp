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
    // The log window is modal and may come up whenever the editor is idle,
    // even while it closes: it is answered first, and alone, as a user would,
    // or the frame does not hear the close.
    for (int i = 0; i < GameProcess::POLLS / 10 && !editor.HasEnded(); ++i)
    {
        if (!editor.WaitForNoWindow(LOG_WINDOW, 1))
        {
            editor.RequestClose(LOG_WINDOW);
            editor.WaitForNoWindow(LOG_WINDOW, 10);
        }
        else if (!editor.WaitForNoWindow("ZepEdit", 1))
        {
            editor.RequestClose();
            editor.WaitForNoWindow("ZepEdit", 10);
        }
    }
    EXPECT_EQ(editor.WaitForExit(GameProcess::POLLS), 0) << editor.Stderr();
}
} // namespace
