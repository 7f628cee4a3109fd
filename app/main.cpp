#include "app/GameWiring.h"
#include "engine/Application.h"

int main()
{
    Application app;
    GameWiring::Install();
    if (app.Init(1024, 768, 32))
    {
        app.Run();
    }
    return app.Shutdown();
}
