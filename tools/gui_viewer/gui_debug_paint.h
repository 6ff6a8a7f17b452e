// How the GUI viewer shows controls the engine draws nothing for (the base control and the container):
// each visible control's hit shape (its polygon, else its rectangle) filled in the colour its Tag picks
// from a small palette and outlined, lighter under the pointer and darker while pressed, with its final
// alpha; children over their parent.
#pragma once

#include <cstdint>

class TJWLControl;

// The palette colour (0xRRGGBB) for a Tag; tags outside the palette take a neutral grey.
uint32_t DebugPaintColor(int32_t tag);
// Paints the control's children (and theirs), not the control itself.
void DebugPaintChildren(const TJWLControl& control);
