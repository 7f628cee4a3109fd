#pragma once
#include <cstdint>

// Sums of money: a pilot's money is a signed 32-bit number (a campaign can
// put a pilot in debt), read the same way by the shop, the HUD, the menus and
// the save. Bounties, rewards, purchases and sales add up in 64 bits and stop
// at the ends of the 32-bit range instead of wrapping into a debt or a fortune.
class Money
{
public:
    // p_value held to INT32_MIN .. INT32_MAX.
    static int32_t Saturate(int64_t p_value);
    // p_money + p_amount, summed in 64 bits and saturated.
    static int32_t Add(int32_t p_money, int64_t p_amount);

    // Whether p_money pays p_price (not below 0): a pilot in debt buys
    // nothing, not even what costs nothing.
    static bool CanPay(int32_t p_money, int64_t p_price);
};
