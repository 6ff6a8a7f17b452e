// The path pictures: class entries (the record has a window only old files carry) and playing.
#include "engine/gui_ex/jwlGuiImagem.h"

#include "engine/graphics/jwlImage.h"
#include "engine/graphics/jwlStream.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"

#include <algorithm>
#include <charconv>
#include <utility>

namespace {

using C = TJWLImagem;
// kStored marks the entries kept in records and listed for debugging; kScripted uses pfAll and is
// given to AutoPlay, UpdatePosition and UpdateColor.
constexpr uint8_t kStored = pfStored | pfDebug;
constexpr uint8_t kScripted = pfAll;
// Text names for the PathStatus enumeration entry.
constexpr std::string_view kStatusWords[] = {"psStop", "psPlaying", "psEnded"};

// The record form streams the path's binary data straight through Path(), without the hexadecimal
// text that PathText and SetPathText use.
void ReadPath(TJWLControl& control, TJWLReader& reader) { static_cast<C&>(control).Path().LoadFromStream(reader); }
void WritePath(const TJWLControl& control, TJWLWriter& writer) {
  static_cast<const C&>(control).Path().SaveToStream(writer);
}

// Scripts and the text form see the path as hexadecimal through the getter and setter, while
// ReadRecord and WriteRecord carry the raw binary path.
TJWLPropertyInfo PathProperty() {
  TJWLPropertyInfo info{"Path", ptString, &JWLGetter<C, &C::PathText>, &JWLSetter<C, &C::SetPathText>, std::string(),
                        {}, {}, {}, kStored};
  info.ReadRecord = &ReadPath;
  info.WriteRecord = &WritePath;
  return info;
}

// Records older than version 40 hold a byte here and, when it is 0, the cursor-eye flag.
TJWLPropertyInfo OldCursorEyeProperty() {
  // The getter always answers false and there is no setter, so the entry exists only to consume
  // the old bytes when a record is read.
  TJWLPropertyInfo info{"OldCursorEye", ptBoolean, [](const TJWLControl&) -> TJWLPropertyValue { return false; },
                        nullptr, false, {}, {}, {}, pfStored};
  // For example, a version 39 record holding 00 01 turns the cursor eye on; a first byte other
  // than 0 leaves the flag unread.
  info.ReadRecord = [](TJWLControl& control, TJWLReader& reader) {
    if (control.HeaderVersion() >= 40) return;
    if (reader.ReadByte() == 0) static_cast<C&>(control).SetCursorEye(reader.ReadBoolean());
  };
  // Nothing is written, so records saved now never carry the old bytes.
  info.WriteRecord = [](const TJWLControl&, TJWLWriter&) {};
  return info;
}

// Present from version 4 (true before); a picture that plays by itself starts as its record is read.
TJWLPropertyInfo AutoPlayProperty() {
  // Records before version 4 read nothing here and keep the default of true.
  TJWLPropertyInfo info{"AutoPlay", ptBoolean, &JWLGetter<C, &C::AutoPlay>, &JWLSetter<C, &C::SetAutoPlay>, true, {},
                        {}, {}, kScripted};
  info.ReadRecord = [](TJWLControl& control, TJWLReader& reader) {
    auto& picture = static_cast<C&>(control);
    if (control.HeaderVersion() >= 4) picture.SetAutoPlay(reader.ReadBoolean());
    // AutoStart runs for every version and checks the key count, so it sees keys only if the path
    // was read first; Path is listed ahead of AutoPlay in kProperties.
    picture.AutoStart();
  };
  info.WriteRecord = [](const TJWLControl& control, TJWLWriter& writer) {
    writer.WriteBoolean(static_cast<const C&>(control).AutoPlay());
  };
  return info;
}

// Playing and the Temp entries have no setter and no pfStored: they are read-only views of the
// frame's values for scripts and debugging.
const TJWLPropertyInfo kProperties[] = {
    PathProperty(),
    AutoPlayProperty(),
    {"UpdateAngle", ptBoolean, &JWLGetter<C, &C::UpdateAngle>, &JWLSetter<C, &C::SetUpdateAngle>, true, {}, {}, {},
     kStored, 5},
    {"UpdatePosition", ptBoolean, &JWLGetter<C, &C::UpdatePosition>, &JWLSetter<C, &C::SetUpdatePosition>, true, {},
     {}, {}, kScripted, 5},
    {"UpdateScale", ptBoolean, &JWLGetter<C, &C::UpdateScale>, &JWLSetter<C, &C::SetUpdateScale>, true, {}, {}, {},
     kStored, 5},
    {"UpdatePattern", ptBoolean, &JWLGetter<C, &C::UpdatePattern>, &JWLSetter<C, &C::SetUpdatePattern>, true, {}, {},
     {}, kStored, 5},
    {"UpdateColor", ptBoolean, &JWLGetter<C, &C::UpdateColor>, &JWLSetter<C, &C::SetUpdateColor>, true, {}, {}, {},
     kScripted, 5},
    {"OnAnimationEnded", ptString, &JWLGetter<C, &C::OnAnimationEnded>, &JWLSetter<C, &C::SetOnAnimationEnded>,
     std::string(), {}, {}, {}, kStored},
    OldCursorEyeProperty(),
    {"AdditiveBlending", ptBoolean, &JWLGetter<C, &C::AdditiveBlending>, &JWLSetter<C, &C::SetAdditiveBlending>,
     false, {}, {}, {}, kStored, 28},
    {"PathStatus", ptEnumeration, &JWLGetter<C, &C::PathStatus>, &JWLSetter<C, &C::SetPathStatus>, int64_t{psStop},
     {}, {}, kStatusWords, kStored, 37},
    {"TimeLoaded", ptSingle, &JWLGetter<C, &C::TimeLoaded>, &JWLSetter<C, &C::SetTimeLoaded>, 0.0, {}, {}, {},
     kStored, 38},
    {"SavePosition", ptBoolean, &JWLGetter<C, &C::SavePosition>, &JWLSetter<C, &C::SetSavePosition>, false, {}, {},
     {}, kStored, 52},
    {"UpdateInicial", ptSingle, &JWLGetter<C, &C::UpdateInicial>, &JWLSetter<C, &C::SetUpdateInicial>, 0.0, {}, {},
     {}, kStored, 52},
    {"Playing", ptBoolean, &JWLGetter<C, &C::Playing>, nullptr, false, {}, {}, {}, pfScriptable | pfDebug},
    {"TempAlpha", ptSingle, &JWLGetter<C, &C::TempAlpha>, nullptr, 1.0, {}, {}, {}, pfScriptable | pfDebug},
    {"TempLeft", ptSingle, &JWLGetter<C, &C::TempLeft>, nullptr, 0.0, {}, {}, {}, pfScriptable | pfDebug},
    {"TempTop", ptSingle, &JWLGetter<C, &C::TempTop>, nullptr, 0.0, {}, {}, {}, pfScriptable | pfDebug},
};

// Only TAnimation stores its clickability; TJWLLayerPath's entry lists no properties of its own.
const TJWLPropertyInfo kAnimationProperties[] = {
    {"Focusable", ptBoolean, &JWLGetter<TAnimation, &TAnimation::Focusable>,
     &JWLSetter<TAnimation, &TAnimation::SetFocusable>, true, {}, {}, {}, pfStored | pfDebug},
};

}  // namespace

