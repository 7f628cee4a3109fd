/*
 * Defines the default enemy ships as a fixed table of flight and combat numbers, each paired with
 * a hull design, and writes their art and enemy records. For each type in table order, WriteAll
 * writes a preview frame and the turn frames under Art/ships. It then writes an EnemyRecord whose
 * image path points at that preview. A type's file number is its position in the table, so
 * reordering or inserting entries renumbers the files. Files produces the same names from the same
 * index without writing anything.
 */
#include "content/EnemyFleet.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>

#include "content/BmpWriter.h"
#include "content/HullArt.h"
#include "formats/EnemyRecord.h"

namespace
{
// The number of turn grades handed to HullArt::WriteFrames for every hull.
constexpr int TURN_GRADES = 4;

// One enemy kind: the numbers copied unchanged into its EnemyRecord, plus the hull design that
// draws its frames and sizes its hit box.
struct EnemyType
{
    const char* stem;
    uint16_t minSpeed;
    uint16_t maxSpeed;
    uint16_t maxAcceleration;
    uint16_t rotation;
    const char* weapon;
    uint32_t health;
    uint32_t shields;
    uint8_t brain;
    HullArt::Design design;
};

// Each design gives a square frame size in pixels, an outline and panels whose coordinates all lie
// between 0 and 1, three colours, and the cockpit, engine and nozzle settings that HullArt reads.
HullArt::Design Fighter()
{
    HullArt::Design design;
    design.width = 48;
    design.height = 48;
    design.outline = {{0.0f, 0.0f}, {0.14f, 0.18f}, {0.2f, 0.5f},  {0.9f, 0.78f},
                      {0.9f, 0.9f}, {0.3f, 0.86f},  {0.24f, 1.0f}, {0.0f, 0.96f}};
    design.panels = {{{0.3f, 0.62f}, {0.8f, 0.8f}, {0.8f, 0.86f}, {0.3f, 0.78f}}};
    design.body = Colour{0.55f, 0.18f, 0.16f};
    design.accent = Colour{0.95f, 0.75f, 0.2f};
    design.flame = Colour{1.0f, 0.5f, 0.2f};
    design.cockpitV = 0.3f;
    design.cockpitU = 0.1f;
    design.cockpitLength = 0.12f;
    design.engines = {0.12f};
    design.nozzleU = 0.09f;
    return design;
}

HullArt::Design Interceptor()
{
    HullArt::Design design;
    design.width = 52;
    design.height = 52;
    design.outline = {{0.0f, 0.0f},  {0.08f, 0.1f}, {0.16f, 0.55f}, {0.6f, 0.62f},
                      {1.0f, 0.98f}, {0.5f, 0.86f}, {0.2f, 1.0f},   {0.0f, 0.94f}};
    design.panels = {{{0.22f, 0.6f}, {0.62f, 0.68f}, {0.86f, 0.92f}, {0.3f, 0.82f}}};
    design.body = Colour{0.2f, 0.24f, 0.28f};
    design.accent = Colour{0.3f, 0.95f, 0.55f};
    design.flame = Colour{0.4f, 1.0f, 0.6f};
    design.cockpitV = 0.26f;
    design.cockpitU = 0.08f;
    design.cockpitLength = 0.14f;
    design.engines = {0.1f};
    design.nozzleU = 0.08f;
    return design;
}

HullArt::Design Bomber()
{
    HullArt::Design design;
    design.width = 72;
    design.height = 72;
    design.outline = {{0.0f, 0.05f}, {0.3f, 0.08f}, {0.45f, 0.25f}, {0.95f, 0.45f},
                      {0.95f, 0.7f}, {0.6f, 0.78f}, {0.5f, 1.0f},   {0.0f, 1.0f}};
    design.panels = {{{0.5f, 0.45f}, {0.88f, 0.55f}, {0.88f, 0.66f}, {0.5f, 0.68f}}};
    design.body = Colour{0.42f, 0.36f, 0.24f};
    design.accent = Colour{0.85f, 0.3f, 0.2f};
    design.flame = Colour{1.0f, 0.65f, 0.25f};
    design.cockpitV = 0.2f;
    design.cockpitU = 0.16f;
    design.cockpitLength = 0.09f;
    design.engines = {0.15f, 0.36f};
    design.nozzleU = 0.08f;
    return design;
}

// This is the largest hull. Its 112 pixels give an inset of 14 in WriteEnemy and a hit box of 84
// by 84.
HullArt::Design Carrier()
{
    HullArt::Design design;
    design.width = 112;
    design.height = 112;
    design.outline = {{0.0f, 0.0f},  {0.35f, 0.05f}, {0.55f, 0.2f}, {0.6f, 0.45f}, {0.95f, 0.55f},
                      {0.95f, 0.8f}, {0.6f, 0.88f},  {0.55f, 1.0f}, {0.0f, 1.0f}};
    design.panels = {{{0.62f, 0.58f}, {0.88f, 0.62f}, {0.88f, 0.76f}, {0.62f, 0.8f}},
                     {{0.08f, 0.25f}, {0.4f, 0.28f}, {0.44f, 0.6f}, {0.08f, 0.62f}}};
    design.body = Colour{0.3f, 0.3f, 0.36f};
    design.accent = Colour{0.9f, 0.55f, 0.15f};
    design.flame = Colour{0.5f, 0.7f, 1.0f};
    design.cockpitV = 0.12f;
    design.cockpitU = 0.2f;
    design.cockpitLength = 0.06f;
    design.engines = {0.15f, 0.4f};
    design.nozzleU = 0.1f;
    return design;
}

HullArt::Design Gunship()
{
    HullArt::Design design;
    design.width = 64;
    design.height = 64;
    design.outline = {{0.0f, 0.0f},  {0.25f, 0.12f}, {0.3f, 0.35f}, {0.75f, 0.45f},
                      {0.85f, 0.7f}, {0.45f, 0.82f}, {0.35f, 1.0f}, {0.0f, 0.98f}};
    design.panels = {{{0.34f, 0.46f}, {0.7f, 0.52f}, {0.76f, 0.68f}, {0.36f, 0.74f}}};
    design.body = Colour{0.25f, 0.32f, 0.5f};
    design.accent = Colour{0.95f, 0.9f, 0.3f};
    design.flame = Colour{1.0f, 0.4f, 0.7f};
    design.cockpitV = 0.24f;
    design.cockpitU = 0.12f;
    design.cockpitLength = 0.1f;
    design.engines = {0.1f, 0.3f};
    design.nozzleU = 0.08f;
    return design;
}

const std::vector<EnemyType>& Types()
{
    // The table is built on the first call and reused afterwards, so the design functions run only
    // once. Its row order fixes the file numbers: raider is air000, lancer air001, hammer air002,
    // hive air003 and warden air004.
    static const std::vector<EnemyType> TYPES = {
        // The scout a new pilot meets first: a little slower than the
        // starter ship, turning at well under half its rate and with a fifth
        // of its armour, so that a pilot who reacts as late as a person does
        // can still turn a duel round and finish it in a few hits.
        {"raider", 60, 150, 70, 60, "Machine Gun", 20, 0, 0, Fighter()},
        {"lancer", 150, 520, 260, 170, "Laser", 80, 40, 0, Interceptor()},
        // The raid leader's heavy ship: stronger and a little faster than
        // anything a pilot flies by then, but slow to turn, so that a pilot
        // who turns with it gets its nose on it and the duel is decided
        // instead of circled.
        {"hammer", 80, 200, 150, 50, "Machine Gun", 80, 40, 0, Bomber()},
        {"hive", 0, 0, 0, 0, "", 600, 200, 1, Carrier()},
        {"warden", 100, 360, 180, 110, "Multi-Laser", 220, 120, 0, Gunship()},
    };
    return TYPES;
}

std::string EnemyFile(size_t p_index)
{
    // Eight bytes hold three digits and the terminator. The modulo keeps the number to three
    // digits, so index 4 gives Entity/air004.nme.
    char digits[8];
    std::snprintf(digits, sizeof digits, "%03u", static_cast<unsigned>(p_index % 1000));
    return std::string("Entity/air") + digits + ".nme";
}

bool WriteEnemy(const std::string& p_path, const EnemyType& p_type, const std::string& p_image)
{
    // The box keeps an eighth of the frame clear on every side.
    const int inset = p_type.design.width / 8;
    EnemyRecord record;
    record.image = p_image;
    record.minSpeed = p_type.minSpeed;
    record.maxSpeed = p_type.maxSpeed;
    record.maxAcceleration = p_type.maxAcceleration;
    record.rotation = p_type.rotation;
    record.weapon = p_type.weapon;
    record.health = p_type.health;
    record.shields = p_type.shields;
    record.brain = p_type.brain;
    // Every enemy written here gets faction 1.
    record.faction = 1;
    record.hasBox = true;
    // For the 48-pixel fighter the inset is 6, so the box sits at 6, 6 and is 36 by 36. The inset
    // comes from the width alone and is used on both axes.
    record.boxX = static_cast<int16_t>(inset);
    record.boxY = static_cast<int16_t>(inset);
    record.boxWidth = static_cast<uint16_t>(p_type.design.width - 2 * inset);
    record.boxHeight = static_cast<uint16_t>(p_type.design.height - 2 * inset);
    // The record's bool is returned as is, with no message added here; WriteAll adds the message.
    return record.Write(p_path.c_str());
}
} // namespace

