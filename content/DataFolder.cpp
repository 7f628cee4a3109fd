/*
 * Builds the default data folder in a fixed order: the folder tree first, then the art, the editor
 * art, the sound, the ship parts, the enemies and levels, the campaign scripts and the shop stock.
 * Each writer that takes p_errors adds its own messages. Writers that only return a bool get one
 * general message added here. Apart from a failed folder tree, a failing writer does not stop the
 * later ones, so a single call can report several failures.
 */
#include "content/DataFolder.h"

#include "content/BmpWriter.h"
#include "content/CampaignScripts.h"
#include "content/Composer.h"
#include "content/CampaignLevels.h"
#include "content/EditorArt.h"
#include "content/EnemyFleet.h"
#include "content/ExplosionArt.h"
#include "content/FrontEndArt.h"
#include "content/HudArt.h"
#include "content/MissionLevels.h"
#include "content/InterfaceArt.h"
#include "content/MenuArt.h"
#include "content/ProjectileArt.h"
#include "content/ShipParts.h"
#include "content/ShopArt.h"
#include "content/ShopStock.h"
#include "content/SlideArt.h"
#include "content/SoundEffects.h"
#include "content/TileArt.h"

#include <filesystem>
#include <system_error>

namespace
{
// The folders the game looks in, written with the capitals it uses (it
// finds them whatever their case).
const char* const FOLDERS[] = {"Art",       "Art/menu",  "Art/credits", "Campaign", "Entity",     "GOB",
                               "GOB/Parts", "Portraits", "Saves",       "Sound",    "multiplayer"};

// Wraps the 24-bit bitmap writer so that each failed picture leaves a message naming its full
// path. Callers can then chain many writes and still learn of every one that failed.
bool WriteBitmap(const std::string& p_path, const RgbImage& p_image, std::vector<std::string>& p_errors)
{
    if (BmpWriter::Write24(p_path, p_image))
        return true;
    p_errors.push_back("cannot write " + p_path);
    return false;
}
} // namespace

bool DataFolder::Generate(const std::string& p_root, std::vector<std::string>& p_errors)
{
    // Nothing else is tried when a folder is missing, because every later writer puts its files
    // into these folders.
    if (!MakeFolders(p_root, p_errors))
        return false;
    const bool art = WriteArt(p_root, p_errors);
    const bool editorArt = EditorArt::WriteAll(p_root, p_errors);
    const bool sound = WriteSound(p_root, p_errors);
    const bool parts = ShipParts::WriteAll(p_root, p_errors);
    // The && chain stops at the first failure. If the enemy files cannot be written, neither level
    // set is attempted. If the campaign levels fail, the mission levels are skipped.
    const bool fleet = EnemyFleet::WriteAll(p_root, p_errors) && CampaignLevels::WriteAll(p_root, p_errors) &&
                       MissionLevels::WriteAll(p_root, p_errors);
    // This writer takes no error list, so its failure gets one general message here.
    const bool campaigns = CampaignScripts::WriteAll(p_root);
    if (!campaigns)
        p_errors.push_back("cannot write the campaign files into " + p_root);
    const bool shops = ShopStock::WriteAll(p_root, p_errors);
    return art && editorArt && sound && parts && fleet && campaigns && shops;
}

bool DataFolder::MakeFolders(const std::string& p_root, std::vector<std::string>& p_errors)
{
    bool ok = true;
    for (const char* folder : FOLDERS)
    {
        const std::filesystem::path path = std::filesystem::path(p_root) / folder;
        std::error_code error;
        // The error_code overload does not throw, and it returns false for a folder that already
        // exists. Success is therefore judged by the is_directory check below, not by this call's
        // result.
        std::filesystem::create_directories(path, error);
        if (!std::filesystem::is_directory(path, error))
        {
            p_errors.push_back("cannot create folder " + path.string());
            ok = false;
        }
    }
    return ok;
}

bool DataFolder::WriteArt(const std::string& p_root, std::vector<std::string>& p_errors)
{
    const std::string art = p_root + "/Art";
    bool ok = WriteBitmap(art + "/cursor.bmp", InterfaceArt::Cursor(), p_errors);
    // The write comes before "&& ok" so that an earlier failure cannot short-circuit it. Every
    // picture is attempted, and ok stays false once any write fails.
    ok = WriteBitmap(art + "/button_up.bmp", InterfaceArt::Button(false), p_errors) && ok;
    ok = WriteBitmap(art + "/button_down.bmp", InterfaceArt::Button(true), p_errors) && ok;
    if (!MenuArt::WriteAll(art))
    {
        p_errors.push_back("cannot write the menu pictures into " + art);
        ok = false;
    }
    ok = WriteBitmap(art + "/menu/oakhurst_logo.bmp", SlideArt::MakersLogo(), p_errors) && ok;
    ok = WriteBitmap(art + "/menu/tallow_forge.bmp", SlideArt::TitleLogo(), p_errors) && ok;
    for (int page = 1; page <= 3; ++page)
        ok = WriteBitmap(art + "/credits/credits" + std::to_string(page) + ".bmp", SlideArt::Credits(page), p_errors) &&
             ok;
    // If the tiles fail, the explosion is not attempted, and one message covers both.
    if (!TileArt::WriteAll(art) || !ExplosionArt::WriteAll(art + "/explosion"))
    {
        p_errors.push_back("cannot write the level tiles or the explosion into " + art);
        ok = false;
    }
    // Each family's picture paths are joined to the root, not to the Art folder, so every path
    // carries its own subfolder.
    for (const auto& family :
         {HudArt::Pictures(), FrontEndArt::Pictures(), ShopArt::Pictures(), ProjectileArt::Pictures()})
        for (const NamedPicture& picture : family)
            ok = WriteBitmap(p_root + "/" + picture.path, picture.image, p_errors) && ok;
    return ok;
}

bool DataFolder::WriteSound(const std::string& p_root, std::vector<std::string>& p_errors)
{
    const std::string sound = p_root + "/Sound";
    bool ok = true;
    if (!SoundEffects::WriteAll(sound))
    {
        p_errors.push_back("cannot write the sound effects into " + sound);
        ok = false;
    }
    if (!Composer::WriteAll(sound))
    {
        p_errors.push_back("cannot write the music into " + sound);
        ok = false;
    }
    return ok;
}
