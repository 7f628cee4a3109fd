#include <benchmark/benchmark.h>

#include <string>

#include "engine/draw/font.h"

// Widgets measure their texts every frame to centre them, so measuring must
// stay a plain table walk; the literal text preparation runs on every print.

namespace
{
const char* const SIXTY_CHARACTERS = "Destroy the pirate base and return to the carrier 100%% safe";

void BM_GetTextWidth(benchmark::State& p_state)
{
    // Built without a window: the widths are there, the glyph texture is not
    // needed.
    static Font s_font("Tahoma", 12, 0);
    for (auto _ : p_state)
    {
        benchmark::DoNotOptimize(s_font.GetTextWidth(SIXTY_CHARACTERS));
    }
}
BENCHMARK(BM_GetTextWidth);

void BM_PrepareLiteral(benchmark::State& p_state)
{
    char out[Font::MAX_TEXT_LENGTH + 1];
    for (auto _ : p_state)
    {
        benchmark::DoNotOptimize(Font::PrepareLiteral(SIXTY_CHARACTERS, out, sizeof(out)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PrepareLiteral);

void BM_PrepareLiteralLongText(benchmark::State& p_state)
{
    // A briefing-sized text, cut at the buffer's end.
    const std::string text(4000, 'x');
    char out[Font::MAX_TEXT_LENGTH + 1];
    for (auto _ : p_state)
    {
        benchmark::DoNotOptimize(Font::PrepareLiteral(text.c_str(), out, sizeof(out)));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_PrepareLiteralLongText);
} // namespace
