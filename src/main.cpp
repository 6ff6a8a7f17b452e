// Entry: nothing but starting the application.
#include "game/app/Game_Main.h"

int main() { return GameMain(); }
