// The list box: its class entry, the scroll bar it follows, drawing, and selection by mouse and keys.
#include "engine/gui/jwlGuiListBox.h"

#include "engine/graphics/jwlText.h"
#include "engine/gui/jwlGuiContainer.h"
#include "engine/gui/jwlGuiControlDraw.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiFontProperties.h"
#include "engine/gui/jwlGuiItemsProperty.h"
#include "engine/gui/jwlGuiMarginProperties.h"
#include "engine/gui/jwlGuiScrollBar.h"
#include "platform/bsl_input.h"

#include <algorithm>

namespace {

using C = TJWLListBox;
constexpr uint8_t kStored = pfStored | pfDebug;

// ItemIndex is listed before ItemsText, so when a record is read the index can arrive before its
// items; SetItemIndex then keeps it in FWaitingIndex.
const TJWLPropertyInfo kOwn[] = {
    {"ItemIndex", ptInteger, &JWLGetter<C, &C::ItemIndex>, &JWLSetter<C, &C::SetItemIndex>, int64_t{-1}, {}, {}, {}, pfAll},
    {"ItemHeight", ptInteger, &JWLGetter<C, &C::ItemHeight>, &JWLSetter<C, &C::SetItemHeight>, int64_t{16}, {}, {}, {}, pfAll},
    {"ScrollbarName", ptString, &JWLGetter<C, &C::ScrollbarName>, &JWLSetter<C, &C::SetScrollbarName>,
     std::string(), {}, {}, {}, kStored},
    {"ItemsText", ptString, &JWLGetter<C, &C::ItemsText>, &JWLSetter<C, &C::SetItemsText>,
     std::string("1024x760\r\n800x600\r\n640x480"), {}, {}, {}, kStored},
    {"OnChange", ptString, &JWLGetter<C, &C::OnChange>, &JWLSetter<C, &C::SetOnChange>, std::string(), {}, {}, {},
     kStored},
};
// The Items object comes last in the joined list, after the margin entries.
const TJWLPropertyInfo kItems[] = {JWLItemsProperty<C>()};

const std::vector<TJWLPropertyInfo> kProperties = JWLJoinProperties(
    {kOwn, JWLFontProperties<C, &C::Font>(), JWLSkinProperties<C, &C::Skin>(), JWLMarginProperties<C>(), kItems});

}  // namespace

const TJWLControlClass TJWLListBox::Class = {"TJWLListBox", &TJWLControl::Class, &JWLCreateControl<C>, kProperties};

TJWLListBox::TJWLListBox(TJWLGuiEngine& engine)
    : TJWLControl(engine), FItems{"1024x760", "800x600", "640x480"}, FFont(std::make_unique<TJWLGuiFont>(this)) {
  SetWidth(128);
  SetHeight(256);
}

void TJWLListBox::SetEngine(TJWLGuiEngine& engine) {
  TJWLControl::SetEngine(engine);
  // Like FindAgain on the font: the stored name is looked up again among the new engine's fonts.
  if (!FFont->Name().empty()) FFont->SetName(FFont->Name());
}

std::string TJWLListBox::ItemsText() const {
  std::string text;
  // Example: {"a","b"} gives "a\r\nb", and no items give "".
  for (size_t i = 0; i < FItems.size(); ++i) text += (i ? "\r\n" : "") + FItems[i];
  return text;
}

void TJWLListBox::SetItemsText(const std::string& text) {
  FItems.clear();
  size_t start = 0;
  while (start < text.size()) {
    // find_first_of returns npos when no break is left, and the min turns that into the end of the
    // text.
    const size_t end = std::min(text.find_first_of("\r\n", start), text.size());
    FItems.push_back(text.substr(start, end - start));
    // CR LF is skipped as a pair, while a lone CR or LF counts as one break. Example:
    // "a\r\nb\n\nc" gives a, b, "", c. A trailing break adds no empty last item, because the loop
    // stops once start reaches the size.
    start = end + (text.compare(end, 2, "\r\n") == 0 ? 2 : 1);
  }
  // The waiting index is applied now if the new items hold it; otherwise it stays waiting.
  if (FWaitingIndex >= 0) SetItemIndex(FWaitingIndex);
}

void TJWLListBox::SetItemIndex(int32_t index) {
  // A negative index counts as valid: it is stored, for example -1 for no selection, and it clears
  // any waiting index.
  const bool valid = index < static_cast<int32_t>(FItems.size());
  if (valid) FItemIndex = index;
  FWaitingIndex = valid ? -1 : index;
}

// The pointer is only handed out while the engine reports it live, so a freed bar is never used.
TJWLScrollBar* TJWLListBox::Scrollbar() const { return Engine().IsLive(FScrollbar) ? FScrollbar : nullptr; }

std::string TJWLListBox::Text() const {
  if (FItemIndex < 0 || FItemIndex >= static_cast<int32_t>(FItems.size())) return {};
  return FItems[static_cast<size_t>(FItemIndex)];
}

int32_t TJWLListBox::RowHeight() const { return std::max(FItemHeight, 1); }

int32_t TJWLListBox::VisibleRows() const {
  // Example: Height 256, zero margins and ItemHeight 16 give 16 rows; a part row is dropped by the
  // truncation.
  return static_cast<int32_t>((Height() - static_cast<float>(FMargins.Top + FMargins.Bottom)) /
                              static_cast<float>(RowHeight()));
}

void TJWLListBox::Loaded() {
  // The binding is cleared first. Each sibling with a matching name, compared by JWLSameText,
  // overwrites it, so the last match decides, and a match that is not a scroll bar leaves null.
  FScrollbar = nullptr;
  if (!Parent() || FScrollbarName.empty()) return;
  for (const auto& sibling : Parent()->Controls())
    if (JWLSameText(sibling->Name(), FScrollbarName)) FScrollbar = dynamic_cast<TJWLScrollBar*>(sibling.get());
}

