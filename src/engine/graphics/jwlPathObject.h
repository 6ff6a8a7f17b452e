// A path bundled with the state that plays it: the form every tile and piece animation uses.
#pragma once

#include "engine/graphics/jwlPath.h"
#include "engine/graphics/jwlPathState.h"

class TPathObject {
 public:
  // An empty path with these settings and a state bound to it.
  TPathObject(bool looped, TJWLPathInterpolation interpolation);
  // The state points at the path it owns.
  TPathObject(const TPathObject&) = delete;
  TPathObject& operator=(const TPathObject&) = delete;

  void AddKey(const TJWLPathKey& key) { Path.Items.Add(key); }
  void AddKey(const TVector3f& position, const TVector3f& rotation, const TColor4f& color, float time);
  void Reset() { PathState.Reset(); }
  void doMove(float frameTime) { PathState.Update(frameTime); }
  // Raise "Path Index is out of range" past the last key (LastKey on an empty path too).
  const TJWLPathKey& Key(int index) const { return Path.Items.Items(index); }
  const TJWLPathKey& LastKey() const { return Path.Items.Items(Path.Items.Count() - 1); }
  int getTotalKeys() const { return Path.Items.Count(); }
  // Removes every key.
  void Limpa() { Path.Items.Clear(); }
  void setInterpolation(TJWLPathInterpolation interpolation) { Path.Interpolation = interpolation; }
  void setLooped(bool looped) { Path.Looped = looped; }

  TJWLPath Path;
  TJWLPathState PathState;
};
