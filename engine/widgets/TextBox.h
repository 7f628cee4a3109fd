#pragma once
#include <string>
#include <vector>

#include "engine/widgets/StaticText.h"

// Text wrapped into lines no wider than the wrap width, breaking only at
// spaces: a word wider than the box keeps its own line, the word whose last
// letter crosses the limit stays on its line, the first line keeps its
// leading spaces and later lines start at a word. Changing the width re-wraps
// nothing until the next SetText.
class TextBox : public StaticText
{
public:
    static constexpr int DEFAULT_WIDTH = 300;

    TextBox();

    // Frame: the lines one below the other; true.
    bool Draw() override;

    // Contents
    void SetText(const char* p_text) override;
    void SetWidth(int p_width);
    int GetNumLines() const { return static_cast<int>(m_lines.size()); }
    const std::string& GetLine(int p_line) const { return m_lines[static_cast<size_t>(p_line)]; }

    // Size: the wrap width, and the lines times the font's height.
    uint32_t GetWidth() const override;
    uint32_t GetHeight() const override;

private:
    std::vector<std::string> m_lines;
    int m_wrapWidth;
};
