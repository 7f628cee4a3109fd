#pragma once
#include <memory>

#include "engine/draw/Image.h"
#include "engine/widgets/TextBox.h"
#include "world/modes/CampaignMode.h"
#include "world/campaign/Scoreboard.h"
#include "world/modes/ShopView.h"

class Button;
class Cursor;
class Mouse;
class PlayerShip;

// The screen between missions (mode 1): the current mission's briefing over
// a backdrop, the buttons "Start Mission", "Shop" and "Quit" and, in a
// two-pilot game, the scoreboard. "Shop" shows the shop in place of the
// briefing until it is done.
class BriefingMode : public CampaignMode
{
public:
    // Builds the shop for the campaign's shop file; the front end supplies it.
    using ShopFactory = std::unique_ptr<ShopView> (*)(const char* p_shopFile, Image* p_background, PlayerShip* p_player,
                                                      Cursor* p_cursor);

    BriefingMode();
    ~BriefingMode() override;

    // Mode
    bool Initialize() override;
    // The screen; the mouse is not read. True.
    bool Init(Mouse* p_mouse);
    bool Shutdown() override;
    // 2 start the mission, 0 back to the menus, 6 stay.
    int Update(float p_dt) override;
    bool Draw() override;
    // The buttons read the cursor in Update.
    bool HandleInput(InputSystem* p_input) override;

    static void SetShopFactory(ShopFactory p_factory);

    // Parts, for the drawing checks
    Button* GetStartButton() const { return m_pStart.get(); }
    Button* GetShopButton() const { return m_pShop.get(); }
    Button* GetQuitButton() const { return m_pQuit.get(); }
    const TextBox& GetBriefingText() const { return m_text; }
    bool IsShopOpen() const { return m_pShopView != nullptr; }
    ShopView* GetShopView() const { return m_pShopView.get(); }

private:
    TextBox m_text;
    Image m_background;
    std::unique_ptr<Button> m_pStart;
    std::unique_ptr<Button> m_pShop;
    std::unique_ptr<Button> m_pQuit;
    std::unique_ptr<ShopView> m_pShopView;
    Scoreboard m_scoreboard;
};
