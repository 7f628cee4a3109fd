#pragma once

// The X server of the test display starts over whenever its last client
// disconnects, and a connection attempted meanwhile fails. Tests that bring
// windows up and down one after another keep one connection of their own open
// for the whole test program, so the server never sees itself without clients.
class DisplayServerKeeper
{
public:
    // Opens the connection on the first call (when DISPLAY names a server).
    static void Hold();
};
