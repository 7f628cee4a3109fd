#pragma once
#include <string>

// What the code under test writes to the standard error stream while the
// capture lives: the stream is pointed at a scratch file and put back after.
class StderrCapture
{
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Everything written so far.
    std::string Text() const;

private:
    int m_saved;
    int m_file;
};
