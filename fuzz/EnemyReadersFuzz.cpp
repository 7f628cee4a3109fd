// Seeds: *.nme
// The game and the game file editor read one enemy file format: on any bytes
// the game's ship, its record and the editor's record agree on the ten fields
// they share, and each writer's output reads back and writes again to the
// same bytes.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "engine/draw/PhysicalDesc.h"
#include "formats/Fileio.h"
#include "support/FuzzFile.h"
#include "formats/EnemyRecord.h"
#include "world/ships/EnemyShip.h"
#include "world/ships/PartCatalog.h"
#include "world/weapons/Weapon.h"

namespace
{
std::string Bytes(const std::string& p_path)
{
    std::ifstream file(p_path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
}

void Require(bool p_holds)
{
    if (!p_holds)
        std::abort();
}

bool SameTenFields(const EnemyRecord& p_game, const CNmeFile& p_editor)
{
    return p_game.image == p_editor.m_image && p_game.minSpeed == p_editor.m_minSpeed &&
           p_game.maxSpeed == p_editor.m_maxSpeed && p_game.maxAcceleration == p_editor.m_maxAccel &&
           p_game.rotation == p_editor.m_rotInc && p_game.weapon == p_editor.m_weapon &&
           p_game.health == p_editor.m_health && p_game.shields == p_editor.m_shields &&
           p_game.brain == p_editor.m_ai && p_game.faction == p_editor.m_faction;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* p_data, size_t p_size)
{
    if (!g_partCatalog)
        g_partCatalog = std::make_unique<PartCatalog>();
    const std::string input = WriteFuzzFile(p_data, p_size, ".nme");
    const std::string stem = input.substr(0, input.size() - 4);
    const std::string gameCopy = stem + "-game.nme";
    const std::string editorCopy = stem + "-editor.nme";

    // The game's reading: the ship takes what its record holds.
    EnemyRecord game;
    Require(game.Read(input.c_str()));
    EnemyShip ship;
    Require(ship.Load(input.c_str()));
    Require(ship.GetMinSpeed() == game.minSpeed && ship.GetMaxSpeed() == game.maxSpeed &&
            ship.GetMaxAcceleration() == game.maxAcceleration && ship.GetMaxRotation() == game.rotation &&
            ship.GetMaxArmour() == game.health && ship.GetMaxShield() == game.shields &&
            ship.GetFaction() == game.faction);
    Require(static_cast<Part*>(ship.GetWeapon(0)) == g_partCatalog->Find(game.weapon.c_str(), 5));
    if (game.hasBox)
        Require(ship.GetPhysicalDesc()->GetBoxX0() == game.boxX && ship.GetPhysicalDesc()->GetBoxY0() == game.boxY &&
                ship.GetPhysicalDesc()->GetBoxWidth() == game.boxWidth &&
                ship.GetPhysicalDesc()->GetBoxHeight() == game.boxHeight);

    // The editor reads whole ten-field records only; where it does, the two agree.
    CNmeFile editor;
    const bool editorRead = editor.load(input);
    if (editorRead)
        Require(SameTenFields(game, editor));

    // The game's record: write, read, write.
    {
        Require(game.Write(gameCopy.c_str()));
        const std::string first = Bytes(gameCopy);
        EnemyRecord again;
        Require(again.Read(gameCopy.c_str()) && again == game);
        Require(again.Write(gameCopy.c_str()) && Bytes(gameCopy) == first);
        // The editor reads the game's file and writes its ten fields: the
        // same bytes up to the box.
        CNmeFile fromGame;
        Require(fromGame.load(gameCopy) && SameTenFields(game, fromGame));
        Require(fromGame.save(editorCopy));
        const std::string tenFields = Bytes(editorCopy);
        Require(first.compare(0, tenFields.size(), tenFields) == 0);
        Require(first.size() == tenFields.size() + (game.hasBox ? 8 : 0));
    }

    // The editor's record: write, read by the game, write again.
    if (editorRead)
    {
        Require(editor.save(editorCopy));
        const std::string first = Bytes(editorCopy);
        EnemyRecord fromEditor;
        Require(fromEditor.Read(editorCopy.c_str()) && !fromEditor.hasBox && SameTenFields(fromEditor, editor));
        Require(fromEditor.Write(gameCopy.c_str()) && Bytes(gameCopy) == first);
        CNmeFile again;
        Require(again.load(gameCopy) && again.save(editorCopy) && Bytes(editorCopy) == first);
    }
    return 0;
}
