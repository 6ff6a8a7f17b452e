// What a tool that draws the board loads from the data folder, as the game loads it: the board's atlas, the
// interface atlas (the power-up tools), the particle sheets and the particle effects.
#pragma once

#include <string>

#include "engine/graphics/jwlTypes.h"

class TBoard;
class TJWLImageList;
class TMatch3Engine;

// Needs a window (textures). A missing particle sheet is logged and left out.
void LoadBoardImages(TJWLImageList& images, const std::string& dataFolder);
// Gives the engine's particle managers the effects of "particles/" and the images' textures; a file that does
// not load is logged and left out.
void AttachParticleEffects(TMatch3Engine& engine, TJWLImageList& images, const std::string& dataFolder);

// A plain stand-in for the level HUD's power-up meter: the button, and in it the tool the charge reaches, drawn
// at the cursor instead while that tool is armed.
void DrawMeterStandIn(TJWLImageList& images, const TBoard& board, const TRectf& button, TVector2f cursor);
