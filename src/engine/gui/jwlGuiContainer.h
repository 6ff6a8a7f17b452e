// TJWLContainer: a control with children, margins and the searches of its subtree.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiControlList.h"

class TJWLContainer : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  explicit TJWLContainer(TJWLGuiEngine* engine) : TJWLControl(engine), FControls(*this) {}
  explicit TJWLContainer(TJWLGuiEngine& engine) : TJWLContainer(&engine) {}
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLControlList& Controls() { return FControls; }
  const TJWLControlList& Controls() const { return FControls; }
  const TRecti& Margins() const { return FMargins; }
  void SetMarginLeft(int32_t v) { FMargins.Left = v; }
  void SetMarginRight(int32_t v) { FMargins.Right = v; }
  void SetMarginTop(int32_t v) { FMargins.Top = v; }
  void SetMarginBottom(int32_t v) { FMargins.Bottom = v; }
  float ClientWidth() const { return Width() - static_cast<float>(FMargins.Left + FMargins.Right); }
  float ClientHeight() const { return Height() - static_cast<float>(FMargins.Top + FMargins.Bottom); }

  virtual void ControlAdded(TJWLControl&) {}
  virtual void ControlRemoved(TJWLControl&) {}

  // Depth-first; dead controls never match.
  TJWLControl* ComponentByName(std::string_view name) const;
  // "a.b.c": each step among the direct children of the one before.
  TJWLControl* ComponentByPath(std::string_view path) const;
  TJWLControl* ComponentByType(std::string_view className) const;
  // Every live control whose class or parent class has the name; containers that do not match are
  // searched inside.
  void ComponentsByType(std::string_view className, std::vector<TJWLControl*>& list) const;
  // Puts control in the place of the first live control of that name, depth-first, and frees that
  // one; false when none has the name.
  bool SetComponentByName(std::string_view name, std::unique_ptr<TJWLControl> control);
  void Clear() { FControls.Clear(); }

  void Update(float frameTime) override;
  void Render() override;
  void RenderFront() override;
  void Transform() override;
  void Moved() override;
  void Resized() override;
  void Loaded() override;
  void BeforeSave() override;
  void SetLocale(const std::string& locale) override;
  void SetSkin(TJWLSkin* skin) override;
  void SetEngine(TJWLGuiEngine& engine) override;
  void ListControls(std::vector<TJWLControl*>& list) override;

 private:
  TRecti FMargins;
  TJWLControlList FControls;
};
