// The layer base and the layer: class entries (the layer's record has two version windows only old
// files carry), the frame update with blink, life time and behaviours, and the drawing.
#include "engine/gui_ex/jwlGuiExLayer.h"

#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiGameContainer.h"
#include "platform/bsl_render2d.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t kStored = pfStored | pfDebug;

// The 40 on CursorEye and Cursor is the version at which ReadOldCursorEye and ReadOldCursor below
// stop reading those values from the layer's own record.
const TJWLPropertyInfo kLayerBase[] = {
    {"CursorEye", ptBoolean, &JWLGetter<TJWLLayerBase, &TJWLLayerBase::CursorEye>,
     &JWLSetter<TJWLLayerBase, &TJWLLayerBase::SetCursorEye>, false, {}, {}, {}, kStored, 40},
    {"Cursor", ptString, &JWLGetter<TJWLLayerBase, &TJWLLayerBase::Cursor>,
     &JWLSetter<TJWLLayerBase, &TJWLLayerBase::SetCursor>, std::string("cursor"), {}, {}, {}, pfAll, 40},
    {"AfterRender", ptString, &JWLGetter<TJWLLayerBase, &TJWLLayerBase::AfterRender>,
     &JWLSetter<TJWLLayerBase, &TJWLLayerBase::SetAfterRender>, std::string(), {}, {}, {}, kStored, 45},
    {"BeforeRender", ptString, &JWLGetter<TJWLLayerBase, &TJWLLayerBase::BeforeRender>,
     &JWLSetter<TJWLLayerBase, &TJWLLayerBase::SetBeforeRender>, std::string(), {}, {}, {}, kStored, 45},
};

using C = TJWLLayer;
// The tagged class name (an empty one is 9 bytes) and the Active byte.
constexpr size_t kMinBehaviorRecord = 9 + 1;

// Saveable behaviours are dropped first so the loaded ones replace them, while behaviours not
// marked Saveable stay on the layer.
void ReadBehaviors(TJWLControl& control, TJWLReader& reader) {
  auto& layer = static_cast<C&>(control);
  std::erase_if(layer.Behaviors(), [](const auto& b) { return b->Saveable; });
  // The count is read with the smallest size one behaviour record can take, 10 bytes.
  const size_t count = reader.ReadCount(kMinBehaviorRecord, "behaviour");
  for (size_t i = 0; i < count; ++i) {
    const std::string className = reader.ReadString();
    // Behaviour records carry no length, so an unknown one cannot be skipped.
    auto behavior = JWLCreateBehavior(className, layer);
    // A throw here leaves the old saveable behaviours already removed and the ones read so far
    // already appended.
    if (!behavior) throw EJWLError("Unknown layer behaviour class \"" + className + "\".");
    behavior->ReadRecord(reader);
    // Marked Saveable so the next write and BehaviorsText include it again.
    behavior->Saveable = true;
    layer.Behaviors().push_back(std::move(behavior));
  }
}

// The count and the loop use the same Saveable filter, so the count written always matches the
// records that follow it.
void WriteBehaviors(const TJWLControl& control, TJWLWriter& writer) {
  const auto& behaviors = static_cast<const C&>(control).Behaviors();
  writer.WriteCount(static_cast<size_t>(std::ranges::count_if(behaviors, [](const auto& b) { return b->Saveable; })));
  for (const auto& behavior : behaviors) {
    if (!behavior->Saveable) continue;
    // The class name goes first because ReadBehaviors must create the behaviour before it can read
    // that behaviour's record.
    writer.WriteString(std::string(behavior->ClassName()));
    behavior->WriteRecord(writer);
  }
}

// Records of versions 8 to 39 hold the cursor-eye flag and a reserved byte here; newer ones hold the
// flag in the layer base.
void ReadOldCursorEye(TJWLControl& control, TJWLReader& reader) {
  const uint32_t version = control.HeaderVersion();
  // Example: versions 7 and 40 read nothing here, while version 8 reads the flag and one byte.
  if (version <= 7 || version >= 40) return;
  static_cast<C&>(control).SetCursorEye(reader.ReadBoolean());
  // The reserved byte is read and dropped only to keep the reader at the right place.
  reader.ReadByte();
}

