#include <benchmark/benchmark.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "formats/PathResolver.h"

// Every file the game opens is resolved first: a name in the data's own case
// costs a stat per component, a name in another case is found in a kept
// listing and confirmed, and a name that is not there reads its folders
// again (a missing file is never answered from a listing). The folder holds
// as many bitmaps as a generated Art folder; names are relative to the data
// folder, as the game's are.

namespace
{
constexpr int FILES = 300;

// Kept as plain characters so the clean-up at exit does not depend on the
// order in which static strings are destroyed.
char s_root[128];

void RemoveFolder()
{
    if (s_root[0] == '\0')
        return;
    char art[160];
    std::snprintf(art, sizeof(art), "%s/Art", s_root);
    for (int i = 0; i < FILES; ++i)
    {
        char path[192];
        std::snprintf(path, sizeof(path), "%s/tile%03d.bmp", art, i);
        std::remove(path);
    }
    ::rmdir(art);
    ::rmdir(s_root);
}

// The folder "<root>/Art" with FILES empty bitmaps, made once per run.
const char* Root()
{
    if (s_root[0] != '\0')
        return s_root;
    const char* temp = std::getenv("TMPDIR");
    std::snprintf(s_root, sizeof(s_root), "%s/zep-resolver-XXXXXX", temp != nullptr && *temp ? temp : "/tmp");
    if (::mkdtemp(s_root) == nullptr)
        return nullptr;
    std::atexit(RemoveFolder);
    const std::string art = std::string(s_root) + "/Art";
    ::mkdir(art.c_str(), 0700);
    for (int i = 0; i < FILES; ++i)
    {
        char path[192];
        std::snprintf(path, sizeof(path), "%s/tile%03d.bmp", art.c_str(), i);
        if (FILE* file = std::fopen(path, "wb"))
            std::fclose(file);
    }
    return s_root;
}

void Resolve(benchmark::State& p_state, const char* p_name)
{
    const char* root = Root();
    if (root == nullptr)
    {
        p_state.SkipWithError("no temporary folder");
        return;
    }
    // The game resolves its names relative to the data folder, its working folder.
    char old[4096];
    if (::getcwd(old, sizeof(old)) == nullptr || ::chdir(root) != 0)
    {
        p_state.SkipWithError("cannot enter the folder");
        return;
    }
    for (auto _ : p_state)
        benchmark::DoNotOptimize(PathResolver::Resolve(p_name));
    if (::chdir(old) != 0)
        p_state.SkipWithError("cannot return to the working folder");
}

void BM_ResolveExactCase(benchmark::State& p_state)
{
    Resolve(p_state, "Art/tile150.bmp");
}
BENCHMARK(BM_ResolveExactCase);

void BM_ResolveOtherCase(benchmark::State& p_state)
{
    Resolve(p_state, "art\\TILE150.BMP");
}
BENCHMARK(BM_ResolveOtherCase);

void BM_ResolveMissing(benchmark::State& p_state)
{
    Resolve(p_state, "art\\tile999.bmp");
}
BENCHMARK(BM_ResolveMissing);
} // namespace
