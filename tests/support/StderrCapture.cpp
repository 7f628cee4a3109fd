/*
 * Points standard error at an unlinked scratch file for the object's life and reads that file back
 * on request. Each step flushes stdio first, so buffered text lands on the correct side of the
 * switch.
 */
#include "support/StderrCapture.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>

StderrCapture::StderrCapture() : m_saved(-1), m_file(-1)
{
    std::fflush(stderr);
    char path[] = "/tmp/zephrane-stderr-XXXXXX";
    m_file = ::mkstemp(path);
    if (m_file < 0)
        return;
    ::unlink(path);
    m_saved = ::dup(STDERR_FILENO);
    ::dup2(m_file, STDERR_FILENO);
}

StderrCapture::~StderrCapture()
{
    std::fflush(stderr);
    if (m_saved >= 0)
    {
        ::dup2(m_saved, STDERR_FILENO);
        ::close(m_saved);
    }
    if (m_file >= 0)
        ::close(m_file);
}

std::string StderrCapture::Text() const
{
    std::fflush(stderr);
    std::string text;
    if (m_file < 0)
        return text;
    char chunk[4096];
    ssize_t got;
    // pread at explicit offsets reads from the start without moving the write position the
    // redirected stream keeps using.
    for (off_t at = 0; (got = ::pread(m_file, chunk, sizeof chunk, at)) > 0; at += got)
        text.append(chunk, static_cast<size_t>(got));
    return text;
}
