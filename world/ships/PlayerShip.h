#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "world/ships/CargoList.h"
#include "world/ships/EnemyShip.h"
#include "world/ships/PilotProfile.h"

class CampaignProgress;

// The ship the pilot flies: the one global g_player (world/campaign), made
// once per run by the first mode. Besides being a ship it holds the pilot's
// saved state (money and ammunition in the profile) and spare parts (the
// cargo). Loading a profile fits the parts it names from the catalogue and
// moves the campaign it was handed to the pilot's mission; saving writes the
// fitted parts and the campaign's mission back. It is the only ship that
// needs and spends ammunition.
class PlayerShip : public EnemyShip
{
public:
    // At (100, 500), at rest, heading 90; a new pilot's profile, no cargo.
    // p_campaign is the campaign its pilots fly (the game's g_mission); null
    // for a ship whose profiles move no campaign.
    explicit PlayerShip(CampaignProgress* p_campaign);
    ~PlayerShip() override;

    // Never hostile.
    bool IsHostile() const override;
    // The ship's frame without a brain.
    bool Update(float p_dt) override;

    // Profile
    // Loads the profile at p_path (a file that cannot be read leaves the
    // profile as it was), fits what it names and resumes the campaign at its
    // mission; false only for a null path. A hull or engine the catalogue
    // does not know keeps the current one and all that comes from it.
    bool Load(const char* p_path) override;
    bool LoadProfile(const char* p_path);
    // Writes the campaign's mission and the fitted parts into the profile and
    // saves it with the cargo; whether the save worked.
    bool SaveProfile();
    // Fits a part by kind (0 hull, 1 engine, 2 shield generator, 5 to 8
    // weapon slot 0 to 3) and name; kinds 3 and 4 change nothing.
    void SetPart(int p_type, const char* p_name);
    // At rest, heading 90: before the level places the ship.
    void Reset();

    // Money: summed in 64 bits, kept within the 32-bit range (Money).
    void AddMoney(int64_t p_amount);
    int32_t GetMoney() const;

    // Ammunition, each count kept within 0 .. 65535
    uint16_t GetBullets() const;
    uint16_t GetEnergy() const;
    uint16_t GetMissiles() const;
    void AddBullets(int p_amount);
    void AddEnergy(int p_amount);
    void AddMissiles(int p_amount);
    // Whether a weapon of ammunition kind p_kind may fire (kinds that need
    // nothing always may), and one shot's spending.
    bool HasAmmunition(uint8_t p_kind) const;
    void SpendAmmunition(uint8_t p_kind);

    PilotProfile& GetProfile() { return m_profile; }
    CargoList* GetCargoList() { return &m_cargo; }

private:
    void FitHull(const char* p_name, bool p_resizeShield);
    void FitEngine(const char* p_name);
    void FitShield(const char* p_name);
    static uint16_t ClampCount(int64_t p_count);

    CampaignProgress* m_pCampaign;
    PilotProfile m_profile;
    CargoList m_cargo;
};