void TJWLListBox::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  SyncScrollbar();
}

void TJWLListBox::SyncScrollbar() {
  // This is the number of rows that do not fit. Example: 20 items and 16 visible rows give 4, so
  // the bar runs from 0 to 4; a negative value means there is room to spare.
  const int32_t hidden = static_cast<int32_t>(FItems.size()) - VisibleRows();
  TJWLScrollBar* bar = Scrollbar();
  if (!bar) {
    // Without a bar, TopIndex is held between 0 and the hidden count, or at 0 when all rows fit.
    FTopIndex = std::clamp(FTopIndex, 0, std::max(hidden, 0));
    return;
  }
  bar->SetMin(0);
  bar->SetMax(std::max(hidden, 0));
  // Enabled again once the items outgrow the room.
  bar->SetEnabled(hidden >= 0);
  // The bar keeps its position when the items shrink: the list still shows its last rows.
  FTopIndex = hidden < 0 ? 0 : std::clamp(bar->Position(), 0, hidden);
}

void TJWLListBox::ScrollTo(int32_t top) {
  // Syncing first gives the bar its current range before the position is set; syncing again reads
  // the clamped position back into TopIndex.
  SyncScrollbar();
  if (TJWLScrollBar* bar = Scrollbar(); bar && bar->Enabled()) bar->SetPosition(top);
  else FTopIndex = top;
  SyncScrollbar();
}

void TJWLListBox::Render() {
  const TRectf client = GetClientRect();
  const float alpha = GetFinalAlpha();
  RenderBackground(client, alpha);
  const float left = client.Left + static_cast<float>(FMargins.Left);
  const float right = client.Right - static_cast<float>(FMargins.Right);
  const float bottom = client.Bottom - static_cast<float>(FMargins.Bottom);
  const float row = static_cast<float>(RowHeight());
  float top = client.Top + static_cast<float>(FMargins.Top);
  // Drawing starts at TopIndex and stops after the first row that crosses the bottom margin, so a
  // partly visible last row is still drawn.
  for (int32_t i = std::max(FTopIndex, 0); i < static_cast<int32_t>(FItems.size()); ++i, top += row) {
    if (i == FItemIndex) RenderSelection(Rectf(left, top, right, top + row), alpha);
    JWLDrawTextLine(*FFont, Rectf(left, top, right, top + row), FItems[static_cast<size_t>(i)], alpha);
    if (top + row > bottom) break;
  }
}

void TJWLListBox::RenderBackground(const TRectf& client, float alpha) {
  JWLDrawElement(Enabled() ? FSkin.Normal : FSkin.Disabled, client, alpha);
}

void TJWLListBox::RenderSelection(const TRectf& row, float alpha) { JWLDrawElement(FSkin.ItemSelected, row, alpha); }

void TJWLListBox::Select(int32_t index) {
  // Out-of-range or unchanged indexes do nothing, so OnChange runs only when the selection really
  // changes.
  if (index < 0 || index >= static_cast<int32_t>(FItems.size()) || index == FItemIndex) return;
  FItemIndex = index;
  if (!FOnChange.empty()) Engine().ExecuteEvent(this, FOnChange);
}

void TJWLListBox::SelectAt(int32_t y) {
  // y is measured from the first row. Example: 40 pixels in with row height 16 gives row 2, plus
  // TopIndex; an index past the items is dropped by Select.
  const float inside = static_cast<float>(y) - GetClientRect().Top - static_cast<float>(FMargins.Top);
  if (inside < 0) return;
  Select(static_cast<int32_t>(inside / static_cast<float>(RowHeight())) + FTopIndex);
}

void TJWLListBox::mousePressed(const TJWLMouseEvent& event) {
  TJWLControl::mousePressed(event);
  if (Enabled()) SelectAt(event.Y);
}

void TJWLListBox::mouseDragged(const TJWLMouseEvent& event) {
  // Dragging selects only while the pointer is inside the control.
  if (Enabled() && PointInControl(static_cast<float>(event.X), static_cast<float>(event.Y))) SelectAt(event.Y);
}

bool TJWLListBox::mouseWheel(const TJWLMouseEvent& event) {
  if (!Enabled()) return false;
  // Wheel up scrolls one row back; any other wheel event scrolls one row on, and ScrollTo keeps
  // the result in range.
  ScrollTo(FTopIndex + (event.Event == JWL_MOUSE_WHEELUP ? -1 : 1));
  return true;
}

void TJWLListBox::keyPressed(const TJWLKeyboardEvent& event) {
  if (!Enabled() || FItems.empty()) return;
  const int32_t last = static_cast<int32_t>(FItems.size()) - 1;
  switch (event.Key) {
    // With no selection (-1), both Up (max of -2 and 0) and Down (-1 + 1) select item 0.
    case K_UP: Select(std::max(FItemIndex - 1, 0)); break;
    case K_DOWN: Select(std::min(FItemIndex + 1, last)); break;
    case K_HOME: Select(0); break;
    case K_END: Select(last); break;
    default: return;
  }
  // The selection stays in view.
  const int32_t rows = std::max(VisibleRows(), 1);
  // The view scrolls so the selection becomes the top row when it is above the view, or the bottom
  // row when it is below.
  if (FItemIndex < FTopIndex) ScrollTo(FItemIndex);
  else if (FItemIndex >= FTopIndex + rows) ScrollTo(FItemIndex - rows + 1);
}
