// Particle value records and enumerations: parameter ranges, emission, blending, shapes and one particle.
#pragma once

#include "engine/graphics/jwlEnumWords.h"
#include "engine/graphics/jwlTypes.h"

#include <cstdint>

// Random ranges; a draw is Min + (Max - Min) x r.
struct TJWLParticleParameter1f {
  float Min = 0;
  float Max = 0;
};

struct TJWLParticleParameter1w {
  uint16_t Min = 0;
  uint16_t Max = 0;
};

struct TJWLParticleParameterCf {
  TColor4f Min;
  TColor4f Max;
};

enum TJWLEmissionMode : uint8_t { emTime = 0, emDistance = 1 };
enum TJWLParticleBlending : uint8_t { bmNone = 0, bmAdd = 1, bmSub = 2, bmAlpha = 3 };
enum TJWLParticlePatternSize : uint8_t { ps1x1 = 0, ps2x2 = 1, ps4x4 = 2, ps8x8 = 3 };
enum TJWLParticleShape : uint8_t {
  psPoint = 0,
  psBillboard = 1,
  psBillboardRotated = 2,
  psAlignX = 3,
  psAlignXRotated = 4,
  psAlignY = 5,
  psAlignYRotated = 6,
  psAlignZ = 7,
  psAlignZRotated = 8,
  psTrail = 9,
  psTrailZ = 10
};

// Their words in effect sources, in member order.
inline constexpr TEnumWords<TJWLEmissionMode, 2> kEmissionModeWords = {{{emTime, "time"}, {emDistance, "distance"}}};
inline constexpr TEnumWords<TJWLParticleBlending, 4> kBlendingWords = {
    {{bmNone, "none"}, {bmAdd, "add"}, {bmSub, "sub"}, {bmAlpha, "alpha"}}};
inline constexpr TEnumWords<TJWLParticlePatternSize, 4> kPatternSizeWords = {
    {{ps1x1, "1x1"}, {ps2x2, "2x2"}, {ps4x4, "4x4"}, {ps8x8, "8x8"}}};
inline constexpr TEnumWords<TJWLParticleShape, 11> kShapeWords = {{{psPoint, "point"},
                                                                   {psBillboard, "billboard"},
                                                                   {psBillboardRotated, "billboard_rotated"},
                                                                   {psAlignX, "align_x"},
                                                                   {psAlignXRotated, "align_x_rotated"},
                                                                   {psAlignY, "align_y"},
                                                                   {psAlignYRotated, "align_y_rotated"},
                                                                   {psAlignZ, "align_z"},
                                                                   {psAlignZRotated, "align_z_rotated"},
                                                                   {psTrail, "trail"},
                                                                   {psTrailZ, "trail_z"}}};

// Highest member of each enumeration, for validating file bytes.
inline constexpr uint8_t JWLPAR_LAST_EMISSION_MODE = emDistance;
inline constexpr uint8_t JWLPAR_LAST_BLENDING = bmAlpha;
inline constexpr uint8_t JWLPAR_LAST_PATTERN_SIZE = ps8x8;
inline constexpr uint8_t JWLPAR_LAST_SHAPE = psTrailZ;

struct TJWLParticle {
  float Time = 0;  // age in seconds
  float Life = 0;  // 0: lives until its system dies
  float Size = 0;
  float Growth = 0;
  uint8_t Pattern = 0;
  TColor4f Color;
  uint32_t ColorRGB = 0;  // $RRGGBB of Color
  TVector3f Position;
  TVector3f Velocity;
  float Angle = 0;
  float Spin = 0;
  TRectf Bounds;  // the square the particle covers
  TVector3f PreviousPosition;
  uint8_t FinalPattern = 0;
  // What the life curves scale.
  TVector3f InitialPosition;
  float InitialSize = 0;
  TColor4f InitialColor;
};
