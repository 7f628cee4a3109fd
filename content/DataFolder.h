#pragma once

#include <string>
#include <vector>

// Writes the complete default data folder the game runs in: the folder tree,
// the art, the sound effects and the music, all made here by code. Running
// it twice gives the same bytes. It does not write "./config.ini": without
// one the game uses its default bindings.
class DataFolder
{
public:
    // Generates into p_root (created if missing). False when a folder or file
    // could not be made; p_errors then names what failed.
    static bool Generate(const std::string& p_root, std::vector<std::string>& p_errors);

private:
    static bool MakeFolders(const std::string& p_root, std::vector<std::string>& p_errors);
    static bool WriteArt(const std::string& p_root, std::vector<std::string>& p_errors);
    static bool WriteSound(const std::string& p_root, std::vector<std::string>& p_errors);
};
