#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BFGWeapon;
class BombWeapon;
class Copilot;
class Engine;
class Hull;
class Laser;
class MachineGun;
class MissileLauncher;
class MultiLaser;
class Part;
class PowerPlant;
class ShieldGenerator;
class Weapon;

// Every ship part of the game, loaded once at start-up from the numbered part
// files under "GOB\Parts" and kept for the whole run. Enemy files, profiles,
// cargo lists and shops name parts by name and kind; the catalogue answers
// with the one shared object and is the only owner of every part.
//
// A kind's files are numbered without gaps from 000 ("hull000.hul",
// "hull001.hul", ...): loading stops at the first number that does not open,
// and after 999 at the latest. Weapons are the six kinds, found by their kind
// names: index 0 is the machine guns of the weapon files, the other five are
// built in.
class PartCatalog
{
public:
    // File-name templates by kind code, number 000.
    static constexpr const char* TEMPLATES[6] = {"GOB\\Parts\\hull000.hul",    "GOB\\Parts\\engine000.eng",
                                                 "GOB\\Parts\\shield000.sgr",  "GOB\\Parts\\powerplant000.pwp",
                                                 "GOB\\Parts\\copilot000.cop", "GOB\\Parts\\weapon000.wpn"};
    // The highest file number of a kind.
    static constexpr int MAX_FILE_NUMBER = 999;

    // The six weapon entries by weapon index: the machine guns read from the
    // weapon files (the first one is the one found), then the built-in kinds.
    struct WeaponSet
    {
        std::vector<std::unique_ptr<MachineGun>> machineGuns;
        std::unique_ptr<Laser> laser;
        std::unique_ptr<MultiLaser> multiLaser;
        std::unique_ptr<BombWeapon> bomb;
        std::unique_ptr<MissileLauncher> missile;
        std::unique_ptr<BFGWeapon> bfg;
    };

    // Lifetime: loads every part file at once; frees every part.
    PartCatalog();
    ~PartCatalog();
    PartCatalog(const PartCatalog&) = delete;
    PartCatalog& operator=(const PartCatalog&) = delete;

    // Lookup
    // The part of kind p_kind (0 to 5) called p_name, compared with case;
    // null for no name, no such part or a kind outside 0 to 5. Weapons are
    // found by their kind name. The caller casts to the kind's class.
    Part* Find(const char* p_name, int p_kind) const;
    // The first machine gun, or null when p_flag is 0 or there is none.
    Weapon* GetDefaultWeapon(int p_flag) const;
    // Parts of a kind that came from files (weapons: the weapon files).
    int GetCount(int p_kind) const;

    // File numbering
    // Advances the three-digit number just before the four-character
    // extension of p_path; false (path unchanged) after 999 or when the path
    // has no such number.
    static bool NextFileName(std::string& p_path);
    // How many files of the template's series open, counting from 000
    // without gaps.
    static int CountFiles(const char* p_template);

private:
    void LoadAll();
    void FreeAll();
    template <typename PART>
    static void LoadKind(std::vector<std::unique_ptr<PART>>& p_parts, int p_kind);
    void LoadWeapons();

    std::vector<std::unique_ptr<Hull>> m_hulls;
    std::vector<std::unique_ptr<Engine>> m_engines;
    std::vector<std::unique_ptr<ShieldGenerator>> m_shields;
    std::unique_ptr<WeaponSet> m_weapons;
    std::vector<std::unique_ptr<PowerPlant>> m_powerPlants;
    // Never filled: copilots are not loaded.
    std::vector<std::unique_ptr<Copilot>> m_copilots;
};

// The one catalogue, built by the game's start-up and freed at its shutdown.
extern std::unique_ptr<PartCatalog> g_partCatalog;
