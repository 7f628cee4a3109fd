#pragma once
#include <functional>
#include <string>

// Modal message boxes with an OK button. Tests replace the sink to capture what
// would be shown instead of blocking; with no display the text goes to stderr.
class MessageBox
{
public:
    using Sink = std::function<void(const std::string& p_text, const std::string& p_caption)>;

    // Showing
    static void Show(const char* p_text, const char* p_caption);

    // Redirection
    static void SetSink(Sink p_sink);
    static void ResetSink();
};
