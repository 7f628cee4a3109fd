#pragma once

class Hud;
class Level;
class ObjectivesWindow;
class PlayerShip;

// What the campaign script reaches of the mission being played: the world
// its conditions look at, the heads-up display its messages go to, the
// objectives window it lists and marks, and the pilot its rewards pay.
// Mission play hands its own out; outside mission play there is none.
struct MissionPlay
{
    // What a mode that plays missions implements to hand its play out.
    class Host
    {
    public:
        virtual ~Host();
        virtual const MissionPlay& GetPlay() const = 0;
    };

    Level* m_pLevel = nullptr;
    Hud* m_pHud = nullptr;
    ObjectivesWindow* m_pObjectives = nullptr;
    PlayerShip* m_pPlayer = nullptr;

    // The play of the application's current mode when that is mission play
    // (mode id 2) and a host; null otherwise.
    static const MissionPlay* Current();
};
