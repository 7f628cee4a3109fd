/*
 * Keeps money arithmetic inside the 32-bit range by working in 64 bits and clamping the result.
 */
#include "world/ships/Money.h"

#include <limits>

int32_t Money::Saturate(int64_t p_value)
{
    if (p_value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (p_value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(p_value);
}

int32_t Money::Add(int32_t p_money, int64_t p_amount)
{
    // Both halves lie well inside 64 bits unless p_amount is near its ends.
    if (p_amount > std::numeric_limits<int64_t>::max() / 2)
        p_amount = std::numeric_limits<int64_t>::max() / 2;
    if (p_amount < std::numeric_limits<int64_t>::min() / 2)
        p_amount = std::numeric_limits<int64_t>::min() / 2;
    return Saturate(static_cast<int64_t>(p_money) + p_amount);
}

bool Money::CanPay(int32_t p_money, int64_t p_price)
{
    // Money of -5 and a price of 0 give false, and so does a negative price.
    return p_money >= 0 && p_price >= 0 && p_money >= p_price;
}
