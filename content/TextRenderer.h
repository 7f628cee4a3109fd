#pragma once

#include "content/Canvas.h"
#include "content/Paint.h"

#include <string>

struct FT_LibraryRec_;
struct FT_FaceRec_;

// Draws anti-aliased text into a canvas with FreeType, from a font installed
// on the system and found through fontconfig ("DejaVu Sans:bold"). Used for
// the titles and credits in the generated art.
class TextRenderer
{
public:
    TextRenderer();
    // Loads at once (see Load); IsLoaded tells whether that worked.
    TextRenderer(const std::string& p_pattern, int p_pixelSize);
    ~TextRenderer();
    TextRenderer(const TextRenderer&) = delete;
    TextRenderer& operator=(const TextRenderer&) = delete;

    // Loading: a fontconfig pattern and a size in pixels (the em height).
    // False when no font file matches or FreeType cannot open it.
    bool Load(const std::string& p_pattern, int p_pixelSize);
    bool IsLoaded() const;
    // The font file fontconfig picks for a pattern; empty when none.
    static std::string FindFontFile(const std::string& p_pattern);

    // Metrics, in pixels
    float Measure(const std::string& p_text, float p_letterSpacing = 0.0f) const;
    float Ascent() const;
    float LineHeight() const;

    // Drawing: the text's baseline starts at (p_x, p_baseline); UTF-8 text.
    void Draw(Canvas& p_canvas, float p_x, float p_baseline, const std::string& p_text, const Paint& p_paint,
              float p_letterSpacing = 0.0f, Canvas::Blend p_blend = Canvas::Blend::OVER) const;
    void DrawCentred(Canvas& p_canvas, float p_centreX, float p_baseline, const std::string& p_text,
                     const Paint& p_paint, float p_letterSpacing = 0.0f,
                     Canvas::Blend p_blend = Canvas::Blend::OVER) const;

private:
    // Walks the glyphs of a text, calling back with each rendered glyph's
    // pen position; returns the advance of the whole text.
    template <typename VISIT>
    float Layout(const std::string& p_text, float p_letterSpacing, const VISIT& p_visit) const;
    void Release();

    FT_LibraryRec_* m_library;
    FT_FaceRec_* m_face;
};
