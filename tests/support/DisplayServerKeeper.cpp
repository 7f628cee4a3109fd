#include "support/DisplayServerKeeper.h"

#include <X11/Xlib.h>

#include <cstdlib>

void DisplayServerKeeper::Hold()
{
    // Kept until the program ends; the server closes it then.
    static ::Display* s_connection = nullptr;
    if (s_connection == nullptr && std::getenv("DISPLAY") != nullptr)
    {
        s_connection = XOpenDisplay(nullptr);
    }
}
