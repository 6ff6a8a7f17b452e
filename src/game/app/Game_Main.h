// Program entry of the game: handlers, the application object, the window, the platform loop.
#pragma once

int GameMain();
