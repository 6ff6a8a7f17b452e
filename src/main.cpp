// Entry: nothing but starting the application.
#include "game/app/Game_Main.h"

int main(int argc, char** argv) { return GameMain(argc, argv); }
