#include "support/PeakMemory.h"

#include <fstream>
#include <string>

namespace
{
// A "Vm...:   1234 kB" line of /proc/self/status in bytes, 0 when missing.
uint64_t StatusBytes(const std::string& p_key)
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
    {
        if (line.compare(0, p_key.size(), p_key) == 0 && line.size() > p_key.size() && line[p_key.size()] == ':')
            return std::stoull(line.substr(p_key.size() + 1)) * 1024;
    }
    return 0;
}
} // namespace

bool PeakMemory::Reset()
{
    // "5" sets the peak resident size back to the resident size now.
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    m_start = StatusBytes("VmRSS");
    return clear.good() && m_start > 0 && StatusBytes("VmHWM") <= m_start + 1024 * 1024;
}

uint64_t PeakMemory::Rise() const
{
    const uint64_t peak = StatusBytes("VmHWM");
    return peak > m_start ? peak - m_start : 0;
}
