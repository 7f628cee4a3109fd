#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <utility>

namespace
{
void ShowDefault(const std::string& p_text, const std::string& p_caption)
{
    // The stderr line is always written: it is all there is without a display
    // and a record of what the player saw with one.
    std::fprintf(stderr, "%s: %s\n", p_caption.c_str(), p_text.c_str());
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, p_caption.c_str(), p_text.c_str(), nullptr);
}

// Function-local so that a message shown during static initialisation is safe.
MessageBox::Sink& CurrentSink()
{
    static MessageBox::Sink s_sink = ShowDefault;
    return s_sink;
}
}

void MessageBox::Show(const char* p_text, const char* p_caption)
{
    CurrentSink()(p_text != nullptr ? p_text : "", p_caption != nullptr ? p_caption : "");
}

void MessageBox::SetSink(Sink p_sink)
{
    CurrentSink() = p_sink ? std::move(p_sink) : Sink(ShowDefault);
}

void MessageBox::ResetSink()
{
    CurrentSink() = ShowDefault;
}
