// Program-wide state of the application: folders, the game object, flags and named colours.
#pragma once

#include "platform/bsl_types.h"

#include <cstdint>
#include <string>

class TGame;
class TJWLGuiEngineEX;

// Folders, UTF-8, each with a trailing separator.
extern std::string DirApp;
extern std::string DirHome;
extern std::string DataFolder;
extern std::string SaveGameFolder;
extern std::string LevelFolder;

extern TGame* Game;
extern const char* const Game_Name;

// The GUI engine of the screen shown last; the script events act on it. Not owned.
extern TJWLGuiEngineEX* GuiEngineEX;
// The screen the credits return to.
extern uint32_t TelaVoltaCreditos;

extern bslTCamera2D CameraBoard;
extern bool GamePaused;
extern bool SaveGameCorrupted;
extern bool GameStarted;
extern bool SaindoDoJogo;
extern float TimePlaying;
extern bool TemSom;
extern bslTTexture* BarraCorrecao;
extern float Coeficiente;
extern int32_t LoadingItems;
extern int32_t LoadingPos;
extern int32_t LoadingQtde;

// Reset the frame timer at the next draw, so a long blocking step is not one huge frame.
extern bool NeedResetTimer;
// A background image load is running.
extern bool LoadingThread;
// The left button as last sent to the screens (pressed until released).
extern bool MouseLeftDown;

struct TNamedColor {
  uint8_t R, G, B, A;
  uint32_t RGB() const { return (uint32_t(R) << 16) | (uint32_t(G) << 8) | B; }
};

constexpr TNamedColor VermelhoClaro{250, 160, 160, 255};
constexpr TNamedColor AmareloEspecial{255, 254, 0, 255};
constexpr TNamedColor Laranja{255, 113, 18, 255};
constexpr TNamedColor Beginho{189, 179, 145, 255};
constexpr TNamedColor Amerelo{189, 135, 70, 255};