// Records of versions 30 to 39 hold the cursor name at their end.
void ReadOldCursor(TJWLControl& control, TJWLReader& reader) {
  const uint32_t version = control.HeaderVersion();
  // Outside 30..39 the cursor keeps whatever value it already has.
  if (version >= 30 && version < 40) static_cast<C&>(control).SetCursor(reader.ReadString());
}

void WriteNothing(const TJWLControl&, TJWLWriter&) {}

// Builds an entry that exists only to consume old bytes at its place in the record: the getter
// always gives false, there is no setter, and WriteNothing means new files never hold it.
TJWLPropertyInfo RecordOnly(std::string_view name, void (*read)(TJWLControl&, TJWLReader&)) {
  TJWLPropertyInfo info{name, ptBoolean, [](const TJWLControl&) -> TJWLPropertyValue { return false; }, nullptr,
                        false, {}, {}, {}, pfStored};
  info.ReadRecord = read;
  info.WriteRecord = &WriteNothing;
  return info;
}

// Scripts and debugging see the behaviours as text through the getter and setter, while the binary
// record uses its own reader and writer.
TJWLPropertyInfo BehaviorsProperty() {
  TJWLPropertyInfo info{"Behaviors", ptString, &JWLGetter<C, &C::BehaviorsText>, &JWLSetter<C, &C::SetBehaviorsText>,
                        std::string(), {}, {}, {}, kStored};
  info.ReadRecord = &ReadBehaviors;
  info.WriteRecord = &WriteBehaviors;
  return info;
}

// One getter and setter pair serves every float field of TAutoBlink through the member pointer;
// values travel as double, and std::get throws std::bad_variant_access if a different type is set.
template <float TAutoBlink::*Field>
TJWLPropertyValue GetBlink(const TJWLControl& c) {
  return double{static_cast<const C&>(c).AutoBlink().*Field};
}
template <float TAutoBlink::*Field>
void SetBlink(TJWLControl& c, const TJWLPropertyValue& v) {
  static_cast<C&>(c).AutoBlink().*Field = static_cast<float>(std::get<double>(v));
}

// Entries are kept in record order, so OldCursorEye sits after the blink fields, exactly where
// records of versions 8 to 39 place the flag.
const TJWLPropertyInfo kHead[] = {
    BehaviorsProperty(),
    {"LayerOnMousePressed", ptString, &JWLGetter<C, &C::OnMousePressed>, &JWLSetter<C, &C::SetOnMousePressed>,
     std::string(), {}, {}, {}, kStored},
    {"Focusable", ptBoolean, &JWLGetter<C, &C::Focusable>, &JWLSetter<C, &C::SetFocusable>, true, {}, {}, {},
     kStored},
    {"BlinkTime", ptSingle, &GetBlink<&TAutoBlink::Time>, &SetBlink<&TAutoBlink::Time>, 10.0, {}, {}, {}, kStored, 4},
    {"BlinkActive", ptBoolean,
     [](const TJWLControl& c) -> TJWLPropertyValue { return static_cast<const C&>(c).AutoBlink().Active; },
     [](TJWLControl& c, const TJWLPropertyValue& v) { static_cast<C&>(c).AutoBlink().Active = std::get<bool>(v); },
     false, {}, {}, {}, kStored, 4},
    {"BlinkDelay", ptSingle, &GetBlink<&TAutoBlink::Delay>, &SetBlink<&TAutoBlink::Delay>, 0.0, {}, {}, {}, kStored,
     32},
    {"BlinkDelayFinal", ptSingle, &GetBlink<&TAutoBlink::DelayFinal>, &SetBlink<&TAutoBlink::DelayFinal>, 0.0, {}, {},
     {}, kStored, 33},
    RecordOnly("OldCursorEye", &ReadOldCursorEye),
};

// TimeToDie has no pfStored, so OldCursor is the last stored entry, which matches the cursor name
// at the end of records of versions 30 to 39.
const TJWLPropertyInfo kTail[] = {
    {"AdditiveBlending", ptBoolean, &JWLGetter<C, &C::AdditiveBlending>, &JWLSetter<C, &C::SetAdditiveBlending>,
     false, {}, {}, {}, pfAll, 18},
    RecordOnly("OldCursor", &ReadOldCursor),
    {"TimeToDie", ptSingle, &JWLGetter<C, &C::TimeToDie>, &JWLSetter<C, &C::SetTimeToDie>, 0.0, {}, {}, {},
     pfScriptable | pfDebug | pfListed},
};

