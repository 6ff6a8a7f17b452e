// Video layers; here their stored fields and hit testing.
#pragma once

#include "engine/gui_ex/jwlGuiExLayer.h"

class TJWLLayerVideo : public TJWLLayerBase {
 public:
  static const TJWLControlClass Class;

  using TJWLLayerBase::TJWLLayerBase;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  // The file, relative to the data folder.
  const std::string& Video() const { return FVideo; }
  void SetVideo(const std::string& name) { FVideo = name; }
  float Speed() const { return FSpeed; }
  void SetSpeed(float speed) { FSpeed = speed; }
  bool Active() const { return FActive; }
  void SetActive(bool on) { FActive = on; }
  bool Looped() const { return FLooped; }
  void SetLooped(bool on) { FLooped = on; }
  const std::string& OnVideoCompleted() const { return FOnVideoCompleted; }
  void SetOnVideoCompleted(const std::string& function) { FOnVideoCompleted = function; }
  bool Focusable() const { return FFocusable; }
  void SetFocusable(bool on) { FFocusable = on; }

  std::string GetDefaultName() const override { return "Video"; }
  bool GetFocusable() const override { return FFocusable; }

 private:
  std::string FVideo;
  float FSpeed = 1;
  bool FActive = true;
  bool FLooped = true;
  std::string FOnVideoCompleted;
  bool FFocusable = false;
};

// A video layer drawn through a mask.
class TJWLLayerVideoMask : public TJWLLayerVideo {
 public:
  static const TJWLControlClass Class;

  using TJWLLayerVideo::TJWLLayerVideo;
  const TJWLControlClass& ClassInfo() const override { return Class; }
};
