// The layers built on TJWLLayer: scene exits, frame animations, click-to-rotate, parallax scrolling,
// pictures fitted to their size, hint-bar and get-item layers, and sprite animation files.
#pragma once

#include "engine/gui_ex/jwlGuiExLayer.h"
#include "engine/gui_ex/jwlGuiExPicture.h"

#include <memory>

class clTSpriteTree;
#include <string>

// Leads to another level file.
class TJWLLayerGoto : public TJWLLayer {
 public:
  static const TJWLControlClass Class;
  using TJWLLayer::TJWLLayer;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& LevelName() const { return FLevelName; }
  void SetLevelName(const std::string& name) { FLevelName = name; }
  int32_t Angle() const { return FAngle; }
  void SetAngle(int32_t angle) { FAngle = angle; }

 private:
  std::string FLevelName;
  int32_t FAngle = 0;
};

// Shows AnimName + "1", "2", ... of its image in turn, Speed frames per second.
class TJWLLayerAnim : public TJWLLayer {
 public:
  static const TJWLControlClass Class;
  using TJWLLayer::TJWLLayer;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  float Speed() const { return FSpeed; }
  void SetSpeed(float speed) { FSpeed = speed; }
  bool Looped() const { return FLooped; }
  void SetLooped(bool on) { FLooped = on; }
  const std::string& AnimName() const { return FAnimName; }
  void SetAnimName(const std::string& name) { FAnimName = name; }
  // The frame shown, from 0.
  int Frame(const TJWLImage& image) const;

  void Update(float frameTime) override;

 protected:
  int LayerPattern(const TJWLImage& image) const override;

 private:
  float FSpeed = 10;
  bool FLooped = true;
  std::string FAnimName;
  float FTime = 0;
};

// A plain layer here: its turning belongs to the hidden-object scenes.
class TLayerClickRotate : public TJWLLayer {
 public:
  static const TJWLControlClass Class;
  using TJWLLayer::TJWLLayer;
  const TJWLControlClass& ClassInfo() const override { return Class; }
};

// While Active, its picture scrolls by its speeds, wrapping around horizontally and vertically.
class TJWLLayerParallax : public TJWLLayer {
 public:
  static const TJWLControlClass Class;
  using TJWLLayer::TJWLLayer;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  float SpeedX() const { return FSpeed.X; }
  void SetSpeedX(float speed) { FSpeed.X = speed; }
  float SpeedY() const { return FSpeed.Y; }
  void SetSpeedY(float speed) { FSpeed.Y = speed; }
  bool Active() const { return FActive; }
  void SetActive(bool on) { FActive = on; }
  float PositionX() const { return FPosition.X; }
  void SetPositionX(float x) { FPosition.X = x; }
  float PositionY() const { return FPosition.Y; }
  void SetPositionY(float y) { FPosition.Y = y; }

  void Update(float frameTime) override;

 protected:
  void RenderLayer() override;

 private:
  TVector2f FSpeed;
  bool FActive = false;
  TVector2f FPosition;
};

// Its pattern scaled down to fit inside its size when it would not fit at Scale.
class TJwlLayerStretch : public TJWLLayer {
 public:
  static const TJWLControlClass Class;
  using TJWLLayer::TJWLLayer;
  const TJWLControlClass& ClassInfo() const override { return Class; }

 protected:
  float LayerScale(const TJWLImage& image) const override;
};

// Shows a hint in the scene's black bar when clicked (in hidden-object scenes).
class TJWLLayerBlackBar : public TJWLLayer {
 public:
  static const TJWLControlClass Class;
  using TJWLLayer::TJWLLayer;
  const TJWLControlClass& ClassInfo() const override { return Class; }
};

// A clickable item that flies into the inventory (in hidden-object scenes).
class TJWLLayerGetItem : public TJWLLayer {
 public:
  static const TJWLControlClass Class;
  explicit TJWLLayerGetItem(TJWLGuiEngine& engine)
      : TJWLLayer(engine), FImagemAnimacao(JWLMakePicture(engine)), FImagemItem(JWLMakePicture(engine)) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& ImagemAnimacao() const { return *FImagemAnimacao; }
  TJWLGuiPicture& ImagemItem() const { return *FImagemItem; }
  bool ClosePopUp() const { return FClosePopUp; }
  void SetClosePopUp(bool on) { FClosePopUp = on; }

 private:
  std::unique_ptr<TJWLGuiPicture> FImagemAnimacao;
  std::unique_ptr<TJWLGuiPicture> FImagemItem;
  bool FClosePopUp = false;
};

// A clickable diary entry (in hidden-object scenes).
class TJWLLayerGetDiaryItem : public TJWLLayer {
 public:
  static const TJWLControlClass Class;
  explicit TJWLLayerGetDiaryItem(TJWLGuiEngine& engine)
      : TJWLLayer(engine), FImagemAnimacao(JWLMakePicture(engine)) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& ImagemAnimacao() const { return *FImagemAnimacao; }
  bool ClosePopUp() const { return FClosePopUp; }
  void SetClosePopUp(bool on) { FClosePopUp = on; }
  const std::string& DiaryEvent() const { return FDiaryEvent; }
  void SetDiaryEvent(const std::string& name) { FDiaryEvent = name; }

 private:
  std::unique_ptr<TJWLGuiPicture> FImagemAnimacao;
  bool FClosePopUp = false;
  std::string FDiaryEvent;
};

// A cut-out sprite animation file played over the layer's picture.
class TCoolSprite : public TJWLLayer {
 public:
  static const TJWLControlClass Class;
  explicit TCoolSprite(TJWLGuiEngine& engine);
  ~TCoolSprite() override;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  const std::string& FileName() const { return FFileName; }
  // Loads the file from the engine's parent folder when it exists; otherwise there is no animation.
  void SetFileName(const std::string& name);
  // Null without an animation.
  const clTSpriteTree* Animation() const { return FTree.get(); }
  float Frame() const { return FFrame; }
  bool Looped() const { return FLooped; }
  void SetLooped(bool on) { FLooped = on; }
  const std::string& OnAnimationEnded() const { return FOnAnimationEnded; }
  void SetOnAnimationEnded(const std::string& function) { FOnAnimationEnded = function; }

  // A visible layer's frame advances at the file's rate; an invisible one stays at 0.
  void Update(float frameTime) override;

 protected:
  void RenderLayer() override;

 private:
  std::string FFileName;
  bool FLooped = false;
  std::string FOnAnimationEnded;
  std::unique_ptr<clTSpriteTree> FTree;
  float FFrame = 0;
};
