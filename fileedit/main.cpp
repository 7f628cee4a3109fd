/*
 * Supplies the program's entry point, which creates ZepFilesApp and runs its event loop.
 */
#include "fileedit/ZepFilesApp.h"

wxIMPLEMENT_APP(ZepFilesApp);
