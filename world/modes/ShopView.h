#pragma once

// A screen the briefing shows in its own place until it is done: the shop,
// which the front end supplies.
class ShopView
{
public:
    virtual ~ShopView() = default;
    // True in the frame in which the screen is done.
    virtual bool Update(float p_dt) = 0;
    virtual bool Draw() = 0;
};
