#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>

#include <unistd.h>

#include "engine/shell/Application.h"
#include "engine/base/ListNode.h"
#include "engine/input/Cursor.h"
#include "engine/draw/Image.h"
#include "engine/shell/Mode.h"
#include "frontend/ShopScreen.h"
#include "formats/LevelFile.h"
#include "platform/GL.h"
#include "formats/GameRandom.h"
#include "platform/MessageBox.h"
#include "world/space/Camera.h"
#include "world/hud/Hud.h"
#include "world/space/Level.h"
#include "world/campaign/Mission.h"
#include "world/space/QuadNode.h"
#include "world/space/SectorGrid.h"
#include "world/modes/MissionMode.h"
#include "world/ships/PartCatalog.h"
#include "world/ships/PlayerShip.h"

// One frame of the heads-up display in mission play on a 160 x 160 level
// with 500 and 5,000 enemy ships spread over all of it, against that level's
// world draw (stars, visible tiles and objects). The radar is the one draw
// that visits every object of the level, wherever the camera is; the world
// draws only what is in view. Both run in the real window of the game on the
// generated data; every draw ends in glFinish, so the renderer's work counts.
//
// A whole mission-play frame (update and draw) of the 500-ship level against
// a whole frame of the shop the briefing opens, in the same window: the shop
// should cost no more than playing.

namespace
{
constexpr int SIDE = 160;
constexpr int TILE = 128;

// The application in mission play on a generated level: a scratch folder
// that links the generated data's folders and adds a campaign of one
// mission and its level.
class HudScene
{
public:
    explicit HudScene(int p_ships)
    {
        m_old = std::filesystem::current_path();
        m_folder = std::filesystem::temp_directory_path() / ("zep_hud_bench_" + std::to_string(getpid()));
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
        std::filesystem::create_directories(m_folder / "Campaign");
        for (const auto& entry : std::filesystem::directory_iterator(ZEP_DATA_DIR, error))
        {
            const std::string name = entry.path().filename().string();
            if (name != "Campaign")
                std::filesystem::create_directory_symlink(entry.path(), m_folder / name, error);
        }
        std::filesystem::current_path(m_folder);
        std::ofstream("Campaign/bench.ini") << "[Entry]\nFirstMission=Bench\n[Bench]\nLevel=bench.lvl\n"
                                               "Win1=timepassed 100000 endgame\n";
        Plan(p_ships).Write("Campaign/bench.lvl");
        g_mission.SetFile("campaign\\bench.ini");

        // Silent sound, boxes on the console, no logos: mission play at once.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        MessageBox::SetSink([](const std::string& p_text, const std::string& p_caption) {
            std::fprintf(stderr, "%s: %s\n", p_caption.c_str(), p_text.c_str());
        });
        Application::SetModeFactory(CreateMode);
        if (!m_app.Init(1024, 768, 32))
        {
            m_error = "no display for the game's window";
            return;
        }
        g_player = std::make_unique<PlayerShip>(&g_mission);
        m_app.StartLoop();
        // The first pass switches to mission play, the next runs and draws it.
        for (int pass = 0; pass < 3 && m_app.RunOnePass(); ++pass)
        {
        }
        m_pMode = dynamic_cast<MissionMode*>(m_app.GetMode());
        if (m_pMode == nullptr || m_pMode->GetLevel()->GetSectorGrid() == nullptr)
        {
            m_error = "the bench level did not load";
            return;
        }
        m_camera.Follow(g_player.get());
        m_camera.SetHeading(g_player->GetHeading());
    }

    ~HudScene()
    {
        m_shop.reset();
        g_partCatalog.reset();
        m_app.Shutdown();
        Application::SetModeFactory(nullptr);
        MessageBox::ResetSink();
        g_player.reset();
        g_mission.SetFile(nullptr);
        g_mission.ClearNames();
        std::filesystem::current_path(m_old);
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    HudScene(const HudScene&) = delete;
    HudScene& operator=(const HudScene&) = delete;

    const std::string& Error() const { return m_error; }

    void DrawHud()
    {
        m_pMode->GetHud()->Draw();
        glFinish();
    }

    // The ships of the level, the player's among them.
    int CountShips() const
    {
        const SectorGrid* grid = m_pMode->GetLevel()->GetSectorGrid();
        int ships = 0;
        for (int32_t cell = 0; cell < grid->GetCellCount(); ++cell)
        {
            for (const ListNode* ship = grid->GetCell(cell)->GetList(Level::SHIPS); ship != nullptr;
                 ship = ship->GetNext())
                ++ships;
        }
        return ships;
    }

    void DrawWorld()
    {
        m_camera.Apply();
        m_pMode->GetLevel()->Draw();
        glFinish();
    }

    void PlayFrame()
    {
        m_pMode->Update(FRAME_SECONDS);
        m_pMode->Draw();
        glFinish();
    }

    // The patrol shop of the generated campaign over the briefing's
    // picture, with the catalogue it sells from.
    void OpenShop()
    {
        if (g_partCatalog == nullptr)
            g_partCatalog = std::make_unique<PartCatalog>();
        std::error_code error;
        std::filesystem::copy_file(std::filesystem::path(ZEP_DATA_DIR) / "Campaign" / "patrol.shp",
                                   "Campaign/patrol.shp", error);
        m_shopBackground.Load("art\\planets.bmp");
        m_shop = std::make_unique<ShopScreen>("Campaign/patrol.shp", &m_shopBackground, g_player.get(), &g_cursor);
    }

    // As the briefing runs it: the cursor moves and draws over the shop.
    void ShopFrame()
    {
        g_cursor.Update(FRAME_SECONDS);
        m_shop->Update(FRAME_SECONDS);
        m_shop->Draw();
        g_cursor.Draw();
        glFinish();
    }

private:
    static constexpr float FRAME_SECONDS = 1.0f / 60.0f;

    // The logos hand over to mission play at once.
    class Opening : public Mode
    {
    public:
        bool Initialize() override { return true; }
        bool Shutdown() override { return true; }
        int Update(float) override { return CODE_MISSION; }
        bool Draw() override { return true; }
        bool HandleInput(InputSystem*) override { return true; }
    };

    static Mode* CreateMode(int p_code)
    {
        if (p_code == Mode::CODE_MISSION)
        {
            auto* mode = new MissionMode;
            mode->Init(nullptr);
            return mode;
        }
        return p_code == Mode::CODE_LOGOS ? new Opening : nullptr;
    }

    // Dark space, and fighters anywhere on the level.
    static LevelFile Plan(int p_ships)
    {
        LevelFile level;
        level.m_tileSet = "Art\\space000.bmp";
        level.m_side = SIDE;
        level.m_tiles.assign(static_cast<size_t>(SIDE) * SIDE, 0);
        GameRandom::Seed(11);
        const int span = SIDE * TILE - 400;
        for (int i = 0; i < p_ships; ++i)
        {
            const int x = 200 + GameRandom::Next() % span;
            const int y = 200 + GameRandom::Next() % span;
            level.m_enemies.push_back({"000", "", x, y});
        }
        return level;
    }

    std::filesystem::path m_old;
    std::filesystem::path m_folder;
    Application m_app;
    MissionMode* m_pMode = nullptr;
    Camera m_camera;
    Image m_shopBackground;
    std::unique_ptr<ShopScreen> m_shop;
    std::string m_error;
};

