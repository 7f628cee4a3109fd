#pragma once

#include "content/Canvas.h"
#include "content/RgbImage.h"

#include <cstdint>
#include <string>
#include <vector>

// The level tiles: 128 x 128 bitmaps in numbered series ("Art\space000.bmp"
// on) that a level maker paints in any arrangement, so every tile of a
// series joins every other without a seam. Each series shares one
// background that wraps around the tile's edges; the tiles differ only by
// features kept clear of the edges. Also the star tile, which levels use to
// get the moving star field: nearly all transparent, so the stars show.
class TileArt
{
public:
    static constexpr int SIZE = 128;
    static constexpr int SERIES_LENGTH = 16;

    // The series written into "Art": base names and their pictures.
    static std::vector<std::string> SeriesNames();
    // Tile p_index (0 to SERIES_LENGTH - 1) of series p_series (a name of
    // SeriesNames); tile 0 of each series is its plain background.
    static RgbImage Tile(const std::string& p_series, int p_index);
    static RgbImage StarTile();

    // Writes every series and the star tile into p_artFolder; false on the
    // first file that cannot be written.
    static bool WriteAll(const std::string& p_artFolder);

private:
    // Backgrounds shared by a whole series (they wrap at the edges).
    static void SpaceBackground(Canvas& p_canvas, uint64_t p_seed);
    static void NebulaBackground(Canvas& p_canvas, uint64_t p_seed);
    // Features of one tile, clear of the edges.
    static void DistantObjects(Canvas& p_canvas, uint64_t p_seed);
    static void NebulaWisps(Canvas& p_canvas, uint64_t p_seed);
    static void Asteroids(Canvas& p_canvas, uint64_t p_seed, int p_count);
    static void Asteroid(Canvas& p_canvas, float p_x, float p_y, float p_radius, uint64_t p_seed);

    // Smooth noise that repeats every p_cells lattice steps, so a picture
    // sampled over exactly one period wraps without a seam; about 0..1.
    static float PeriodicNoise(uint64_t p_seed, float p_x, float p_y, int p_cells);
    static float PeriodicFractal(uint64_t p_seed, float p_x, float p_y, int p_cells, int p_octaves);
    // 1 inside, falling smoothly to 0 within p_margin pixels of the edges.
    static float EdgeWindow(float p_x, float p_y, float p_margin);
};
