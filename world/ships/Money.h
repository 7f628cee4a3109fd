#pragma once
#include <cstdint>

// Sums of money: a pilot's funds are a 32-bit number, but bounties and
// rewards add up in 64 bits and stop at the ends of the 32-bit range instead
// of wrapping into a debt or a fortune.
class Money
{
public:
    // p_value held to INT32_MIN .. INT32_MAX.
    static int32_t Saturate(int64_t p_value);
    // p_money + p_amount, summed in 64 bits and saturated.
    static int32_t Add(int32_t p_money, int64_t p_amount);

    // The shop's reading: the money's 32 bits as an unsigned number, so a
    // fortune past 2^31 stays a fortune there.
    static uint32_t Funds(int32_t p_money);
    // The funds of p_money plus p_amount, summed in 64 bits, held to
    // 0 .. UINT32_MAX and given back as the 32 bits the profile stores.
    static int32_t AddToFunds(int32_t p_money, int64_t p_amount);
};