// A scene of p_state.range(0) ships, with the shop open if p_shop; each
// iteration is one p_draw.
void Draws(benchmark::State& p_state, void (HudScene::*p_draw)(), bool p_shop = false)
{
    HudScene scene(static_cast<int>(p_state.range(0)));
    if (!scene.Error().empty())
    {
        p_state.SkipWithError(scene.Error().c_str());
        return;
    }
    if (p_shop)
        scene.OpenShop();
    for (auto _ : p_state)
        (scene.*p_draw)();
    p_state.counters["ships"] = scene.CountShips();
}

void BM_HudFrame(benchmark::State& p_state)
{
    Draws(p_state, &HudScene::DrawHud);
}
BENCHMARK(BM_HudFrame)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

void BM_WorldDraw(benchmark::State& p_state)
{
    Draws(p_state, &HudScene::DrawWorld);
}
BENCHMARK(BM_WorldDraw)->Arg(500)->Arg(5000)->Unit(benchmark::kMicrosecond);

// Side by side in one run: run both filters together.
void BM_MissionFrame(benchmark::State& p_state)
{
    Draws(p_state, &HudScene::PlayFrame);
}
BENCHMARK(BM_MissionFrame)->Arg(500)->Unit(benchmark::kMicrosecond);

void BM_ShopFrame(benchmark::State& p_state)
{
    Draws(p_state, &HudScene::ShopFrame, true);
}
BENCHMARK(BM_ShopFrame)->Arg(500)->Unit(benchmark::kMicrosecond);
} // namespace
