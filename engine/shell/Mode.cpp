#include "engine/shell/Mode.h"

#include "engine/shell/Application.h"
#include "engine/input/Cursor.h"
#include "engine/input/InputSystem.h"
#include "engine/sound/sound.h"

namespace
{
void (*s_createPlayer)() = nullptr;
bool s_playerCreated = false;
}

Mode::Mode()
{
    if (s_createPlayer != nullptr && !s_playerCreated)
    {
        s_playerCreated = true;
        s_createPlayer();
    }
    // The cursor is loaded by the first mode; it follows the mouse of a later
    // input system when one replaced the first, and hands the input system on
    // to the widgets that read it.
    if (g_app != nullptr && g_app->GetInput() != nullptr)
    {
        InputSystem* input = g_app->GetInput();
        if (!g_cursor.IsLoaded())
            g_cursor.Load("art\\cursor.bmp", 0, 0, input->GetMouse());
        else if (!g_cursor.HasMouse())
            g_cursor.SetMouse(input->GetMouse());
        g_cursor.SetInput(input);
    }
}

Mode::~Mode()
{
    // Every mode starts with no sounds loaded.
    if (g_soundSystem != nullptr)
        g_soundSystem->UnloadAll();
}

void Mode::OnDisplayReset()
{
}

void Mode::SetPlayerFactory(void (*p_create)())
{
    s_createPlayer = p_create;
    // A factory set again starts a new run, which makes its own player.
    s_playerCreated = false;
}
