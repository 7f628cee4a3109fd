#include "app/GameWiring.h"
#include "engine/shell/Application.h"
#include "formats/AtomicFile.h"

int main()
{
    // A save beyond the file-size limit is then reported like any failed
    // save, and play goes on.
    AtomicFile::IgnoreFileSizeSignal();
    Application app;
    GameWiring::Install();
    if (app.Init(1024, 768, 32))
    {
        app.Run();
    }
    return app.Shutdown();
}
