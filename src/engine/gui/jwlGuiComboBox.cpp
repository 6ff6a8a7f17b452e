// The combo box: its class entry, the drop-down list and the choice made in it.
#include "engine/gui/jwlGuiComboBox.h"

#include "engine/gui/jwlGuiControlDraw.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui/jwlGuiFontProperties.h"
#include "engine/gui/jwlGuiItemsProperty.h"

#include <algorithm>

namespace {

using C = TJWLComboBox;

// Text takes every property flag, so it is shown, stored and scriptable. OnChange is stored and
// marked for debugging only.
const TJWLPropertyInfo kOwn[] = {
    {"Text", ptString, &JWLGetter<C, &C::Text>, &JWLSetter<C, &C::SetText>, std::string(), {}, {}, {}, pfAll},
    {"OnChange", ptString, &JWLGetter<C, &C::OnChange>, &JWLSetter<C, &C::SetOnChange>, std::string(), {}, {}, {},
     pfStored | pfDebug},
};

// Items are filled by scripts or code; the file keeps only the text chosen.
const TJWLPropertyInfo kItems[] = {JWLItemsProperty<C>()};

// The record stores these groups in this order: own properties, font, skin, then items. Reordering
// them changes the layout of the stored record.
const std::vector<TJWLPropertyInfo> kProperties =
    JWLJoinProperties({kOwn, JWLFontProperties<C, &C::Font>(), JWLSkinProperties<C, &C::Skin>(), kItems});

// Edges count as inside, matching the base rectangle test.
bool Inside(const TRectf& r, float x, float y) { return x >= r.Left && x <= r.Right && y >= r.Top && y <= r.Bottom; }

}  // namespace

// No tail readers or writers are given, so a combo box record holds only its stored properties.
const TJWLControlClass TJWLComboBox::Class = {"TJWLComboBox", &TJWLControl::Class, &JWLCreateControl<C>,
                                              kProperties};

TJWLComboBox::TJWLComboBox(TJWLGuiEngine& engine) : TJWLControl(engine), FFont(std::make_unique<TJWLGuiFont>(this)) {
  SetWidth(160);
  SetHeight(25);
}

// The list is closed before switching engines, because its popup entry lives in the old engine's
// list. The font name is re-set only after the base has moved the control to the new engine.
void TJWLComboBox::SetEngine(TJWLGuiEngine& engine) {
  SetDroppedDown(false);  // the list is one of the old engine's popups
  TJWLControl::SetEngine(engine);
  if (!FFont->Name().empty()) FFont->SetName(FFont->Name());
}

// Safe to repeat: the control is added to the popups at most once and removed only if present.
// Opening twice still leaves one entry.
void TJWLComboBox::SetDroppedDown(bool dropped) {
  FDroppedDown = dropped;
  std::vector<TJWLControl*>& popups = Engine().Popups();
  const auto at = std::find(popups.begin(), popups.end(), this);
  if (dropped && at == popups.end()) popups.push_back(this);
  if (!dropped && at != popups.end()) popups.erase(at);
}

TRectf TJWLComboBox::OwnRect() const { return TJWLControl::GetClientRect(); }

// For example, with a control top of 100, a height of 25 and 4 items, the list spans from 125 to
// 225.
TRectf TJWLComboBox::ListRect() const {
  const TRectf own = OwnRect();
  return Rectf(own.Left, own.Bottom, own.Right, own.Bottom + Height() * static_cast<float>(FItems.size()));
}

bool TJWLComboBox::PointInControl(float x, float y) const {
  return TJWLControl::PointInControl(x, y) || (FDroppedDown && Inside(ListRect(), x, y));
}

void TJWLComboBox::Update(float frameTime) {
  TJWLControl::Update(frameTime);
  // The focus went elsewhere: the list closes. (The engine takes and gives back the focus on every press,
  // so the state change alone does not tell.)
  if (FDroppedDown && !HasState(csFocused)) SetDroppedDown(false);
}

void TJWLComboBox::Render() {
  const TRectf client = OwnRect();
  TJWLSkinElement* element = JWLStateElement(*this, FSkin.Normal, FSkin.Hover, FSkin.Disabled);
  if (FDroppedDown && Enabled()) element = FSkin.Pressed;
  const float alpha = GetFinalAlpha();
  JWLDrawElement(element, client, alpha);
  JWLDrawTextLine(*FFont, client, FText, alpha);
}

void TJWLComboBox::RenderFront() {
  if (!FDroppedDown || FItems.empty()) return;
  const TRectf list = ListRect();
  const float alpha = GetFinalAlpha();
  JWLDrawElement(FSkin.Popup, list, alpha);
  float top = list.Top;
  for (const std::string& item : FItems) {
    JWLDrawTextLine(*FFont, Rectf(list.Left, top, list.Right, top + Height()), item, alpha);
    top += Height();
  }
}

// The base call runs the pressed script first. While the control is disabled nothing else happens.
void TJWLComboBox::mousePressed(const TJWLMouseEvent& event) {
  TJWLControl::mousePressed(event);
  if (!Enabled()) return;
  const float x = static_cast<float>(event.X);
  const float y = static_cast<float>(event.Y);
  if (FDroppedDown && !FItems.empty() && !TJWLControl::PointInControl(x, y) && Inside(ListRect(), x, y) &&
      Height() > 0) {
    // Row is the offset divided by the row height, clamped to the last item. For example, y 180
    // with a top of 125 and a height of 25 gives 2.2, so row 2. The Height() > 0 check prevents
    // division by zero.
    const auto row = std::min(static_cast<size_t>((y - ListRect().Top) / Height()), FItems.size() - 1);
    FText = FItems[row];
    SetDroppedDown(false);
    if (!FOnChange.empty()) Engine().ExecuteEvent(this, FOnChange);
    return;
  }
  // Any other press toggles the list. This includes a press on the control while the list is open,
  // which closes it.
  SetDroppedDown(!FDroppedDown);
}
