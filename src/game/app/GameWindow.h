// Window size chosen from the desktop, and the geometry of the side bars of a pillar-boxed screen.
#pragma once

struct TWindowSize {
  int Width = 0;
  int Height = 0;
};

// Full screen takes the desktop; a window is picked by desktop height and divided by the
// desktop scaling coefficient.
TWindowSize ChooseWindowSize(int desktopWidth, int desktopHeight, float coeficiente, bool fullScreen);

struct TBarGeometry {
  int CorrectionWidth = 0;  // design width while the bars draw (the height stays 768)
  float LeftX = 0;          // left bar: LeftX .. LeftX + Width
  float RightX = 0;         // right bar, mirrored: drawn at RightX with width -Width
  float Width = 0;
};

// Bars beside the 1024-wide game area, in the widened design space of the window's aspect (sizes in pixels).
TBarGeometry ComputeBars(int windowWidth, int windowHeight, int viewportOffsetX, int barTextureWidth);

struct bslTTexture;
// Draws the bar picture on both sides of the game area of the current window (mirrored on the right),
// then restores the 1024 x 768 design space.
void DrawSideBars(bslTTexture* bar);
