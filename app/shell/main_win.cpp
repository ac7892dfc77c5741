// QX.exe's entry point; the program is composed in app_win.cpp.
#include <windows.h>

#include "shell/app.h"

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) { return vantor::RunApp(); }
