/*
 * Writes the shop's part files from fixed tables: hulls with their drawing designs, engines,
 * shields, power plants and one weapon. WriteAll first makes the three output folders and stops if
 * any is missing, then runs each writer in turn. Every writer carries on past a failed file. It
 * passes each result through Check, which adds a message to p_errors, and folds it into ok with
 * the write placed before ok, so no later write is skipped. Files are named by Numbered from 000
 * in table order, and the hull and power plant writers also write the matching pictures.
 */
#include "content/ShipParts.h"

#include "content/BmpWriter.h"
#include "content/Canvas.h"
#include "content/HullArt.h"
#include "formats/PartFiles.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace
{
// Turn grades of every hull's animation.
constexpr int TURN_GRADES = 4;

// One hull's shop values together with the design HullArt draws its frames from.
struct HullEntry
{
    const char* name;
    const char* frames; // file stem under Art/ships
    int32_t price;
    int32_t armour;
    uint16_t maxRotation;
    HullArt::Design design;
};

// Each builder starts from a default HullArt::Design and sets only what its hull needs; tailV is
// set only for the Kestrel and the Wraith, so the other two keep the default.
HullArt::Design CargoDesign()
{
    HullArt::Design design;
    design.width = 64;
    design.height = 64;
    design.outline = {{0.0f, 0.02f}, {0.28f, 0.05f}, {0.42f, 0.2f}, {0.45f, 0.45f}, {0.8f, 0.55f},
                      {0.85f, 0.8f}, {0.55f, 0.9f},  {0.45f, 1.0f}, {0.0f, 1.0f}};
    design.panels = {{{0.34f, 0.52f}, {0.72f, 0.6f}, {0.75f, 0.76f}, {0.36f, 0.8f}}};
    design.body = Colour{0.58f, 0.52f, 0.4f};
    design.accent = Colour{0.85f, 0.5f, 0.15f};
    design.flame = Colour{1.0f, 0.6f, 0.2f};
    design.cockpitV = 0.16f;
    design.cockpitU = 0.18f;
    design.cockpitLength = 0.07f;
    design.engines = {0.25f};
    design.nozzleU = 0.12f;
    return design;
}

HullArt::Design KestrelDesign()
{
    HullArt::Design design;
    design.width = 56;
    design.height = 56;
    design.outline = {{0.0f, 0.0f},   {0.15f, 0.2f},  {0.22f, 0.45f}, {0.95f, 0.8f},
                      {0.95f, 0.92f}, {0.35f, 0.88f}, {0.28f, 1.0f},  {0.0f, 0.95f}};
    design.panels = {{{0.32f, 0.6f}, {0.86f, 0.82f}, {0.86f, 0.88f}, {0.34f, 0.78f}}};
    design.body = Colour{0.38f, 0.47f, 0.62f};
    design.accent = Colour{0.2f, 0.75f, 0.9f};
    design.flame = Colour{0.35f, 0.6f, 1.0f};
    design.cockpitV = 0.32f;
    design.cockpitU = 0.12f;
    design.cockpitLength = 0.12f;
    design.engines = {0.14f};
    design.nozzleU = 0.1f;
    design.tailV = 0.97f;
    return design;
}

HullArt::Design BastionDesign()
{
    HullArt::Design design;
    design.width = 80;
    design.height = 80;
    design.outline = {{0.0f, 0.02f},  {0.2f, 0.04f},  {0.35f, 0.15f}, {0.4f, 0.3f},  {0.7f, 0.35f}, {0.95f, 0.5f},
                      {0.95f, 0.75f}, {0.75f, 0.85f}, {0.5f, 0.88f},  {0.45f, 1.0f}, {0.0f, 1.0f}};
    design.panels = {{{0.46f, 0.39f}, {0.85f, 0.53f}, {0.85f, 0.7f}, {0.46f, 0.66f}},
                     {{0.06f, 0.1f}, {0.22f, 0.12f}, {0.3f, 0.24f}, {0.06f, 0.22f}}};
    design.body = Colour{0.36f, 0.43f, 0.31f};
    design.accent = Colour{0.75f, 0.22f, 0.16f};
    design.flame = Colour{1.0f, 0.45f, 0.15f};
    design.cockpitV = 0.36f;
    design.cockpitU = 0.14f;
    design.cockpitLength = 0.08f;
    design.engines = {0.14f, 0.34f};
    design.nozzleU = 0.09f;
    return design;
}

HullArt::Design WraithDesign()
{
    HullArt::Design design;
    design.width = 64;
    design.height = 64;
    design.outline = {{0.0f, 0.0f},  {0.1f, 0.1f}, {0.3f, 0.4f}, {0.9f, 0.62f}, {1.0f, 0.95f},
                      {0.6f, 0.82f}, {0.3f, 0.9f}, {0.2f, 1.0f}, {0.0f, 0.92f}};
    design.panels = {{{0.36f, 0.5f}, {0.85f, 0.66f}, {0.92f, 0.86f}, {0.56f, 0.76f}}};
    design.body = Colour{0.32f, 0.27f, 0.42f};
    design.accent = Colour{0.8f, 0.25f, 0.7f};
    design.flame = Colour{0.75f, 0.45f, 1.0f};
    design.cockpitV = 0.3f;
    design.cockpitU = 0.1f;
    design.cockpitLength = 0.13f;
    design.engines = {0.12f};
    design.nozzleU = 0.09f;
    design.tailV = 0.96f;
    return design;
}

// The table is a function-local static, so the four designs are built once, on the first call;
// p_index is used directly as the array index and must lie in 0 to HULL_COUNT - 1.
const HullEntry& Hull(int p_index)
{
    // No hull turns slower than the cargo hull a pilot starts in: whichever
    // one a pilot can afford next adds armour without losing a turning fight.
    static const HullEntry HULLS[] = {
        {"Cargo Hull", "cargo_hull", 4000, 100, 150, CargoDesign()},
        {"Kestrel Frame", "kestrel_frame", 8000, 150, 240, KestrelDesign()},
        {"Bastion Hull", "bastion_hull", 40000, 280, 170, BastionDesign()},
        {"Wraith Hull", "wraith_hull", 80000, 220, 260, WraithDesign()},
    };
    return HULLS[p_index];
}
// Must equal the number of entries in Hull's table, since Names and WriteHulls count up to it.
constexpr int HULL_COUNT = 4;

// Written in this order as engine000 onward, and listed by Names in the same order.
const EngineData ENGINES[] = {
    {"Cargo Thrusters", 2000, 20, 180, 90},
    {"Sparrow Drive", 12000, 30, 260, 140},
    {"Ion Lance", 30000, 40, 340, 190},
    {"Tempest Array", 60000, 50, 420, 260},
};

// The first real upgrade, the second shield, costs less than the training
// pays, so every pilot leaves it better armed than they came.
const ShieldData SHIELDS[] = {
    {"Tin-foil Plating", 1000, 20, 5},
    {"Aegis Weave", 1500, 60, 10},
    {"Halo Projector", 14000, 120, 18},
    {"Citadel Lattice", 45000, 220, 30},
};

struct PlantEntry
{
    const char* name;
    int32_t price;
    int32_t output;
    Colour core;
};

// Name, price, the output stored in the record, and the core colour of the picture;
// PowerPlantPicture picks an entry by plant number.
const PlantEntry PLANTS[] = {
    {"Ember Cell", 6000, 40, Colour{1.0f, 0.55f, 0.2f}},
    {"Fusion Core", 24000, 90, Colour{0.4f, 0.8f, 1.0f}},
    {"Star Furnace", 70000, 160, Colour{1.0f, 0.95f, 0.6f}},
};

// Pads the number to three digits: Numbered("r/GOB/Parts", "hull", 1, "hul") gives
// "r/GOB/Parts/hull001.hul"; snprintf cuts a name longer than 63 characters short.
std::string Numbered(const std::string& p_folder, const char* p_stem, int p_number, const char* p_extension)
{
    char name[64];
    std::snprintf(name, sizeof name, "%s%03d.%s", p_stem, p_number, p_extension);
    return p_folder + "/" + name;
}

// Returns the flag unchanged, and adds "cannot write" with the item's name to p_errors when it is
// false.
bool Check(bool p_written, const std::string& p_what, std::vector<std::string>& p_errors)
{
    if (!p_written)
        p_errors.push_back("cannot write " + p_what);
    return p_written;
}

// Writes one record per file, numbered from 000 in the table's order.
template <typename DATA, size_t COUNT>
bool WriteSeries(const DATA (&p_records)[COUNT], bool (*p_write)(const DATA&, const char*), const std::string& p_root,
                 const char* p_stem, const char* p_extension, std::vector<std::string>& p_errors)
{
    bool ok = true;
    // COUNT is taken from the array itself, so a new table entry adds a file with no change here.
    for (size_t number = 0; number < COUNT; ++number)
    {
        const std::string file = Numbered(p_root + "/GOB/Parts", p_stem, static_cast<int>(number), p_extension);
        ok = Check(p_write(p_records[number], file.c_str()), file, p_errors) && ok;
    }
    return ok;
}

bool MakeFolder(const std::string& p_path, std::vector<std::string>& p_errors)
{
    std::error_code error;
    // The error_code overload reports failure instead of throwing; success is judged by whether
    // the path is now a directory, so a folder that already exists counts as made.
    std::filesystem::create_directories(p_path, error);
    return Check(std::filesystem::is_directory(p_path, error), "folder " + p_path, p_errors);
}
} // namespace

