// TJWLCamada: a container drawn like a layer (its picture, then its children) that keeps its place on
// a circle about its parent's pivot as the parent turns; and the grid layers built on it.
#pragma once

#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui_ex/jwlGuiExColor.h"
#include "engine/gui_ex/jwlGuiExPicture.h"

#include <memory>
#include <optional>

class TJWLCamada : public TJWLContainer {
 public:
  static const TJWLControlClass Class;

  explicit TJWLCamada(TJWLGuiEngine& engine) : TJWLContainer(engine), FImage(JWLMakePicture(engine)) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiPicture& Image() const { return *FImage; }
  bool AdditiveBlending() const { return FAdditiveBlending; }
  void SetAdditiveBlending(bool on) { FAdditiveBlending = on; }
  TJWLColor& Color() const { return *FColor; }
  bool Focusable() const { return FFocusable; }
  void SetFocusable(bool on) { FFocusable = on; }

  std::string GetDefaultName() const override { return "Camada"; }
  bool GetFocusable() const override { return FFocusable; }
  void Update(float frameTime) override;
  void Render() override;

 private:
  // Where the camada sat about its parent's pivot when first measured.
  struct TOrbit {
    float Distance = 0;
    float Direction = 0;  // radians
    float ParentRotation = 0;
  };
  TVector2f PivotPoint() const;
  TVector2f ParentPivotPoint() const;
  void FollowParent();

  std::unique_ptr<TJWLGuiPicture> FImage;
  bool FAdditiveBlending = false;
  std::unique_ptr<TJWLColor> FColor = std::make_unique<TJWLColor>();
  bool FFocusable = true;
  std::optional<TOrbit> FOrbit;
};

// A picture on a deformable grid; drawn flat here, the wave being the grid's own effect.
class TJWLLayerGrid : public TJWLCamada {
 public:
  static const TJWLControlClass Class;
  using TJWLCamada::TJWLCamada;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  int32_t Rows() const { return FRows; }
  void SetRows(int32_t rows) { FRows = rows; }
  int32_t Cols() const { return FCols; }
  void SetCols(int32_t cols) { FCols = cols; }
  bool Active() const { return FActive; }
  void SetActive(bool on) { FActive = on; }
  float Speed() const { return FSpeed; }
  void SetSpeed(float speed) { FSpeed = speed; }
  float Movimento() const { return FMovimento; }
  void SetMovimento(float movement) { FMovimento = movement; }
  bool DontMoveBorders() const { return FDontMoveBorders; }
  void SetDontMoveBorders(bool on) { FDontMoveBorders = on; }

 private:
  int32_t FRows = 10;
  int32_t FCols = 10;
  bool FActive = false;
  float FSpeed = 1;
  float FMovimento = 5;
  bool FDontMoveBorders = false;
};

// A curtain: a grid that moves only from the chosen corners.
class TJWLLayerGridCortina : public TJWLLayerGrid {
 public:
  static const TJWLControlClass Class;
  using TJWLLayerGrid::TJWLLayerGrid;
  const TJWLControlClass& ClassInfo() const override { return Class; }

  bool UpLeft() const { return FCorners[0]; }
  void SetUpLeft(bool on) { FCorners[0] = on; }
  bool UpRight() const { return FCorners[1]; }
  void SetUpRight(bool on) { FCorners[1] = on; }
  bool DownLeft() const { return FCorners[2]; }
  void SetDownLeft(bool on) { FCorners[2] = on; }
  bool DownRight() const { return FCorners[3]; }
  void SetDownRight(bool on) { FCorners[3] = on; }

 private:
  bool FCorners[4] = {false, false, false, false};
};
