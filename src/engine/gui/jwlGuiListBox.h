// TJWLListBox: a list of text items, one selectable, scrolled by a sibling scroll bar, the wheel or keys.
#pragma once

#include "engine/gui/jwlGuiControl.h"
#include "engine/gui/jwlGuiFont.h"
#include "engine/gui/jwlGuiSkinObjects.h"

#include <memory>
#include <vector>

class TJWLScrollBar;

class TJWLListBox : public TJWLControl {
 public:
  static const TJWLControlClass Class;

  explicit TJWLListBox(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  TJWLGuiFont& Font() const { return *FFont; }
  TJWLListBoxSkin& Skin() { return FSkin; }
  std::vector<std::string>& Items() { return FItems; }
  const std::vector<std::string>& Items() const { return FItems; }
  // The items as one text, lines separated by CR LF; reading also takes LF or CR alone.
  std::string ItemsText() const;
  void SetItemsText(const std::string& text);
  int32_t ItemIndex() const { return FItemIndex; }
  // Ignored for an index at or past the item count; any lower one, negative too, is stored. A record holds
  // the index before the items, so an ignored index is taken when items read after it hold it.
  void SetItemIndex(int32_t index);
  int32_t ItemHeight() const { return FItemHeight; }
  void SetItemHeight(int32_t height) { FItemHeight = height; }
  const std::string& ScrollbarName() const { return FScrollbarName; }
  void SetScrollbarName(const std::string& name) { FScrollbarName = name; }
  const std::string& OnChange() const { return FOnChange; }
  void SetOnChange(const std::string& function) { FOnChange = function; }
  const TRecti& Margins() const { return FMargins; }
  void SetMarginLeft(int32_t v) { FMargins.Left = v; }
  void SetMarginRight(int32_t v) { FMargins.Right = v; }
  void SetMarginTop(int32_t v) { FMargins.Top = v; }
  void SetMarginBottom(int32_t v) { FMargins.Bottom = v; }
  // The bound scroll bar while it lives; null otherwise.
  TJWLScrollBar* Scrollbar() const;
  int32_t TopIndex() const { return FTopIndex; }
  // The selected item's text; empty without a selection.
  std::string Text() const;
  // Whole rows between the top and bottom margins.
  int32_t VisibleRows() const;

  std::string GetDefaultName() const override { return "ListBox"; }
  void SetSkin(TJWLSkin* skin) override { FSkin.SetSkin(skin); }
  void SetEngine(TJWLGuiEngine& engine) override;
  // Binds the sibling named ScrollbarName when it is a scroll bar.
  void Loaded() override;
  void Update(float frameTime) override;
  void Render() override;
  void mousePressed(const TJWLMouseEvent& event) override;
  void mouseDragged(const TJWLMouseEvent& event) override;
  bool mouseWheel(const TJWLMouseEvent& event) override;
  void keyPressed(const TJWLKeyboardEvent& event) override;

 protected:
  // The box behind the rows and the mark behind the selected row; list boxes drawn otherwise replace them.
  virtual void RenderBackground(const TRectf& client, float alpha);
  virtual void RenderSelection(const TRectf& row, float alpha);

 private:
  // ItemHeight, at least 1 so rows can be counted.
  int32_t RowHeight() const;
  // Takes the bound scroll bar's range and position, or keeps TopIndex in range without one.
  void SyncScrollbar();
  void ScrollTo(int32_t top);
  // Selects the item at y (screen); outside the items nothing changes.
  void SelectAt(int32_t y);
  // Stores a valid index and runs OnChange when it changed.
  void Select(int32_t index);

  std::vector<std::string> FItems;
  std::unique_ptr<TJWLGuiFont> FFont;
  TJWLListBoxSkin FSkin;
  std::string FOnChange;
  int32_t FItemIndex = -1;
  int32_t FWaitingIndex = -1;
  int32_t FItemHeight = 16;
  std::string FScrollbarName;
  TRecti FMargins;
  TJWLScrollBar* FScrollbar = nullptr;
  int32_t FTopIndex = 0;
};
