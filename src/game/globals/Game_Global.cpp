// Definitions of the program-wide application state.
#include "game/globals/Game_Global.h"

std::string DirApp;
std::string DirHome;
std::string DataFolder;
std::string SaveGameFolder;
std::string LevelFolder;

// Null until the game is created; the screens check it before each use.
TGame* Game = nullptr;
const char* const Game_Name = "Ardentine - Corvessa";

TJWLGuiEngineEX* GuiEngineEX = nullptr;
uint32_t TelaVoltaCreditos = 0;

bslTCamera2D CameraBoard;
bool GamePaused = false;
bool SaveGameCorrupted = false;
bool GameStarted = false;
bool SaindoDoJogo = false;
float TimePlaying = 0;
bool TemSom = false;
bslTTexture* BarraCorrecao = nullptr;
float Coeficiente = 1;
// The denominator and the progress of the loading bar; the loading screen caps LoadingPos at
// LoadingItems.
int32_t LoadingItems = 10;
int32_t LoadingPos = 0;
// Goes up once for each GUI file that CarregaGUI handles.
int32_t LoadingQtde = 0;

bool NeedResetTimer = false;
bool LoadingThread = false;
bool MouseLeftDown = false;
