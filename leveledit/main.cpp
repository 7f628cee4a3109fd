// The level editor's entry point; everything else is in the editor library.
#include "leveledit/EditorApp.h"

int main(int p_argc, char** p_argv)
{
    wxApp::SetInstance(new EditorApp);
    return wxEntry(p_argc, p_argv);
}
