// Playing a path: key stepping, interpolation and the transformation.
#include "engine/graphics/jwlPathState.h"

#include <stdexcept>

#include "engine/graphics/jwlInterpolation.h"
#include "engine/graphics/jwlMath.h"

namespace {

// Neighbouring keys wrap around both ends of the list.
int Wrap(int index, int count) { return ((index % count) + count) % count; }

}  // namespace

// Recomputes the transformation at once, so Transform() reflects the new parent without waiting
// for the next Update.
void TJWLPathState::SetParent(const TMatrix& parent) {
  FParent = parent;
  UpdateTransform();
}

// Throws before touching any field, so a state without a path keeps its previous values. An empty
// key list gives the origin, no rotation and white; otherwise key 0 is copied exactly, with no
// interpolation.
void TJWLPathState::Reset() {
  if (FPath == nullptr) throw std::logic_error("Path state reset without a path");
  FParent = Matrix_Identity;
  FDone = false;
  FIndex = 0;
  FTime = 0;
  if (FPath->Items.Count() == 0) {
    FPosition = Vector3f_Zero;
    FRotation = Vector3f_Zero;
    FColor = clrWhite;
  } else {
    const TJWLPathKey& first = FPath->Items.Items(0);
    FPosition = first.Position;
    FRotation = first.Rotation;
    FColor = first.Color;
  }
  UpdateTransform();
}

void TJWLPathState::Update(float frameTime) {
  const TJWLPathKeyList* keys = FPath != nullptr ? &FPath->Items : nullptr;
  // A missing or empty path finishes playback at once, and the early return keeps the key list
  // from being read.
  if (keys == nullptr || keys->Count() == 0) FDone = true;
  if (FDone) return;
  const int count = keys->Count();
  // Restarts at key 0 when the index no longer fits the list, for example after the path was
  // swapped for a shorter one.
  if (FIndex < 0 || FIndex >= count) FIndex = 0;

  FTime += frameTime;
  // A key's Time is how long the state stays on it. Example: key 0 with Time 0.5 and frames of 0.2
  // gives FTime 0.2, 0.4, then 0.6 > 0.5, so the index becomes 1 and FTime becomes 0. Reaching the
  // time exactly does not step.
  if (FTime > keys->Items(FIndex).Time) {
    ++FIndex;
    if (FPath->Looped) {
      if (FIndex >= count) FIndex = 0;
    } else if (FIndex >= count - 1) {
      FDone = true;
      FIndex = count - 1;
    }
    FTime = 0;  // the rest of the frame time is dropped
  }

  const float keyTime = keys->Items(FIndex).Time;
  // u is the elapsed fraction of the current key's time. Example: FTime 0.1 with keyTime 0.4 gives
  // u 0.25. A key time of zero gives u 0 instead of a division by zero.
  Interpolate(keyTime > 0 ? FTime / keyTime : 0.0f);
  // The pattern name is taken from the current key and is never blended.
  FPatternName = keys->Items(FIndex).PatternName;
  UpdateTransform();
}

// Needs a set path and a valid FIndex, which Update ensures before calling.
void TJWLPathState::Interpolate(float u) {
  const TJWLPathKeyList& keys = FPath->Items;
  const int count = keys.Count();
  const TJWLPathKey& current = keys.Items(FIndex);
  // On the last key the neighbour wraps to key 0. Example: with 3 keys, index 2 blends towards key
  // 0.
  const TJWLPathKey& next = keys.Items(Wrap(FIndex + 1, count));
  switch (FPath->Interpolation) {
    case ipLinear:
      FPosition = LinearInterpolate(current.Position, next.Position, u);
      FRotation = LinearInterpolate(current.Rotation, next.Rotation, u);
      FColor = LinearInterpolate(current.Color, next.Color, u);
      break;
    case ipCubic: {
      // Cubic mode uses one key on each side as well. Index -1 wraps to count - 1, and a
      // single-key path uses that key in all four places.
      const TJWLPathKey& before = keys.Items(Wrap(FIndex - 1, count));
      const TJWLPathKey& after = keys.Items(Wrap(FIndex + 2, count));
      FPosition = CubicInterpolate(before.Position, current.Position, next.Position, after.Position, u);
      FRotation = CubicInterpolate(before.Rotation, current.Rotation, next.Rotation, after.Rotation, u);
      // Colour stays linear, even in cubic mode.
      FColor = LinearInterpolate(current.Color, next.Color, u);
      break;
    }
    // Step mode holds the current key's position and rotation and does not assign the colour, so
    // the colour keeps its last value.
    case ipStep:
      FPosition = current.Position;
      FRotation = current.Rotation;
      break;
  }
}

float TJWLPathState::GetTimeUntilHere() const {
  if (FPath == nullptr) return 0;
  float total = 0;
  // Adds the Time of keys 0 to FIndex - 1 but not FTime. Example: times 0.5, 1.0 and 2.0 at index
  // 2 give 1.5.
  for (int i = 0; i < FIndex && i < FPath->Items.Count(); ++i) total += FPath->Items.Items(i).Time;
  return total;
}

// Must run after any change to the position, rotation or parent. Reset, SetParent and Update all
// call it.
void TJWLPathState::UpdateTransform() {
  // Rotate about the key's own origin, place it, then apply the parent.
  const TMatrix local = Matrix_Multiply(Matrix_Rotation(FRotation), Matrix_Translation(FPosition));
  FTransform = Matrix_Multiply(local, FParent);
}
