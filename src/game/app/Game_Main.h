// Program entry of the game: handlers, the application object, the window, the platform loop.
#pragma once

// Returns the process's exit status.
int GameMain(int argc, char** argv);
