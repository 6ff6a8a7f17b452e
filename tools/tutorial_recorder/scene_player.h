// Plays a scene through the headless driver one video frame per game frame: the pointer glides to each cell
// before the move and the moves happen at their times, as a player's hand would make them.
#pragma once

#include "scene.h"

#include <functional>
#include <string>
#include <vector>

struct TSoundCue {
  std::string Name;
  double At = 0;  // seconds from the start of the video
};

class TScenePlayer {
 public:
  // The level must be loaded in the driver already. The pointer starts at `rest`, off the board; `meter` is
  // where the video shows the power-up meter (the game's own button lies outside the picture).
  TScenePlayer(TMatch3Driver& driver, const TScene& scene, int framesPerSecond, TMatch3Driver::TPoint rest,
               TMatch3Driver::TPoint meter);
  TScenePlayer(const TScenePlayer&) = delete;
  TScenePlayer& operator=(const TScenePlayer&) = delete;
  ~TScenePlayer();

  // Plays the whole scene, calling onFrame after each frame. Throws ESourceError when a step comes before the
  // one ahead of it is done, or the script runs past the end.
  void Play(const std::function<void()>& onFrame);

  int Frame() const { return FFrames; }  // frames played, the one just played included
  double Time() const { return static_cast<double>(FFrames) / FFramesPerSecond; }
  TMatch3Driver::TPoint Pointer() const { return FPointer; }
  bool Pressed() const { return FPressed; }
  // The sound effects the board asked for, with the time of the frame that asked.
  const std::vector<TSoundCue>& Cues() const { return FCues; }

 private:
  void PlayStep(const TSceneStep& step);
  void Glide(TMatch3Driver::TPoint to, double seconds);
  void Press(TMatch3Driver::TPoint at);
  void Release(TMatch3Driver::TPoint at);
  void Hold();
  void StepUntil(int frame);
  void OnFrame();

  TMatch3Driver& FDriver;
  const TScene& FScene;
  int FFramesPerSecond;
  TMatch3Driver::TPoint FPointer;
  TMatch3Driver::TPoint FMeter;
  bool FPressed = false;
  int FFrames = 0;
  size_t FSoundsHeard = 0;
  std::vector<TSoundCue> FCues;
  const std::function<void()>* FOnFrame = nullptr;
};