const TJWLControlClass TJWLImagem::Class = {"TJWLImagem", &TJWLLayerBase::Class, &JWLCreateControl<C>, kProperties};
const TJWLControlClass TJWLLayerPath::Class = {"TJWLLayerPath", &TJWLImagem::Class,
                                               &JWLCreateControl<TJWLLayerPath>, {}};
const TJWLControlClass TAnimation::Class = {"TAnimation", &TJWLImagem::Class, &JWLCreateControl<TAnimation>,
                                            kAnimationProperties};

// Each byte of the saved path becomes two uppercase hexadecimal digits, so bytes 0A FF give
// "0AFF"; digits holds the two digits and the terminator.
std::string TJWLImagem::PathText() const {
  TJWLWriter writer;
  FPath.SaveToStream(writer);
  std::string text;
  char digits[3];
  for (const uint8_t byte : writer.Bytes()) {
    std::snprintf(digits, sizeof digits, "%02X", byte);
    text += digits;
  }
  return text;
}

// An empty text gives a fresh path with cubic interpolation, the same as a new picture.
void TJWLImagem::SetPathText(const std::string& text) {
  if (text.empty()) {
    FPath = TJWLPath();
    FPath.Interpolation = ipCubic;
    return;
  }
  // Each byte needs a pair of digits, so an odd length cannot be decoded.
  if (text.size() % 2) throw EJWLError("Invalid path \"" + text + "\": an odd number of hexadecimal digits.");
  std::vector<uint8_t> bytes(text.size() / 2);
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char* first = text.data() + 2 * i;
    // Parsing stops at the pair's end; a pair like "0G" leaves end short of first + 2 and is
    // rejected.
    const auto [end, error] = std::from_chars(first, first + 2, bytes[i], 16);
    if (error != std::errc() || end != first + 2) throw EJWLError("Invalid path \"" + text + "\".");
  }
  TJWLReader reader(bytes);
  FPath.LoadFromStream(reader);
}

