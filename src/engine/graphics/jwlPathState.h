// Plays a path over time: the current key, position, rotation, colour, pattern name and transformation.
#pragma once

#include <string>

#include "engine/graphics/jwlPath.h"
#include "engine/graphics/jwlTypes.h"

class TJWLPathState {
 public:
  // The path is not owned and must outlive the state (or be replaced first).
  void SetPath(const TJWLPath* path) { FPath = path; }
  const TJWLPath* Path() const { return FPath; }
  void SetParent(const TMatrix& parent);

  // Back to key 0 with the identity parent. Raises when no path is set.
  void Reset();
  // Advances by the frame time in seconds; passes at most one key per call.
  void Update(float frameTime);
  // Sum of the times of the keys before the current one.
  float GetTimeUntilHere() const;

  bool Done() const { return FDone; }
  int Index() const { return FIndex; }
  float Time() const { return FTime; }
  const TVector3f& Position() const { return FPosition; }
  const TVector3f& Rotation() const { return FRotation; }
  const TColor4f& Color() const { return FColor; }
  const std::string& PatternName() const { return FPatternName; }
  const TMatrix& Transform() const { return FTransform; }

 private:
  void Interpolate(float u);
  void UpdateTransform();

  const TJWLPath* FPath = nullptr;
  bool FDone = false;
  TMatrix FTransform = Matrix_Identity;
  TVector3f FRotation;
  TMatrix FParent = Matrix_Identity;
  TColor4f FColor = clrWhite;
  int FIndex = 0;
  float FTime = 0;  // since leaving the current key
  TVector3f FPosition;
  std::string FPatternName;
};