bool EnemyFleet::WriteAll(const std::string& p_root, std::vector<std::string>& p_errors)
{
    const std::filesystem::path root(p_root);
    bool ok = true;
    for (size_t i = 0; i < Types().size(); ++i)
    {
        const EnemyType& type = Types()[i];
        const std::string stem = std::string(type.stem) + ".bmp";
        // The bitmap is written through filesystem paths. The record below instead stores the
        // image as "Art\ships\<stem>.bmp", with backslashes.
        const std::string base = (root / "Art" / "ships" / stem).string();
        // The preview the editors show is the straight-flight frame.
        if (!BmpWriter::Write24(base, HullArt::Frame(type.design, 0.0f, false)) ||
            !HullArt::WriteFrames(base, type.design, TURN_GRADES))
        {
            p_errors.push_back("cannot write the frames of " + base);
            ok = false;
        }
        const std::string file = (root / EnemyFile(i)).string();
        // The enemy file is written even when its frames failed, so a single run can report both
        // problems.
        if (!WriteEnemy(file, type, "Art\\ships\\" + stem))
        {
            p_errors.push_back("cannot write " + file);
            ok = false;
        }
    }
    return ok;
}

std::vector<std::string> EnemyFleet::Files()
{
    std::vector<std::string> files;
    // This uses the same index loop as WriteAll, so the names match the files it writes.
    for (size_t i = 0; i < Types().size(); ++i)
        files.push_back(EnemyFile(i));
    return files;
}