// FState keeps a pointer to FPath, which is declared before it and so is built first; the state is
// reset only after it is bound.
TJWLImagem::TJWLImagem(TJWLGuiEngine& engine) : TJWLLayerBase(engine) {
  FPath.Interpolation = ipCubic;
  FState.SetPath(&FPath);
  FState.Reset();
}

float TJWLImagem::TimeLoaded() const {
  // The stored time stays in FTimeLoaded until Start clears it; after that a playing picture
  // reports the time of the keys already passed plus the time into the current key.
  if (FTimeLoaded > 0 || !Playing()) return FTimeLoaded;
  return FState.GetTimeUntilHere() + FState.Time();
}

void TJWLImagem::AutoStart() {
  // A visible picture waits 0.01 s so that Start runs on its next Update; a hidden one is only
  // marked playing, and its state does not advance until it is shown.
  if (!FAutoPlay || FPath.Items.Count() == 0) return;
  if (Visible()) FPlayIn = 0.01f;
  else FPathStatus = psPlaying;
}

void TJWLImagem::Loaded() {
  TJWLLayerBase::Loaded();
  // A scene saved while playing resumes only if the picture also plays by itself; an ended picture
  // shows its last key.
  if (FPathStatus == psPlaying && !FAutoPlay) FPathStatus = psStop;
  if (FPathStatus == psEnded) FPathSelectedIndex = FPath.Items.Count() - 1;
}

void TJWLImagem::Play(bool waitDialog, float delay) {
  // FOld is where Stop puts the picture back; Update(0) applies the current values before the
  // selected key is cleared.
  FOld = {Left(), Top()};
  Update(0);
  FPathSelectedIndex = -1;
  FPlayIn = delay;
  FWaitDialog = waitDialog;
  // A non-zero delay hides the picture until Start shows it; with no delay FPlayIn is 0, so Start
  // still runs on the next Update.
  if (delay != 0) SetVisible(false);
  else FPathStatus = psPlaying;
}

void TJWLImagem::Stop(bool hide) {
  FPathStatus = psStop;
  // Outside design mode AutoPlay is cleared, so a later load or AutoStart does not restart the
  // picture.
  if (!JWLInDesignMode(Engine())) FAutoPlay = false;
  if (FUpdatePosition) {
    SetLeft(FOld.X);
    SetTop(FOld.Y);
  }
  if (hide) SetVisible(false);
  // -1 cancels a pending delayed start.
  FPlayIn = -1;
}

void TJWLImagem::Reset() {
  FPathStatus = psStop;
  // With the index at -1, Update shows key 0 while stopped.
  FPathSelectedIndex = -1;
}

