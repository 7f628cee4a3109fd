#pragma once
#include <cstdint>

// How far the program's resident memory rose while a piece of work ran, as
// the system counts it: every page touched, the libraries' own included, with
// no clock involved. Resetting makes the peak what is resident now; the rise
// is the peak afterwards less what was resident at the reset.
class PeakMemory
{
public:
    // Starts a measurement; false when the system does not let the peak be
    // reset (then nothing can be measured).
    bool Reset();
    // Bytes the peak rose above the resident memory at the reset.
    uint64_t Rise() const;

private:
    uint64_t m_start = 0;
};