// The colour properties come between head and tail, so in the record they follow OldCursorEye and
// come before AdditiveBlending.
const std::vector<TJWLPropertyInfo> kLayer =
    JWLJoinProperties({kHead, JWLColorProperties<C, &C::Color, 12>(), kTail});

}  // namespace

void JWLDrawLayerPicture(const TJWLControl& control, TJWLImage& image, int pattern, TVector2f at, float scale,
                         const TJWLColor& color, bool additive, float alphaFactor) {
  // The rotating pivot is set and flagged only for rotated controls; an unrotated draw leaves it
  // alone.
  uint32_t fx = FX_BLEND;
  if (control.Rotation() != 0) {
    fx2d_SetRotatingPivot(static_cast<float>(control.Pivot().X), static_cast<float>(control.Pivot().Y));
    fx |= FX2D_RPIVOT;
  }
  // Example: a final alpha of 0.8 with alphaFactor 0.5 gives lround(102) = 102.
  const int alpha = static_cast<int>(std::lround(control.GetFinalAlpha() * alphaFactor * 255));
  image.Draw(at.X, at.Y, pattern, scale, control.Rotation(), alpha, color.GetColorRGB(), true,
             additive ? dfADD : dfNormal, fx, control.ScaleX(), control.ScaleY());
}

int JWLLayerPattern(const TJWLGuiPicture& picture, const TJWLImage& image) {
  const int patterns = image.Patterns.Count();
  // An image with at most one pattern is drawn whole through pattern 0, whatever index the picture
  // holds.
  if (patterns <= 1) return 0;
  const int pattern = picture.PatternIndex();
  // Example: with 5 patterns, a picture index of 3 gives 3 and an index of 7 gives -1, which draws
  // nothing.
  return pattern < patterns ? pattern : -1;
}

void JWLCentrePivot(TJWLControl& control, const TJWLGuiPicture& picture) {
  if (!control.Pivot().Center || !picture.ResolvedImage()) return;
  // Example: a picture 64 wide with Scale 1 and ScaleX 2 puts the pivot at X = 64.
  control.Pivot().X = static_cast<int32_t>(std::lround(picture.Width() * control.Scale() * control.ScaleX() / 2));
  control.Pivot().Y = static_cast<int32_t>(std::lround(picture.Height() * control.Scale() * control.ScaleY() / 2));
}

const TJWLControlClass TJWLLayerBase::Class = {"TJWLLayerBase", &TJWLPicture::Class, &JWLCreateControl<TJWLLayerBase>,
                                               kLayerBase};
// Lookup goes from TJWLLayer to TJWLLayerBase to TJWLPicture, and each class lists only its own
// properties.
const TJWLControlClass TJWLLayer::Class = {"TJWLLayer", &TJWLLayerBase::Class, &JWLCreateControl<C>, kLayer};

std::string TJWLLayer::BehaviorsText() const {
  std::string text;
  for (const auto& behavior : FBehaviors)
    if (behavior->Saveable) text += behavior->Text() + "\n";
  return text;
}

// Parses into a separate list first, so an unknown class throws before FBehaviors has changed at
// all.
void TJWLLayer::SetBehaviorsText(const std::string& text) {
  std::vector<std::unique_ptr<TJWLBehavior>> loaded;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    const std::string_view line(text.data() + start, end - start);
    start = end + 1;
    // Blank lines, including the one after the final newline, are skipped.
    if (line.empty()) continue;
    const std::string_view className = line.substr(0, line.find(' '));
    auto behavior = JWLCreateBehavior(className, *this);
    if (!behavior) throw EJWLError("\"" + std::string(className) + "\" is not a layer behaviour.");
    // Example: for "Name a b" the class is "Name" and SetText gets "a b"; a line with no space
    // gives the whole line as the class and an empty text.
    behavior->SetText(line.substr(std::min(line.size(), className.size() + 1)));
    behavior->Saveable = true;
    loaded.push_back(std::move(behavior));
  }
  // Only saveable behaviours are replaced; any others stay ahead of the loaded ones.
  std::erase_if(FBehaviors, [](const auto& b) { return b->Saveable; });
  for (auto& behavior : loaded) FBehaviors.push_back(std::move(behavior));
}

