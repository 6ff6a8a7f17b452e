// TJWLPageControl: a container whose children are grouped into pages, showing one page at a time.
#pragma once

#include "engine/gui/jwlGuiContainer.h"

#include <vector>

// One page: some of the page control's children (not owned).
class TJWLPage {
 public:
  const std::vector<TJWLControl*>& Controls() const { return FControls; }
  bool Contains(const TJWLControl& control) const;

 private:
  friend class TJWLPageControl;
  std::vector<TJWLControl*> FControls;
};

class TJWLPageControl : public TJWLContainer {
 public:
  static const TJWLControlClass Class;

  explicit TJWLPageControl(TJWLGuiEngine& engine);
  const TJWLControlClass& ClassInfo() const override { return Class; }

  size_t PageCount() const { return FPages.size(); }
  const TJWLPage& Pages(size_t index) const { return FPages[index]; }
  // A new empty page at the end; its index.
  size_t AddPage();
  // Puts one of this control's children on a page (and off any other); false for another control.
  bool AddToPage(size_t page, TJWLControl& control);
  // -1 for none.
  int32_t PageIndex() const { return FPageIndex; }
  // Shows the page's controls and hides those of the other pages; an index outside -1 .. count - 1 is
  // ignored.
  void SetPageIndex(int32_t index);
  // The current page; null for none.
  const TJWLPage* Page() const { return FPageIndex < 0 ? nullptr : &FPages[static_cast<size_t>(FPageIndex)]; }

  std::string GetDefaultName() const override { return "PageControl"; }
  void ControlRemoved(TJWLControl& control) override;

 private:
  void ShowCurrentPage();

  std::vector<TJWLPage> FPages;
  int32_t FPageIndex = -1;
};
