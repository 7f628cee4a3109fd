#pragma once

#include "engine/widgets/StaticBox.h"
#include "engine/widgets/StaticText.h"
#include "frontend/ShopPanel.h"

// The pilot's money in the shop, refreshed every frame; a pilot in debt
// reads "$-1000", as on the heads-up display.
class FundsPanel : public ShopPanel
{
public:
    FundsPanel();

    void Update(float p_dt) override;
    void Draw() override;
    void SetPosition(int p_x, int p_y) override;

    const char* GetValueText() const { return m_value.GetText(); }

private:
    // The value text from the pilot's money ("$0" without a pilot).
    void ShowMoney();

    StaticBox m_frame;
    StaticText m_caption;
    StaticText m_value;
};
