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

uint32_t Money::Funds(int32_t p_money)
{
    return static_cast<uint32_t>(p_money);
}

int32_t Money::AddToFunds(int32_t p_money, int64_t p_amount)
{
    constexpr int64_t MOST = std::numeric_limits<uint32_t>::max();
    // Funds lie within 0 .. MOST, so only an amount beyond +-MOST could overflow.
    p_amount = p_amount > MOST ? MOST : (p_amount < -MOST ? -MOST : p_amount);
    int64_t sum = static_cast<int64_t>(Funds(p_money)) + p_amount;
    sum = sum < 0 ? 0 : (sum > MOST ? MOST : sum);
    return static_cast<int32_t>(static_cast<uint32_t>(sum));
}
