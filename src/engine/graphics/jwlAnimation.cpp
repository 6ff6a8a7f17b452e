// Frame animations: JWLANI read and write, timing, animation sets.
#include "engine/graphics/jwlAnimation.h"

#include "engine/graphics/jwlPattern.h"
#include "engine/graphics/jwlText.h"
#include "platform/bsl_utils.h"

#include <algorithm>

// [SECTION] Animation

void TJWLAnimation::AddFrame(const TJWLAnimationFrame& frame) {
  // When the vector is full, capacity is reserved to JWLGrowCapacity's size rather than left to
  // push_back's own growth.
  if (FFrames.size() == FFrames.capacity()) FFrames.reserve(JWLGrowCapacity(FFrames.capacity()));
  FFrames.push_back(frame);
  // Names longer than JWL_PATTERN_NAME_SIZE UTF-8 characters are cut to that length, so every
  // stored name fits the fixed name field that SaveToStream writes.
  if (JWLUtf8Length(frame.Name) > JWL_PATTERN_NAME_SIZE)
    FFrames.back().Name = utf8_Copy(frame.Name, 0, JWL_PATTERN_NAME_SIZE);
}

void TJWLAnimation::LoadFromFile(const std::string& fileName) {
  const std::vector<uint8_t> bytes = JWLLoadFile(fileName);
  TJWLReader reader(bytes);
  LoadFromStream(reader);
}

void TJWLAnimation::LoadFromStream(TJWLReader& reader) {
  reader.ExpectIdent("JWLANI", "Not a valid Jewel animation.");
  if (const int32_t version = reader.ReadInteger(); version != Version)
    throw JWLVersionError("Animation", version, Version);
  std::string name = reader.ReadString();
  std::string imageName = reader.ReadString();
  const bool looped = reader.ReadBoolean();
  const int32_t frameRate = reader.ReadInteger();
  // ReadCount checks the count against JWL_FRAME_RECORD_SIZE bytes per frame before the vector is
  // allocated.
  const size_t count = reader.ReadCount(JWL_FRAME_RECORD_SIZE, "frame");
  std::vector<TJWLAnimationFrame> frames(count);
  for (TJWLAnimationFrame& frame : frames) {
    frame.Name = reader.ReadShortString(JWL_PATTERN_NAME_SIZE);
    frame.Time = reader.ReadSingle();
    frame.Pattern = reader.ReadInteger();
  }
  // Members change only after every frame has been read, so a throw partway through the stream
  // leaves the animation as it was.
  Name = std::move(name);
  ImageName = std::move(imageName);
  Looped = looped;
  FrameRate = frameRate;
  FFrames = std::move(frames);
}

void TJWLAnimation::SaveToFile(const std::string& fileName) const {
  TJWLWriter writer;
  SaveToStream(writer);
  JWLSaveFile(fileName, writer.Bytes());
}

void TJWLAnimation::SaveToStream(TJWLWriter& writer) const {
  writer.WriteIdent("JWLANI");
  writer.WriteInteger(Version);
  writer.WriteString(Name);
  writer.WriteString(ImageName);
  writer.WriteBoolean(Looped);
  writer.WriteInteger(FrameRate);
  // The field order here must match LoadFromStream exactly, since the reader has no field tags.
  writer.WriteCount(FFrames.size());
  for (const TJWLAnimationFrame& frame : FFrames) {
    writer.WriteShortString(frame.Name, JWL_PATTERN_NAME_SIZE);
    writer.WriteSingle(frame.Time);
    writer.WriteInteger(frame.Pattern);
  }
}

void TJWLAnimation::Reset(TJWLAnimationState& state) const {
  state.Active = true;
  state.Time = 0;
  state.Index = 0;
  state.Pattern = FFrames.empty() ? -1 : FFrames.front().Pattern;
}

void TJWLAnimation::Update(TJWLAnimationState& state, float frameTime) const {
  if (!state.Active || FFrames.empty()) return;
  const int32_t last = FrameCount() - 1;
  state.Index = std::clamp(state.Index, 0, last);  // a state carried over from a longer animation
  state.Time += frameTime;
  // Example: a frame Time of 0.1 and steps of 0.06 give 0.06, which stays; then 0.12, which moves
  // on with Time reset to 0, dropping the 0.02 overshoot.
  if (FFrames[static_cast<size_t>(state.Index)].Time >= state.Time) return;
  state.Time = 0;
  if (state.Index < last) {
    ++state.Index;
  } else if (Looped) {
    state.Index = 0;
  } else {
    // A finished non-looped animation keeps Index and Pattern on its last frame; only Active turns
    // false.
    state.Active = false;
  }
  // Pattern is refreshed only when the frame changes, so callers can read it after every Update.
  state.Pattern = FFrames[static_cast<size_t>(state.Index)].Pattern;
}

float TJWLAnimation::GetDuration() const {
  float total = 0;
  for (const TJWLAnimationFrame& frame : FFrames) total += frame.Time;
  return total;
}

void TJWLAnimation::SetFramerate(int32_t rate) {
  // Example: a rate of 25 gives every frame 0.04 seconds; the FrameRate field itself is left
  // unchanged.
  if (rate <= 0) return;  // no frame can last forever or backwards
  for (TJWLAnimationFrame& frame : FFrames) frame.Time = 1.0f / static_cast<float>(rate);
}

// [SECTION] Animation set

TJWLAnimation& TJWLAnimationSet::LoadAnimation(const std::string& fileName) {
  auto animation = std::make_unique<TJWLAnimation>();
  animation->LoadFromFile(fileName);
  // Each animation sits behind its own unique_ptr, so the returned reference and the Animation
  // pointer stay valid as the vector grows.
  TJWLAnimation& added = *FAnimations.emplace_back(std::move(animation));
  if (FAnimations.size() == 1) Activate(added);
  return added;
}

int TJWLAnimationSet::IndexOf(std::string_view name) const {
  for (size_t i = 0; i < FAnimations.size(); ++i)
    if (JWLSameText(FAnimations[i]->Name, name)) return static_cast<int>(i);
  return -1;
}

TJWLAnimation* TJWLAnimationSet::Find(std::string_view name) const {
  const int index = IndexOf(name);
  return index < 0 ? nullptr : FAnimations[static_cast<size_t>(index)].get();
}

void TJWLAnimationSet::Activate(TJWLAnimation& animation) {
  // Activating the current animation again does not reset it, so a stopped one resumes from its
  // frame and time.
  if (Animation != &animation) {
    Animation = &animation;
    animation.Reset(State);
  }
  State.Active = true;
}

void TJWLAnimationSet::Reset() {
  if (Animation) Animation->Reset(State);
}

void TJWLAnimationSet::Update(float frameTime) {
  if (Animation) Animation->Update(State, frameTime);
}
