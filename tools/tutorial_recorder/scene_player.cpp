// Playing a scene's steps frame by frame.
#include "scene_player.h"

#include <cmath>

namespace {

// How long the pointer takes to reach the cell of a move, and to cross one cell in a drag.
constexpr double kGlideSeconds = 0.5, kDragSeconds = 0.2;
// How long a press is held on a cell before the drag or the release, so it shows.
constexpr double kHoldSeconds = 0.12;

}  // namespace

// Sets the driver's frame time to 1/fps and registers OnFrame, so each driver Step advances this
// player's frame count.
TScenePlayer::TScenePlayer(TMatch3Driver& driver, const TScene& scene, int framesPerSecond,
                           TMatch3Driver::TPoint rest, TMatch3Driver::TPoint meter)
    : FDriver(driver), FScene(scene), FFramesPerSecond(framesPerSecond), FPointer(rest), FMeter(meter) {
  FDriver.SetFrameTime(1.0f / static_cast<float>(framesPerSecond));
  FDriver.SetFrameListener([this] { OnFrame(); });
}

// Unregisters the listener so the driver no longer calls into a destroyed player.
TScenePlayer::~TScenePlayer() { FDriver.SetFrameListener(nullptr); }

// The caller's callback is reachable only while Play runs. Steps play in order, then frames run up
// to the scene's total: 8 s at 30 fps is 240. It fails if the moves already ran past that total.
void TScenePlayer::Play(const std::function<void()>& onFrame) {
  FOnFrame = &onFrame;
  for (const TSceneStep& step : FScene.Steps) PlayStep(step);
  const auto total = static_cast<int>(std::lround(FScene.Seconds * FFramesPerSecond));
  if (FFrames > total)
    FailAt(FScene.FileName, {FScene.Steps.back().Line, 0},
           "the last move ends at " + std::to_string(Time()) + " s, after the end of the scene");
  StepUntil(total);
  FOnFrame = nullptr;
}

void TScenePlayer::PlayStep(const TSceneStep& step) {
  // The glide starts kGlideSeconds before the step's time: at 30 fps, a step at 2.0 s starts at
  // frame 45. It fails if the previous move has already gone past that frame.
  const auto glideStart = static_cast<int>(std::lround((step.At - kGlideSeconds) * FFramesPerSecond));
  if (glideStart < FFrames)
    FailAt(FScene.FileName, {step.Line, 0},
           "the move comes before the pointer can reach it (the move ahead of it ends at " + std::to_string(Time()) +
               " s, and the pointer takes " + std::to_string(kGlideSeconds) + " s)");
  StepUntil(glideStart);
  // Arming glides to the meter point, presses the meter through the driver, and fails when Arm
  // returns false.
  if (step.Action == TSceneAction::saArm) {
    Glide(FMeter, kGlideSeconds);
    // The press lands on the game's meter button, wherever the picture shows it.
    if (!FDriver.Arm())
      FailAt(FScene.FileName, {step.Line, 0}, "the meter arms no tool: its charge is below the axe's");
    Hold();
    return;
  }
  const TMatch3Driver::TPoint first = FDriver.Centre(step.Cells.front());
  Glide(first, kGlideSeconds);
  if (step.Action == TSceneAction::saAim) {
    if (FDriver.ArmedTool() == bpNone) FailAt(FScene.FileName, {step.Line, 0}, "no tool is armed to aim");
    FDriver.Aim(step.Cells.front());
    Hold();
    return;
  }
  // Swap, pop and chain all begin with a press that is held on the first cell.
  Press(first);
  switch (step.Action) {
    case TSceneAction::saSwap: {
      const TMatch3Driver::TPoint other = FDriver.Centre(TMatch3Driver::Neighbour(step.Cells.front(), step.Direction));
      Glide(other, kDragSeconds);
      Release(other);
      break;
    }
    case TSceneAction::saPop:
      Release(first);
      break;
    case TSceneAction::saChain:
      // A chain drags through each following cell and releases where the pointer ends, on the last
      // cell.
      for (size_t i = 1; i < step.Cells.size(); ++i) Glide(FDriver.Centre(step.Cells[i]), kDragSeconds);
      Release(FPointer);
      break;
    case TSceneAction::saArm:
    case TSceneAction::saAim:
      break;
  }
}

// One mouse move per frame along the straight line, eased at both ends.
void TScenePlayer::Glide(TMatch3Driver::TPoint to, double seconds) {
  const TMatch3Driver::TPoint from = FPointer;
  // At least one frame, so even a very short glide reaches its target.
  const int frames = std::max(1, static_cast<int>(std::lround(seconds * FFramesPerSecond)));
  for (int i = 1; i <= frames; ++i) {
    const double t = static_cast<double>(i) / frames;
    // A smoothstep curve: t = 0.25 gives 0.15625, and t = 0.5 gives 0.5.
    const double eased = t * t * (3 - 2 * t);
    FPointer = {static_cast<int32_t>(std::lround(from.X + (to.X - from.X) * eased)),
                static_cast<int32_t>(std::lround(from.Y + (to.Y - from.Y) * eased))};
    FDriver.Move(FPointer);
  }
}

void TScenePlayer::Press(TMatch3Driver::TPoint at) {
  FPointer = at;
  FPressed = true;
  FDriver.Press(at);
  Hold();
}

// Advances the frame count by the hold time: 0.12 s at 30 fps is 3.6, rounded to 4 frames.
void TScenePlayer::Hold() { StepUntil(FFrames + static_cast<int>(std::lround(kHoldSeconds * FFramesPerSecond))); }

void TScenePlayer::Release(TMatch3Driver::TPoint at) {
  FPointer = at;
  FPressed = false;
  FDriver.Release(at);
}

// Depends on OnFrame raising FFrames for each Step. It does nothing if the frame has already been
// reached.
void TScenePlayer::StepUntil(int frame) {
  while (FFrames < frame) FDriver.Step();
}

// Counts the frame and records each sound the driver added since the last frame, stamped with the
// current time. FSoundsHeard indexes into the driver's growing list.
void TScenePlayer::OnFrame() {
  ++FFrames;
  const auto& sounds = FDriver.Sounds();
  for (; FSoundsHeard < sounds.size(); ++FSoundsHeard) FCues.push_back({sounds[FSoundsHeard].Name, Time()});
  if (FOnFrame != nullptr && *FOnFrame) (*FOnFrame)();
}