std::vector<std::string> ShipParts::Names(int p_kind)
{
    std::vector<std::string> names;
    // Kind 4 and any code outside 0 to 5 fall to the default and give an empty list.
    switch (p_kind)
    {
    case 0:
        for (int i = 0; i < HULL_COUNT; ++i)
            names.emplace_back(Hull(i).name);
        break;
    case 1:
        for (const EngineData& engine : ENGINES)
            names.push_back(engine.name);
        break;
    case 2:
        for (const ShieldData& shield : SHIELDS)
            names.push_back(shield.name);
        break;
    case 3:
        for (const PlantEntry& plant : PLANTS)
            names.emplace_back(plant.name);
        break;
    case 5:
        // The bomb costs what the laser does; keep the cheapest first.
        for (int index : {0, 1, 3, 2, 4, 5})
            names.emplace_back(WEAPON_KIND_NAMES[index]);
        break;
    default:
        break;
    }
    return names;
}

bool ShipParts::WriteAll(const std::string& p_root, std::vector<std::string>& p_errors)
{
    // The folder checks short-circuit: the first folder that cannot be made stops the rest, and no
    // part is written.
    if (!MakeFolder(p_root + "/GOB/Parts", p_errors) || !MakeFolder(p_root + "/Art/ships", p_errors) ||
        !MakeFolder(p_root + "/Art/parts", p_errors))
        return false;
    bool ok = WriteHulls(p_root, p_errors);
    ok = WriteEngines(p_root, p_errors) && ok;
    ok = WriteShields(p_root, p_errors) && ok;
    ok = WritePowerPlants(p_root, p_errors) && ok;
    ok = WriteWeapons(p_root, p_errors) && ok;
    return ok;
}

