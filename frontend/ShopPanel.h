#pragma once

// One panel of the shop screen (funds, inventory, details, ship display,
// parts for sale). The screen owns its panels, newest first, updates and
// draws them in that order and places each once; the panels that take dropped labels
// are drop targets as well.
class ShopPanel
{
public:
    ShopPanel() = default;
    virtual ~ShopPanel() = default;
    ShopPanel(const ShopPanel&) = delete;
    ShopPanel& operator=(const ShopPanel&) = delete;

    virtual void Update(float p_dt) = 0;
    virtual void Draw() = 0;
    // Places the panel and everything on it, (p_x, p_y) its top-left corner.
    virtual void SetPosition(int p_x, int p_y) = 0;
};
