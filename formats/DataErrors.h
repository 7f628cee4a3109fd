#pragma once
#include <functional>
#include <string>
#include <vector>

// The one channel through which every reader of a data file says that a file
// could not be read and why, and every writer of the player's files (keys,
// pilots) that one could not be saved. Each failing path is told once, as the
// line "path: reason": written to standard error at once, kept for inspection, and
// handed to the sink, which the game points at its error log so that the
// player sees the lines at shutdown. The editors and the generator install no
// sink; standard error is where they see them.
class DataErrors
{
public:
    using Sink = std::function<void(const std::string& p_line)>;

    // Reporting
    // Tells that p_path (as the reader or writer was given it) could not be
    // read or saved, for p_reason; a path already told is not told again,
    // nor an empty one.
    static void Report(const std::string& p_path, const std::string& p_reason);
    // The reason text of the last failed C library call (errno), for readers
    // that open files themselves.
    static std::string SystemReason(int p_errno);
    // A reader that asks for a file that may rightly be missing (the unused
    // numbers of a tile series) says so first: p_path is then never told.
    static void Expect(const std::string& p_path);

    // Forwarding
    // p_sink receives each new line after it went to standard error; an empty
    // sink forwards nothing.
    static void SetSink(Sink p_sink);

    // Inspection
    // The lines told so far, in order.
    static std::vector<std::string> GetLines();
    // Forgets every path told or expected, so each may be told again (tests,
    // one per run).
    static void Clear();
};