// Restarts the path, where a saved scene left it when the record said so.
void TJWLImagem::Start() {
  // Clearing FPlayIn first keeps Update from calling Start again.
  FPlayIn = -1;
  SetVisible(true);
  FState.Reset();
  // The state passes one key per update and drops the rest of the frame, so the stored time is
  // walked key by key.
  for (float left = std::exchange(FTimeLoaded, 0.0f); left > 0 && !FState.Done();) {
    const float keyLeft = FState.Path()->Items.Items(FState.Index()).Time - FState.Time();
    // The extra 1e-4 carries the state just past the key: with a key time of 1.0, a state time of
    // 0.2 and 2.5 s left, the step is 0.8001 and 1.6999 s remain.
    const float step = std::min(left, std::max(keyLeft, 0.0f) + 1e-4f);
    FState.Update(step);
    left -= step;
  }
  FPathStatus = psPlaying;
  // The position is read before the next Update applies path values, so Stop returns the picture
  // to where it stood before the start.
  FOld = {Left(), Top()};
  // A looped path is made to play by itself so that it starts again when its record is read.
  if (FPath.Looped) FAutoPlay = true;
  // FUpdateInicial, set in Update to the state time divided by 60, is applied as one more step.
  if (FSavePosition) FState.Update(FUpdateInicial);
}

void TJWLImagem::Update(float frameTime) {
  TJWLLayerBase::Update(frameTime);
  if (FSavePosition && Playing()) FUpdateInicial = FState.Time() / 60;
  const bool dialogOpen = Engine().GetModal() || Engine().GetGameDialog();
  // With waitDialog, the countdown pauses while a modal control or game dialog is open.
  if (FPlayIn >= 0 && (!FWaitDialog || !dialogOpen)) {
    FPlayIn -= frameTime;
    // Start is followed in the same frame by a state update of frameTime.
    if (FPlayIn <= 0) Start();
  }
  const int keys = FPath.Items.Count();
  // A hidden picture that is playing neither advances nor takes values, so its path pauses.
  if (Visible() && Playing()) {
    FState.Update(frameTime);
    TakeValues(FState.Position(), FState.Rotation(), FState.Color(), FState.PatternName());
  } else if (!Playing() && keys > 0) {
    // The index is clamped: with 4 keys, -1 shows key 0 and 7 shows key 3.
    const TJWLPathKey& key = FPath.Items.Items(std::clamp(FPathSelectedIndex, 0, keys - 1));
    TakeValues(key.Position, key.Rotation, key.Color, key.PatternName);
  }
  // In design mode a finished path stays playing and no event runs.
  if (Playing() && FState.Done() && !JWLInDesignMode(Engine())) {
    FPathSelectedIndex = keys - 1;
    FPathStatus = psEnded;
    if (!FOnAnimationEnded.empty()) Engine().ExecuteEvent(this, FOnAnimationEnded);
  }
  JWLCentrePivot(*this, Icon());
}

void TJWLImagem::TakeValues(const TVector3f& position, const TVector3f& rotation, const TColor4f& color,
                            const std::string& pattern) {
  // Path positions are centres.
  FTempLeft = position.X - static_cast<float>(Icon().Width()) / 2;
  // Path positions are centres: a centre of (100, 50) with a 40 by 20 icon gives left 80 and top
  // 40.
  FTempTop = position.Y - static_cast<float>(Icon().Height()) / 2;
  FTempAngle = rotation.Z;
  // The position's Z carries the scale; the Temp values are set even when the flags keep them off
  // the picture.
  FTempScale = position.Z;
  FTempColor = color;
  // The pattern changes only when it is named and differs from the current one.
  if (FUpdatePattern && !pattern.empty() && pattern != Icon().Pattern) Icon().SetPattern(pattern);
  if (FUpdatePosition) {
    SetLeft(FTempLeft);
    SetTop(FTempTop);
  }
  if (FUpdateAngle) SetRotation(FTempAngle);
  if (FUpdateScale) SetScale(FTempScale);
}

void TJWLImagem::Render() {
  TJWLGuiPicture& picture = Icon();
  // The image is resolved on the first render; a picture without one, or with no pattern, draws
  // nothing.
  if (!picture.ResolvedImage()) picture.Resolve(Engine());
  TJWLImage* image = picture.ResolvedImage();
  if (!image) return;
  const int pattern = JWLLayerPattern(picture, *image);
  if (pattern < 0) return;
  TJWLColor color;
  // Without UpdateColor the default colour and full alpha are used.
  if (FUpdateColor) color.Color = FTempColor;
  const TRectf client = GetClientRect();
  JWLDrawLayerPicture(*this, *image, pattern, {client.Left, client.Top}, Scale(), color, FAdditiveBlending,
                      FUpdateColor ? FTempColor.Alpha : 1);
}
