#pragma once
#include <string>
#include <vector>

// Finds installed font files by face name through the system's font
// configuration: the family itself, an alias of it ("Arial" -> Liberation
// Sans) or its default substitute when the name is unknown. The game's bitmap
// fonts and the generator's title art share this one lookup.
class FaceLookup
{
public:
    // A font file and the index of the face inside it, with the family it
    // holds and whether that family keeps the metrics of the one asked for:
    // the family itself, or a stand-in the font configuration declares
    // metric-compatible (Liberation Sans or Arimo for Arial), as against a
    // mere look-alike or the default substitute.
    struct Face
    {
        std::string path;
        int index = 0;
        std::string family;
        bool metricCompatible = false;
    };

    // Matching (false when the font configuration has nothing at all)
    // By family name, weight, slant and size in pixels.
    static bool Match(const char* p_family, bool p_bold, bool p_italic, double p_pixelHeight, Face& p_face);
    // By a font configuration pattern ("DejaVu Sans:style=Bold").
    static bool MatchPattern(const char* p_pattern, Face& p_face);

    // Listing
    // Every installed font file, in the font configuration's order.
    static std::vector<Face> ListAll();
};
