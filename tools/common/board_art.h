// What a tool that draws the board loads from the data folder, as the game loads it: the board's atlas, the
// interface atlas (the power-up tools), the particle sheets and the particle effects.
#pragma once

#include <string>

class TJWLImageList;
class TMatch3Engine;

// Needs a window (textures). A missing particle sheet is logged and left out.
void LoadBoardImages(TJWLImageList& images, const std::string& dataFolder);
// Gives the engine's particle managers the effects of "particles/" and the images' textures; a file that does
// not load is logged and left out.
void AttachParticleEffects(TMatch3Engine& engine, TJWLImageList& images, const std::string& dataFolder);
