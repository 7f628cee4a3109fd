#pragma once

// The program-wide state of a campaign run (the player's ship, the
// two-pilot flags, the kill tally, the campaign and its name registry)
// put back as a test found it, so that the next test of its program starts
// from nothing.
class CampaignState
{
public:
    // The ship goes first: its destructor still writes the registry.
    static void Reset();
};
