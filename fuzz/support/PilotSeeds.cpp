/*
 * Builds three pilot profiles the way the game does and saves them as seed files, and drops them
 * into the first directory among the fuzzer's arguments.
 */
#include "support/PilotSeeds.h"

#include <filesystem>

#include "world/ships/CargoList.h"
#include "world/parts/Part.h"
#include "world/ships/PilotProfile.h"

bool PilotSeeds::Write(const std::string& p_folder)
{
    const std::filesystem::path folder = std::filesystem::absolute(p_folder);

    PilotProfile fresh((folder / "seed-new-pilot").string().c_str());
    fresh.SetPilotName("Rookie");
    fresh.SetPortrait("Portraits\\rookie.bmp");

    PilotProfile veteran((folder / "seed-cargo-pilot").string().c_str());
    veteran.SetPilotName("Veteran");
    veteran.SetPortrait("Portraits\\veteran.bmp");
    veteran.SetMission("Ambush");
    veteran.SetMoney(12345);
    veteran.SetEnergy(40);
    veteran.SetMissiles(6);
    veteran.SetBombs(2);
    veteran.SetWeapon(1, "Laser");
    veteran.SetWeapon(3, "Missile");
    // Only the veteran saves with cargo; the other two pilots pass null.
    CargoList cargo;
    cargo.Add("Laser", Part::WEAPON, 2);
    cargo.Add("Cargo Thrusters", Part::ENGINE, 1);
    cargo.Add("Tin-foil Plating", Part::SHIELD_GENERATOR, 3);

    // As the main menu starts a two-player game.
    PilotProfile playerOne((folder / "seed-two-player").string().c_str());
    playerOne.SetPilotName("Player One");
    playerOne.SetPortrait("");

    // The && stops at the first failed save, so the pilots after it are not written.
    return fresh.Save(nullptr) && veteran.Save(&cargo) && playerOne.Save(nullptr);
}

void PilotSeeds::WriteIntoCorpus(int p_argc, char** p_argv)
{
    for (int i = 1; i < p_argc; ++i)
    {
        std::error_code error;
        // Option arguments start with '-', so they are skipped; the first directory left is taken
        // as the corpus, and any later ones get no seeds.
        if (p_argv[i][0] != '-' && std::filesystem::is_directory(p_argv[i], error))
        {
            Write(p_argv[i]);
            return;
        }
    }
}
