#pragma once
#include <list>
#include <memory>

#include "world/hud/HudMessage.h"
#include "world/hud/Radar.h"
#include "world/hud/StatusBars.h"

class Font;
class PlayerShip;

// The heads-up display of mission play, drawn in screen space over the
// world: the radar at the top left, the status panel at the top right
// (placed by the radar's width), the pilot's money, and the campaign's
// timed messages, newest on top, stacked down from the top of the screen.
class Hud
{
public:
    // Message stack layout.
    static constexpr float MESSAGE_X = 256.0f;
    static constexpr float MESSAGE_TOP = 40.0f;
    static constexpr float MESSAGE_GAP = 30.0f;

    Hud();
    ~Hud();
    Hud(const Hud&) = delete;
    Hud& operator=(const Hud&) = delete;

    // Set-up
    // The radar and the status panel with their pictures, and their places.
    bool Init();
    // The ship shown; its ammunition at this moment counts as full.
    void SetPlayer(PlayerShip* p_player);

    // Messages
    // A message that types p_text, one character every p_perCharacter
    // seconds, then stays p_stay seconds.
    void AddMessage(const char* p_text, float p_stay, float p_perCharacter);
    const std::list<std::unique_ptr<HudMessage>>& GetMessages() const { return m_messages; }

    // Frame
    void Update(float p_dt);
    bool Draw();

private:
    void LayOutMessages();
    void DrawMoney();

    double m_radarX;
    double m_radarY;
    double m_statusX;
    double m_statusY;
    std::unique_ptr<Radar> m_pRadar;
    std::unique_ptr<StatusBars> m_pStatus;
    PlayerShip* m_pPlayer;
    // Newest first.
    std::list<std::unique_ptr<HudMessage>> m_messages;
    Font* m_pMoneyFont;
};
