// Drawing particles through the pattern draws of the system's texture image.
#pragma once

class TJWLParticleSystem;

// Flat particles facing the screen: each one a square of its size, centred on its position, turned by
// its angle, tinted by its colour, showing the image pattern it was given. Returns the count drawn.
int JWLRenderParticlesAlignZ(TJWLParticleSystem& system);
