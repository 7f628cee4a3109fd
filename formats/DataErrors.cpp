#include "formats/DataErrors.h"

#include <cstdio>
#include <cstring>
#include <set>
#include <utility>

namespace
{
struct Channel
{
    // Every path told or expected.
    std::set<std::string> paths;
    std::vector<std::string> lines;
    DataErrors::Sink sink;
};

// Function-local, so that a reader running during static initialisation
// finds the channel built.
Channel& TheChannel()
{
    static Channel s_channel;
    return s_channel;
}
}

void DataErrors::Report(const std::string& p_path, const std::string& p_reason)
{
    // An empty name names no file: a data file that names none asks for
    // none, and a name refused for leaving the data folder (loaded as the
    // empty name) was told under its own name.
    if (p_path.empty())
        return;
    Channel& channel = TheChannel();
    if (!channel.paths.insert(p_path).second)
        return;
    std::string line = p_path + ": " + p_reason;
    // The text goes as an argument, never as the format: a path may hold '%'.
    std::fprintf(stderr, "%s\n", line.c_str());
    std::fflush(stderr);
    channel.lines.push_back(line);
    if (channel.sink)
        channel.sink(line);
}

std::string DataErrors::SystemReason(int p_errno)
{
    if (p_errno == 0)
        return "cannot be opened";
    return std::strerror(p_errno);
}

void DataErrors::Expect(const std::string& p_path)
{
    TheChannel().paths.insert(p_path);
}

void DataErrors::SetSink(Sink p_sink)
{
    TheChannel().sink = std::move(p_sink);
}

std::vector<std::string> DataErrors::GetLines()
{
    return TheChannel().lines;
}

void DataErrors::Clear()
{
    Channel& channel = TheChannel();
    channel.paths.clear();
    channel.lines.clear();
}
