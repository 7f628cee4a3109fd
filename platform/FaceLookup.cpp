/*
 * Resolves a family name or a pattern string to a font file through fontconfig, or lists every
 * installed font file. Both matching entry points build an FcPattern and hand it to
 * MatchAndRelease. That function records the family asked for, applies the configuration's
 * substitutions, notes which families the configuration bound firmly, and reads the best match's
 * file, face index and family. The match counts as metric-compatible when its family equals,
 * ignoring case, the one asked for or one of those firmly bound families. Fontconfig is
 * initialised on first use, and every pattern, object set and font set made here is destroyed
 * before returning.
 */
#include "platform/FaceLookup.h"

#include <fontconfig/fontconfig.h>

#include <string>
#include <vector>

namespace
{
bool InitFontConfig()
{
    // The static is initialised once, so FcInit runs on the first call only; a failure is
    // remembered and every later call returns false without retrying.
    static const bool s_ready = FcInit() == FcTrue;
    return s_ready;
}

bool ReadFace(FcPattern* p_font, FaceLookup::Face& p_face)
{
    FcChar8* file = nullptr;
    if (FcPatternGetString(p_font, FC_FILE, 0, &file) != FcResultMatch || file == nullptr)
        return false;
    int index = 0;
    // A font without an index element means face 0, the first face in the file.
    if (FcPatternGetInteger(p_font, FC_INDEX, 0, &index) != FcResultMatch)
        index = 0;
    // The file string belongs to p_font, so it is copied into the std::string before the pattern
    // is destroyed.
    p_face.path = reinterpret_cast<const char*>(file);
    p_face.index = index;
    return true;
}

std::string FirstFamily(const FcPattern* p_pattern)
{
    FcChar8* family = nullptr;
    if (FcPatternGetString(p_pattern, FC_FAMILY, 0, &family) != FcResultMatch || family == nullptr)
        return std::string();
    return reinterpret_cast<const char*>(family);
}

// The families that keep the metrics of the one asked for: the configuration
// binds its metric aliases to it firmly (strong or same), while look-alikes
// and generic names come weakly bound.
std::vector<std::string> FirmlyBoundFamilies(const FcPattern* p_substituted)
{
    std::vector<std::string> families;
    FcPatternIter iter;
    FcPatternIterStart(p_substituted, &iter);
    if (!FcPatternFindIter(p_substituted, &iter, FC_FAMILY))
        return families;
    // Every family value is walked, the asked-for name included, so the result may contain that
    // name too.
    const int count = FcPatternIterValueCount(p_substituted, &iter);
    for (int i = 0; i < count; ++i)
    {
        FcValue value;
        FcValueBinding binding = FcValueBindingWeak;
        if (FcPatternIterGetValue(p_substituted, &iter, i, &value, &binding) == FcResultMatch &&
            value.type == FcTypeString && binding != FcValueBindingWeak)
            families.emplace_back(reinterpret_cast<const char*>(value.u.s));
    }
    return families;
}

bool IsMetricCompatible(const std::string& p_asked, const std::vector<std::string>& p_same, const std::string& p_found)
{
    if (p_found.empty())
        return false;
    if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(p_asked.c_str()),
                           reinterpret_cast<const FcChar8*>(p_found.c_str())) == 0)
        return true;
    for (const std::string& family : p_same)
    {
        if (FcStrCmpIgnoreCase(reinterpret_cast<const FcChar8*>(family.c_str()),
                               reinterpret_cast<const FcChar8*>(p_found.c_str())) == 0)
            return true;
    }
    return false;
}

// Substitutes the configuration's aliases and defaults into p_pattern, takes
// the best match and destroys p_pattern.
bool MatchAndRelease(FcPattern* p_pattern, FaceLookup::Face& p_face)
{
    if (p_pattern == nullptr)
        return false;
    // The family must be read before substitution, because the configuration can add alias
    // families to the list.
    const std::string asked = FirstFamily(p_pattern);
    FcConfigSubstitute(nullptr, p_pattern, FcMatchPattern);
    FcDefaultSubstitute(p_pattern);
    // Read after both substitution steps, since the bindings exist only once the configuration has
    // run.
    const std::vector<std::string> same = FirmlyBoundFamilies(p_pattern);
    FcResult result = FcResultNoMatch;
    // The returned pattern is owned here, so it is destroyed below even when ReadFace fails.
    FcPattern* match = FcFontMatch(nullptr, p_pattern, &result);
    bool found = match != nullptr && ReadFace(match, p_face);
    if (found)
    {
        p_face.family = FirstFamily(match);
        // A pattern string without a family never counts as compatible. For example, if Arial is
        // asked for and the configuration binds Liberation Sans strongly, a Liberation Sans match
        // gives true while a DejaVu Sans match gives false.
        p_face.metricCompatible = !asked.empty() && IsMetricCompatible(asked, same, p_face.family);
    }
    if (match != nullptr)
        FcPatternDestroy(match);
    // p_pattern is destroyed on every path past the null check, so callers must not use it
    // afterwards.
    FcPatternDestroy(p_pattern);
    return found;
}
}

bool FaceLookup::Match(const char* p_family, bool p_bold, bool p_italic, double p_pixelHeight, Face& p_face)
{
    if (p_family == nullptr || !InitFontConfig())
        return false;
    FcPattern* pattern = FcPatternCreate();
    if (pattern == nullptr)
        return false;
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(p_family));
    // Only the regular or bold weight and the roman or italic slant are asked for; there are no
    // intermediate weights.
    FcPatternAddInteger(pattern, FC_WEIGHT, p_bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern, FC_SLANT, p_italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    FcPatternAddDouble(pattern, FC_PIXEL_SIZE, p_pixelHeight);
    return MatchAndRelease(pattern, p_face);
}

bool FaceLookup::MatchPattern(const char* p_pattern, Face& p_face)
{
    if (p_pattern == nullptr || !InitFontConfig())
        return false;
    // FcNameParse returns null for a string it cannot parse, which MatchAndRelease turns into
    // false.
    return MatchAndRelease(FcNameParse(reinterpret_cast<const FcChar8*>(p_pattern)), p_face);
}

std::vector<FaceLookup::Face> FaceLookup::ListAll()
{
    std::vector<Face> faces;
    if (!InitFontConfig())
        return faces;
    FcPattern* pattern = FcPatternCreate();
    // Only file and index are requested, so the listed faces keep an empty family and
    // metricCompatible false.
    FcObjectSet* objects = FcObjectSetBuild(FC_FILE, FC_INDEX, static_cast<char*>(nullptr));
    // An empty pattern matches every installed font.
    FcFontSet* set = (pattern != nullptr && objects != nullptr) ? FcFontList(nullptr, pattern, objects) : nullptr;
    if (set != nullptr)
    {
        for (int i = 0; i < set->nfont; ++i)
        {
            Face face;
            if (ReadFace(set->fonts[i], face))
                faces.push_back(face);
        }
        FcFontSetDestroy(set);
    }
    if (objects != nullptr)
        FcObjectSetDestroy(objects);
    if (pattern != nullptr)
        FcPatternDestroy(pattern);
    return faces;
}
