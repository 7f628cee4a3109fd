/*
 * Creates widgets for the front-end menus, each returned raw for the caller to own, and checks
 * buttons for clicks for the menus and pickers.
 */
#include "frontend/MenuWidgets.h"

#include "engine/widgets/StaticText.h"
#include "engine/widgets/button.h"
#include "engine/widgets/pregamemenu.h"

Button* MenuWidgets::MakeButton(Cursor* p_pCursor, const char* p_text, int p_size, int p_fontFlags)
{
    Button* button = new Button(p_pCursor);
    button->LoadImages(PreGameMenu::BUTTON_UP_FILE, PreGameMenu::BUTTON_DOWN_FILE);
    button->SetFont("Tahoma", p_size, p_fontFlags);
    button->SetText(p_text, 0.0, 0.0, 0.0, 1.0);
    return button;
}

StaticText* MenuWidgets::MakeText(const char* p_text, int p_size, int p_fontFlags, float p_x, float p_y)
{
    StaticText* text = new StaticText;
    text->SetFont("Tahoma", p_size, p_fontFlags);
    text->SetText(p_text);
    text->SetPosition(p_x, p_y);
    return text;
}

bool MenuWidgets::TakeClick(InputObject* p_button)
{
    int kind = Button::NO_CLICK;
    if (p_button != nullptr)
        static_cast<Button*>(p_button)->WasClicked(&kind);
    // A null button, or any click kind other than a single or double click, answers false.
    return kind == Button::SINGLE_CLICK || kind == Button::DOUBLE_CLICK;
}
