#pragma once

#include "content/RgbImage.h"

#include <string>
#include <vector>

// Writes the ship parts the game's shop sells into "GOB/Parts", numbered
// from 000 per kind: hulls (with their animation frames under "Art/ships"),
// engines, shield generators, power plants (with their pictures under
// "Art/parts") and the machine gun. Every name is unique across all kinds,
// and a new pilot's parts ("Cargo Hull", "Cargo Thrusters",
// "Tin-foil Plating", "Machine Gun") are among them. The files are written
// with the game's own record writers.
class ShipParts
{
public:
    // Generates into the data folder p_root. False when something could not
    // be written; p_errors then names it.
    static bool WriteAll(const std::string& p_root, std::vector<std::string>& p_errors);

    // The names of one kind (kind codes 0 to 5; weapons by kind name), the
    // cheapest first; none for copilots.
    static std::vector<std::string> Names(int p_kind);

    // The picture the shop shows for a power plant, by its number.
    static RgbImage PowerPlantPicture(int p_number);

private:
    static bool WriteHulls(const std::string& p_root, std::vector<std::string>& p_errors);
    static bool WriteEngines(const std::string& p_root, std::vector<std::string>& p_errors);
    static bool WriteShields(const std::string& p_root, std::vector<std::string>& p_errors);
    static bool WritePowerPlants(const std::string& p_root, std::vector<std::string>& p_errors);
    static bool WriteWeapons(const std::string& p_root, std::vector<std::string>& p_errors);
};
