#pragma once

class Button;
class Cursor;
class InputObject;
class StaticText;

// The widgets the front-end menus build again and again, made in one place
// so that every screen shares one look: black-labelled menu buttons and
// Tahoma captions.
class MenuWidgets
{
public:
    // A button with the menu button images and a black Tahoma label of
    // p_size; its corner is placed by the caller.
    static Button* MakeButton(Cursor* p_pCursor, const char* p_text, int p_size, int p_fontFlags);
    // A white Tahoma caption at (p_x, p_y).
    static StaticText* MakeText(const char* p_text, int p_size, int p_fontFlags, float p_x, float p_y);

    // Takes a button's clicks: whether it was clicked, once or twice, since
    // it was last asked. p_button is a Button; null answers false.
    static bool TakeClick(InputObject* p_button);
};