bool ShipParts::WriteHulls(const std::string& p_root, std::vector<std::string>& p_errors)
{
    bool ok = true;
    for (int index = 0; index < HULL_COUNT; ++index)
    {
        const HullEntry& entry = Hull(index);
        const int width = entry.design.width;
        const int height = entry.design.height;
        HullData data;
        data.name = entry.name;
        // The record keeps a relative stem with backslashes, while the frames themselves are
        // written under p_root with forward slashes.
        data.imageBase = std::string("Art\\ships\\") + entry.frames;
        data.price = entry.price;
        data.armour = entry.armour;
        data.maxRotation = entry.maxRotation;
        // Slots 0 to 3: the nose, the left and right wings, the tail.
        const int hullEnd = static_cast<int>(std::lround(height * HullArt::HULL_SHARE));
        // Integer division truncates: for a 64-wide hull the nose mount is (32, 2), the wings (9,
        // 28) and (54, 28), and the tail mount sits at hullEnd.
        data.mounts[0] = {static_cast<uint16_t>(width / 2), 2};
        data.mounts[1] = {static_cast<uint16_t>(width * 15 / 100), static_cast<uint16_t>(height * 45 / 100)};
        data.mounts[2] = {static_cast<uint16_t>(width * 85 / 100), static_cast<uint16_t>(height * 45 / 100)};
        data.mounts[3] = {static_cast<uint16_t>(width / 2), static_cast<uint16_t>(hullEnd)};
        // The box covers the hull, not its flames.
        data.boxX = static_cast<int16_t>(width * 12 / 100);
        data.boxY = 2;
        data.boxWidth = static_cast<uint16_t>(width - 2 * data.boxX);
        data.boxHeight = static_cast<uint16_t>(hullEnd - 2);
        const std::string file = Numbered(p_root + "/GOB/Parts", "hull", index, "hul");
        ok = Check(WriteHullData(data, file.c_str()), file, p_errors) && ok;
        const std::string frames = p_root + "/Art/ships/" + entry.frames;
        // The frames go under Art/ships with the hull's stem, drawn in TURN_GRADES turn grades.
        ok = Check(HullArt::WriteFrames(frames, entry.design, TURN_GRADES), frames + " frames", p_errors) && ok;
    }
    return ok;
}

bool ShipParts::WriteEngines(const std::string& p_root, std::vector<std::string>& p_errors)
{
    return WriteSeries(ENGINES, WriteEngineData, p_root, "engine", "eng", p_errors);
}

bool ShipParts::WriteShields(const std::string& p_root, std::vector<std::string>& p_errors)
{
    return WriteSeries(SHIELDS, WriteShieldData, p_root, "shield", "sgr", p_errors);
}

