// Video layers: a Theora file from the data folder played over the layer's picture, its sound track as a
// stream of the same name, run while the layer and its parents are visible.
#pragma once

#include "engine/gui_ex/jwlGuiExLayer.h"

#include <memory>

struct bslTVideoStream;

class TJWLLayerVideo : public TJWLLayerBase {
 public:
  static const TJWLControlClass Class;

  explicit TJWLLayerVideo(TJWLGuiEngine& engine);
  ~TJWLLayerVideo() override;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  // The file, relative to the data folder. Opens it at once when the layer can be seen.
  const std::string& Video() const { return FVideo; }
  void SetVideo(const std::string& name);
  float Speed() const { return FSpeed; }
  void SetSpeed(float speed) { FSpeed = speed; }
  bool Active() const { return FActive; }
  // Activating rewinds an open video and clears Completed.
  void SetActive(bool on);
  bool Looped() const { return FLooped; }
  void SetLooped(bool on) { FLooped = on; }
  const std::string& OnVideoCompleted() const { return FOnVideoCompleted; }
  void SetOnVideoCompleted(const std::string& function) { FOnVideoCompleted = function; }
  bool Focusable() const { return FFocusable; }
  void SetFocusable(bool on) { FFocusable = on; }

  using TJWLLayerBase::Play;
  // Plays from the start, after delay seconds when it is above 0, with the sound track when asked.
  void Play(bool withSound, float delay);
  // Skips to the end: fades out, stops the sound and completes.
  void Jump();
  bool Completed() const { return FCompleted; }
  // 0 without an open video.
  int32_t GetVideoWidth() const;
  int32_t GetVideoHeight() const;
  // The open stream (its frame number and texture), null when none.
  const bslTVideoStream* Stream() const { return FStream.get(); }
  // The sound stream's id, -1 when none plays.
  int SoundStream() const { return FSoundStream; }

  std::string GetDefaultName() const override { return "Video"; }
  bool GetFocusable() const override { return FFocusable; }
  void Update(float frameTime) override;
  void Render() override;

 private:
  struct TStreamFree {
    void operator()(bslTVideoStream* stream) const;
  };

  // The layer, its parent and its grandparent are visible.
  bool CanBeSeen() const;
  void Open();
  void Close() { FStream.reset(); }
  // Closed streams open again from the start; open ones go back to it.
  void Restart();
  void StartSound();
  void StopSound();
  void Complete();

  std::string FVideo;
  float FSpeed = 1;
  bool FActive = true;
  bool FLooped = true;
  std::string FOnVideoCompleted;
  bool FFocusable = false;
  std::unique_ptr<bslTVideoStream, TStreamFree> FStream;
  bool FCompleted = false;
  // The file could not be played; it is not tried again until SetVideo names one.
  bool FFailed = false;
  float FDelay = 0;
  bool FDelayedSound = false;
  int FSoundStream = -1;
};

// A video layer drawn through a mask.
class TJWLLayerVideoMask : public TJWLLayerVideo {
 public:
  static const TJWLControlClass Class;

  using TJWLLayerVideo::TJWLLayerVideo;
  const TJWLControlClass& ClassInfo() const override { return Class; }
};