// The glow is pushed without setting Saveable here.
void TJWLLayer::Glow(float delay) { FBehaviors.push_back(std::make_unique<TJWLBehaviorGlowAlpha>(*this, delay)); }

void TJWLLayer::SetPulseAlpha(float alpha) {
  // Visibility is saved and restored around SetAlpha, so the pulse cannot show or hide the layer.
  const bool visible = Visible();
  SetAlpha(alpha);
  SetVisible(visible);
}

void TJWLLayer::Update(float frameTime) {
  TJWLLayerBase::Update(frameTime);
  // A layer that is already dead is hidden and loses focus; a death caused by TimeToDie below
  // shows here on the next update.
  if (IsDead()) {
    SetVisible(false);
    FFocusable = false;
  }
  FAutoBlink.Update(frameTime, Visible());
  // Example: 0.5 seconds left with frames of 0.3 leaves 0.2, then -0.1, and the layer dies on that
  // second frame.
  if (FTimeToDie > 0) {
    FTimeToDie -= frameTime;
    if (FTimeToDie < 0) Dead(true);
  }
  // The loop runs backwards so that erasing index i never shifts a behaviour that has not been
  // visited yet; a behaviour whose Update returns true is freed.
  for (size_t i = FBehaviors.size(); i-- > 0;)
    if (FBehaviors[i]->Update(frameTime)) FBehaviors.erase(FBehaviors.begin() + static_cast<std::ptrdiff_t>(i));
  // The pivot is recomputed last, after behaviours may have changed the scales this frame.
  JWLCentrePivot(*this, Icon());
}

void TJWLLayer::Render() {
  // The scripts run on every render, even when a blink hides the layer itself.
  if (!BeforeRender().empty()) Engine().ExecuteEvent(this, BeforeRender());
  RenderLayer();
  // Behaviours render in reverse list order, after the picture.
  for (size_t i = FBehaviors.size(); i-- > 0;) FBehaviors[i]->Render();
  if (!AfterRender().empty()) Engine().ExecuteEvent(this, AfterRender());
}

void TJWLLayer::RenderLayer() {
  // Subclasses override this to draw differently, and all of them still sit between the hooks and
  // the behaviours.
  if (BlinkShows()) DrawLayer();
}

void TJWLLayer::DrawLayer(float alphaFactor, bool additive) {
  const TRectf client = GetClientRect();
  DrawLayerAt({client.Left, client.Top}, alphaFactor, additive);
}

void TJWLLayer::DrawLayerAt(TVector2f at, float alphaFactor, bool additive) {
  TJWLGuiPicture& picture = Icon();
  // The picture is resolved lazily on the first draw and kept afterwards.
  if (!picture.ResolvedImage()) picture.Resolve(Engine());
  TJWLImage* image = picture.ResolvedImage();
  if (!image) return;
  const int pattern = LayerPattern(*image);
  // A -1 from LayerPattern, which subclasses may override, draws nothing.
  if (pattern < 0) return;
  JWLDrawLayerPicture(*this, *image, pattern, at, LayerScale(*image), *FColor, additive || FAdditiveBlending,
                      alphaFactor);
}

void TJWLLayer::mousePressed(const TJWLMouseEvent& event) {
  // The base handler runs even for disabled layers; only the script and the click check are
  // skipped.
  TJWLLayerBase::mousePressed(event);
  if (!Enabled()) return;
  // The click counts only when the script returns 1 and the parent is a game container.
  if (Engine().ExecuteEvent(this, FOnMousePressed) != 1) return;
  if (auto* scene = dynamic_cast<TJWLGameContainer*>(Parent())) scene->ValidClick();
}

// Disabled layers pass no enter or exit events to the base class.
void TJWLLayer::mouseEntered(const TJWLMouseEvent& event) {
  if (Enabled()) TJWLLayerBase::mouseEntered(event);
}

void TJWLLayer::mouseExited(const TJWLMouseEvent& event) {
  if (Enabled()) TJWLLayerBase::mouseExited(event);
}
