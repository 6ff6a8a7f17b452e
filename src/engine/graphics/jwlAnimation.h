// Frame animations over an image's patterns: the JWLANI file, frame timing and named animation sets.
#pragma once

#include "engine/graphics/jwlStream.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TJWLImage;

inline constexpr size_t JWL_FRAME_RECORD_SIZE = 1 + 128 + 4 + 4;

struct TJWLAnimationFrame {
  std::string Name;  // at most 128 characters
  float Time = 0;    // seconds on screen
  int32_t Pattern = 0;
};

struct TJWLAnimationState {
  bool Active = false;
  float Time = 0;
  int32_t Index = 0;
  int32_t Pattern = -1;  // -1 when the animation has no frames
};

class TJWLAnimation {
 public:
  static constexpr int32_t Version = 1;

  std::string Name = "Animation";
  TJWLImage* Image = nullptr;  // not owned
  std::string ImageName;
  bool Looped = false;
  int32_t FrameRate = 24;  // stored only; timing uses each frame's Time

  int FrameCount() const { return static_cast<int>(FFrames.size()); }
  const TJWLAnimationFrame& Frames(int index) const { return FFrames.at(static_cast<size_t>(index)); }
  void AddFrame(const TJWLAnimationFrame& frame);
  void ClearFrames() { FFrames.clear(); }

  void LoadFromFile(const std::string& fileName);
  void LoadFromStream(TJWLReader& reader);
  void SaveToFile(const std::string& fileName) const;
  void SaveToStream(TJWLWriter& writer) const;

  // Back to the first frame, active.
  void Reset(TJWLAnimationState& state) const;
  // Advances at most one frame per call; the time beyond the frame's end is dropped.
  void Update(TJWLAnimationState& state, float frameTime) const;
  float GetDuration() const;
  // Every frame's time becomes 1 / rate.
  void SetFramerate(int32_t rate);

 private:
  std::vector<TJWLAnimationFrame> FFrames;
};

class TJWLAnimationSet {
 public:
  std::string Name;
  TJWLAnimation* Animation = nullptr;  // the active one
  TJWLAnimationState State;

  int Count() const { return static_cast<int>(FAnimations.size()); }
  TJWLAnimation& Items(int index) const { return *FAnimations.at(static_cast<size_t>(index)); }
  // Appends; the first animation loaded becomes active.
  TJWLAnimation& LoadAnimation(const std::string& fileName);
  // Both compare names ignoring case.
  int IndexOf(std::string_view name) const;
  TJWLAnimation* Find(std::string_view name) const;
  // Resets the state only when the animation changes; the state is active afterwards either way.
  void Activate(TJWLAnimation& animation);
  void Reset();
  void Update(float frameTime);

 private:
  std::vector<std::unique_ptr<TJWLAnimation>> FAnimations;
};