bool ShipParts::WritePowerPlants(const std::string& p_root, std::vector<std::string>& p_errors)
{
    bool ok = true;
    // number follows the table position and goes up only when the record's file name is made, so
    // the picture, the image path and the record all share it.
    int number = 0;
    for (const PlantEntry& plant : PLANTS)
    {
        const std::string picture = Numbered(p_root + "/Art/parts", "powerplant", number, "bmp");
        ok = Check(BmpWriter::Write24(picture, PowerPlantPicture(number)), picture, p_errors) && ok;
        PowerPlantData data;
        char imageFile[48];
        std::snprintf(imageFile, sizeof imageFile, "Art\\parts\\powerplant%03d.bmp", number);
        // The record names its picture by the same number, as a backslash path under the data
        // folder.
        data.imageFile = imageFile;
        data.name = plant.name;
        // The plant's output is stored in the record's number field.
        data.number = plant.output;
        data.price = plant.price;
        const std::string file = Numbered(p_root + "/GOB/Parts", "powerplant", number++, "pwp");
        ok = Check(WritePowerPlantData(data, file.c_str()), file, p_errors) && ok;
    }
    return ok;
}

bool ShipParts::WriteWeapons(const std::string& p_root, std::vector<std::string>& p_errors)
{
    // The one machine gun: found by its kind name, so it carries that name.
    WeaponData gun;
    gun.name = "Machine Gun";
    gun.price = 5000;
    gun.minDamage = 4;
    gun.maxDamage = 10;
    // Only one weapon file, weapon000.wpn, is written.
    const std::string file = Numbered(p_root + "/GOB/Parts", "weapon", 0, "wpn");
    return Check(WriteWeaponData(gun, file.c_str()), file, p_errors);
}

RgbImage ShipParts::PowerPlantPicture(int p_number)
{
    // p_number wraps over the three plants with % 3, so number 3 draws the Ember Cell core again,
    // though with 5 fins.
    const PlantEntry& plant = PLANTS[p_number % 3];
    constexpr int SIZE = 48;
    constexpr float CENTRE = SIZE * 0.5f;
    Canvas canvas(SIZE, SIZE);
    // A squat armoured drum lit from the upper left, its core glowing
    // through a round window; more cooling fins on the bigger plants.
    canvas.FillRoundedRect(5.0f, 7.0f, 38.0f, 34.0f, 8.0f, Colour{0.03f, 0.04f, 0.07f});
    // Sits one pixel inside the dark rect drawn before it, which leaves a one-pixel dark border
    // round the drum.
    canvas.FillRoundedRect(6.0f, 8.0f, 36.0f, 32.0f, 7.0f,
                           Paint::Linear(6.0f, 8.0f, 42.0f, 40.0f,
                                         {{0.0f, Colour{0.78f, 0.8f, 0.84f}},
                                          {0.5f, Colour{0.45f, 0.48f, 0.54f}},
                                          {1.0f, Colour{0.16f, 0.17f, 0.21f}}}));
    // Fins are spread over 24 pixels from y 12: plant 0 has 2, at y 12 and 24, and plant 2 has 4,
    // at 12, 18, 24 and 30, each drawn on both sides of the drum.
    const int fins = 2 + p_number;
    for (int fin = 0; fin < fins; ++fin)
    {
        const float y = 12.0f + static_cast<float>(fin) * 24.0f / static_cast<float>(fins);
        canvas.DrawLine(8.0f, y, 13.0f, y, 1.2f, Colour{0.12f, 0.13f, 0.17f});
        canvas.DrawLine(35.0f, y, 40.0f, y, 1.2f, Colour{0.12f, 0.13f, 0.17f});
    }
    // The dark disc is one pixel wider than the window drawn over it, so it frames the core.
    canvas.FillCircle(CENTRE, CENTRE, 10.5f, Colour{0.03f, 0.04f, 0.07f});
    canvas.FillCircle(
        CENTRE, CENTRE, 9.5f,
        Paint::Radial(CENTRE, CENTRE, 9.5f,
                      {{0.0f, Colour{1.0f, 1.0f, 0.95f}}, {0.45f, plant.core}, {1.0f, plant.core.Scaled(0.35f)}}));
    canvas.Glow(CENTRE, CENTRE, 6.0f, plant.core.WithAlpha(0.5f));
    canvas.FillEllipse(CENTRE - 3.5f, CENTRE - 4.0f, 3.0f, 2.0f, Colour{1.0f, 1.0f, 1.0f, 0.45f});
    // The seed depends on the number, so each picture has its own grain, yet the same grain on
    // every run.
    canvas.AddNoise(0.012f, 700 + static_cast<uint64_t>(p_number));
    return canvas.ToKeyedImage();
}
