// A path bundled with the state that plays it.
#include "engine/graphics/jwlPathObject.h"

TPathObject::TPathObject(bool looped, TJWLPathInterpolation interpolation) {
  Path.Looped = looped;
  Path.Interpolation = interpolation;
  PathState.SetPath(&Path);
}

void TPathObject::AddKey(const TVector3f& position, const TVector3f& rotation, const TColor4f& color, float time) {
  Path.Items.Add(time, position, color, rotation);
}
