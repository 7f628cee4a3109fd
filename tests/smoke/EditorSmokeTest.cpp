#include <gtest/gtest.h>

#include "GameProcess.h"

namespace
{
// What the library shows the log in.
const char* const LOG_WINDOW = "Zepedit Information";

// The real level editor, started by scripts/zepedit.sh on the editor and data
// folder this build made (ZEPEDIT_BUILD: the script neither builds nor
// regenerates the data other tests read), shows its window and ends cleanly
// when the window is closed: no level is open, so nothing asks to be saved.
// On the generated data it logs nothing, so no log window comes up.
TEST(EditorSmokeTest, ZepEditStartedByItsScriptShowsItsWindowAndExitsWhenClosed)
{
    GameProcess editor(ZEP_SOURCE_DIR "/scripts/zepedit.sh", "ZepEdit");
    editor.SetEnvironment("ZEPEDIT_BUILD", ZEP_BUILD_DIR);
    ASSERT_TRUE(editor.Start(true));
    ASSERT_TRUE(editor.WaitForWindow(GameProcess::POLLS)) << editor.Stderr();
    // A log window is modal and may come up whenever the editor is idle, even
    // while it closes: it would be answered first, and alone, as a user
    // would, or the frame does not hear the close.
    bool logShown = false;
    for (int i = 0; i < GameProcess::POLLS / 10 && !editor.HasEnded(); ++i)
    {
        if (!editor.WaitForNoWindow(LOG_WINDOW, 1))
        {
            logShown = true;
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
    EXPECT_FALSE(logShown) << editor.Stderr();
}
} // namespace
