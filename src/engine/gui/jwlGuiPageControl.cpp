// The page control: its class entry (the container's record only) and switching pages.
#include "engine/gui/jwlGuiPageControl.h"

#include <algorithm>

// Compares addresses, so it finds this very control object, not another one that only looks the
// same.
bool TJWLPage::Contains(const TJWLControl& control) const {
  return std::find(FControls.begin(), FControls.end(), &control) != FControls.end();
}

const TJWLControlClass TJWLPageControl::Class = {"TJWLPageControl", &TJWLContainer::Class,
                                                 &JWLCreateControl<TJWLPageControl>, {}};

TJWLPageControl::TJWLPageControl(TJWLGuiEngine& engine) : TJWLContainer(engine) {
  SetWidth(256);
  SetHeight(256);
}

size_t TJWLPageControl::AddPage() {
  FPages.emplace_back();
  return FPages.size() - 1;
}

// The parent check refuses controls that belong to any other container. Erasing the control from
// every page first keeps each child on at most one page. ShowCurrentPage then hides the control
// unless its new page is the current one.
bool TJWLPageControl::AddToPage(size_t page, TJWLControl& control) {
  if (page >= FPages.size() || control.Parent() != this) return false;
  for (TJWLPage& p : FPages) std::erase(p.FControls, &control);
  FPages[page].FControls.push_back(&control);
  ShowCurrentPage();
  return true;
}

// -1 is accepted and hides every control that is on a page; children that are on no page keep
// their visibility.
void TJWLPageControl::SetPageIndex(int32_t index) {
  if (index < -1 || index >= static_cast<int32_t>(FPages.size())) return;
  FPageIndex = index;
  ShowCurrentPage();
}

// Pages are matched by address against Page(). With index -1 that result is null, so no page
// matches and every paged control is hidden.
void TJWLPageControl::ShowCurrentPage() {
  const TJWLPage* current = Page();
  for (const TJWLPage& page : FPages)
    for (TJWLControl* control : page.FControls) control->SetVisible(&page == current);
}

// Pages hold only pointers to children, so a removed child is taken off every page.
void TJWLPageControl::ControlRemoved(TJWLControl& control) {
  for (TJWLPage& page : FPages) std::erase(page.FControls, &control);
}
