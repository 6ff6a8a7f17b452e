// The key-frame animation family: class entries, playing, and each object's frames moving its target.
#include "engine/gui_ex/jwlGuiWAnimation.h"

#include "engine/graphics/jwlInterpolation.h"
#include "engine/gui/jwlGuiEngine.h"
#include "engine/gui_ex/jwlGuiEngineEX.h"

#include <algorithm>

namespace {

using A = TWAnimation;
using O = TWAnimationObject;
using F = TWAnimationFrame;
// Flags shared by every persisted property in these tables; Playing, at the end of the animation
// table, uses pfScriptable | pfDebug instead and has no setter.
constexpr uint8_t kStored = pfStored | pfDebug;
// Records older than this have no RelativeToOriginalObject, so it keeps its default of true.
constexpr uint32_t kRelativeVersion = 48;
// Indexed by the enum value: anWPlaying 0, anWEnded 1, anWEditing 2.
constexpr std::string_view kStatusWords[] = {"anWPlaying", "anWEnded", "anWEditing"};
constexpr std::string_view kInterpolationWords[] = {"ipLinear", "ipCubic", "ipStep"};

const TJWLPropertyInfo kAnimationProperties[] = {
    {"Time", ptSingle, &JWLGetter<A, &A::Time>, &JWLSetter<A, &A::SetTime>, 0.0, {}, {}, {}, kStored},
    {"TimeTotal", ptSingle, &JWLGetter<A, &A::TimeTotal>, &JWLSetter<A, &A::SetTimeTotal>, 0.0, {}, {}, {}, kStored},
    {"Looped", ptBoolean, &JWLGetter<A, &A::Looped>, &JWLSetter<A, &A::SetLooped>, false, {}, {}, {}, kStored},
    {"OnAnimationEnded", ptString, &JWLGetter<A, &A::OnAnimationEnded>, &JWLSetter<A, &A::SetOnAnimationEnded>,
     std::string(), {}, {}, {}, kStored},
    {"Active", ptBoolean, &JWLGetter<A, &A::Active>, &JWLSetter<A, &A::SetActive>, false, {}, {}, {}, kStored,
     A::ActiveVersion},
    {"Status", ptEnumeration, &JWLGetter<A, &A::Status>, &JWLSetter<A, &A::SetStatus>, int64_t{anWEditing}, {}, {},
     kStatusWords, kStored, A::ActiveVersion},
    {"RelativeToOriginalObject", ptBoolean, &JWLGetter<A, &A::RelativeToOriginalObject>,
     &JWLSetter<A, &A::SetRelativeToOriginalObject>, true, {}, {}, {}, kStored, kRelativeVersion},
    {"Playing", ptBoolean, &JWLGetter<A, &A::getPlaying>, nullptr, false, {}, {}, {}, pfScriptable | pfDebug},
};

// Records from before Active and Status existed leave Active false after reading, so they are
// switched on here: a version 43 record ends up active, while a version 44 record keeps its stored
// value.
void ReadAnimationTail(TJWLControl& control, TJWLReader&, uint32_t version) {
  if (version < A::ActiveVersion) static_cast<A&>(control).SetActive(true);
}

const TJWLPropertyInfo kObjectProperties[] = {
    {"ControlName", ptString, &JWLGetter<O, &O::ControlName>, &JWLSetter<O, &O::SetControlName>, std::string(), {},
     {}, {}, kStored},
};

const TJWLPropertyInfo kFrameProperties[] = {
    {"Duration", ptSingle, &JWLGetter<F, &F::Duration>, &JWLSetter<F, &F::SetDuration>, 1.0, {}, {}, {}, kStored},
    {"Interpolation", ptEnumeration, &JWLGetter<F, &F::Interpolation>, &JWLSetter<F, &F::SetInterpolation>,
     int64_t{ipCubic}, {}, {}, kInterpolationWords, kStored},
};

}  // namespace

const TJWLControlClass TWAnimation::Class = {"TWAnimation", &TJWLContainer::Class, &JWLCreateControl<A>,
                                             kAnimationProperties, &ReadAnimationTail};
const TJWLControlClass TWAnimationObject::Class = {"TWAnimationObject", &TJWLContainer::Class, &JWLCreateControl<O>,
                                                   kObjectProperties};
const TJWLControlClass TWAnimationFrame::Class = {"TWAnimationFrame", &TJWLControl::Class, &JWLCreateControl<F>,
                                                  kFrameProperties};
const TJWLControlClass TWAnimationGridPoint::Class = {"TWAnimationGridPoint", &TJWLControl::Class,
                                                      &JWLCreateControl<TWAnimationGridPoint>, {}};
// Chains to TWAnimation::Class with an empty table of its own; Image, Cols and Rows are not in any
// property table.
const TJWLControlClass TWAnimationGrid::Class = {"TWAnimationGrid", &TWAnimation::Class,
                                                 &JWLCreateControl<TWAnimationGrid>, {}};

namespace {

// The children of one class, in order.
template <class T>
std::vector<T*> ChildrenOf(const TJWLContainer& container) {
  std::vector<T*> list;
  // dynamic_cast skips children of other classes without breaking the order of the rest.
  for (const auto& child : container.Controls())
    if (auto* typed = dynamic_cast<T*>(child.get())) list.push_back(typed);
  return list;
}

// The values a frame gives its target.
struct TFrameValues {
  // Packing left, top and rotation into one vector lets each interpolation call move all three
  // together.
  TVector3f Place;  // left, top and rotation
  float Scale, Alpha;
};

TFrameValues ValuesOf(const TWAnimationFrame& frame) {
  return {{frame.Left(), frame.Top(), frame.Rotation()}, frame.Scale(), frame.Alpha()};
}

}  // namespace

// [SECTION] The animation

void TWAnimation::Play(float delay) {
  FDelay = delay;
  // A delayed start leaves the status alone until Update counts FDelay below zero; only that
  // delayed path also makes the animation visible.
  if (delay != 0) return;
  FStatus = anWPlaying;
  FActive = true;
}

std::vector<TWAnimationObject*> TWAnimation::Objects() const { return ChildrenOf<TWAnimationObject>(*this); }

void TWAnimation::Update(float frameTime) {
  // The base update runs first, before this frame's time and target values change.
  TJWLContainer::Update(frameTime);
  if (FDelay > 0) {
    FDelay -= frameTime;
    // Strictly below zero: a delay of 0.5 with frames of 0.25 reaches exactly 0 after two frames
    // and starts on the third.
    if (FDelay < 0) {
      FStatus = anWPlaying;
      SetVisible(true);
      FActive = true;
    }
  }
  const std::vector<TWAnimationObject*> objects = Objects();
  // FTimeTotal only grows: with objects totalling 2 and 3.5 it becomes 3.5, a larger stored value
  // is kept, and removing frames never shrinks it.
  for (const TWAnimationObject* object : objects) FTimeTotal = std::max(FTimeTotal, object->TotalTime());
  if (FStatus == anWPlaying) {
    FTime += frameTime;
    // Looping drops the overshoot: time 3.6 against a total of 3.5 restarts at 0, not 0.1, and the
    // apply below then shows time 0.
    if (FTime > FTimeTotal) {
      if (FLooped) {
        FTime = 0;
      } else {
        // The targets rest on the frames they reached.
        for (TWAnimationObject* object : objects) object->Apply(FTime);
        // Setting Ended before the event means this branch runs once per play; the return skips
        // the apply below, and later updates apply nothing while ended.
        FStatus = anWEnded;
        if (!FOnAnimationEnded.empty()) Engine().ExecuteEvent(this, FOnAnimationEnded);
        return;
      }
    }
  }
  // While editing, the targets still follow FTime, so Stop or SetTime shows the frame at that
  // time.
  if (FActive && (FStatus == anWPlaying || FStatus == anWEditing))
    for (TWAnimationObject* object : objects) object->Apply(FTime);
}

// [SECTION] The animated object

std::string TWAnimationObject::ControlName() const {
  // IsLive guards against reading the name of a destroyed target.
  return FTarget && Engine().IsLive(FTarget) ? FTarget->Name() : FControlName;
}

TJWLControl* TWAnimationObject::Target() {
  // A dead target is dropped, and while none is found the lookup by name is repeated on every
  // call.
  if (FTarget && !Engine().IsLive(FTarget)) FTarget = nullptr;
  if (!FTarget && !FControlName.empty()) FTarget = Engine().ComponentByName(FControlName);
  return FTarget;
}

void TWAnimationObject::Loaded() {
  TJWLContainer::Loaded();
  // Clearing the target makes it resolve by name against the loaded tree; in design mode a target
  // called Door renames this object to obDoor.
  FTarget = nullptr;
  if (Target() && JWLInDesignMode(Engine())) SetName("ob" + FTarget->Name());
}

std::vector<TWAnimationFrame*> TWAnimationObject::Frames() const { return ChildrenOf<TWAnimationFrame>(*this); }

TWAnimationFrame& TWAnimationObject::AddFrame() {
  const std::vector<TWAnimationFrame*> frames = Frames();
  // With no frames and no target, from is null and the new frame keeps its defaults; alpha is
  // never copied.
  const TJWLControl* from = frames.empty() ? Target() : frames.back();
  auto& frame = static_cast<TWAnimationFrame&>(Controls().Add(std::make_unique<TWAnimationFrame>(Engine())));
  if (from) {
    frame.SetLeft(from->Left());
    frame.SetTop(from->Top());
    frame.SetRotation(from->Rotation());
    frame.SetScale(from->Scale());
  }
  frame.SetInterpolation(ipCubic);
  // After three calls the durations are 0, 1, 1 and TotalTime is 1, since the last frame's
  // duration is not counted.
  frame.SetDuration(frames.empty() ? 0 : 1);
  return frame;
}

float TWAnimationObject::TotalTime() const {
  const std::vector<TWAnimationFrame*> frames = Frames();
  float start = 0;
  // Durations 0.5, 1, 2 give 1.5; zero or one frame gives 0.
  for (size_t i = 0; i + 1 < frames.size(); ++i) start += frames[i]->Duration();
  return start;
}

void TWAnimationObject::Apply(float time) {
  const std::vector<TWAnimationFrame*> frames = Frames();
  TJWLControl* target = Target();
  if (frames.empty() || !target) return;
  const int count = static_cast<int>(frames.size());
  float start = 0;
  // Finds the first frame whose end lies past time: durations 1, 2, 1 at time 1.5 pick frame 1
  // starting at 1. Past the end nothing matches and the previous FCurrent and FCurrentStart are
  // kept.
  for (int i = 0; i < count; start += frames[static_cast<size_t>(i)]->Duration(), ++i)
    if (start + frames[static_cast<size_t>(i)]->Duration() > time) {
      FCurrent = i;
      FCurrentStart = start;
      break;
    }
  // Guards against frames removed since the previous call.
  FCurrent = std::clamp(FCurrent, 0, count - 1);
  // Clamped neighbours repeat the end frames, so the last frame interpolates towards itself.
  const auto at = [&](int i) -> const TWAnimationFrame& {
    return *frames[static_cast<size_t>(std::clamp(i, 0, count - 1))];
  };
  const TWAnimationFrame& current = at(FCurrent);
  const float duration = current.Duration();
  // In the example above the progress is (1.5 - 1) / 2 = 0.25; a zero-length frame jumps straight
  // to 1.
  FProgress = duration > 0 ? std::min((time - FCurrentStart) / duration, 1.0f) : 1.0f;
  if (time > TotalTime()) FProgress = 1;

  const TFrameValues a = ValuesOf(current), b = ValuesOf(at(FCurrent + 1));
  TFrameValues v = a;
  // The segment from this frame to the next uses this frame's setting; ipStep holds a's values for
  // the whole segment.
  switch (current.Interpolation()) {
    case ipLinear:
      v = {LinearInterpolate(a.Place, b.Place, FProgress), LinearInterpolate(a.Scale, b.Scale, FProgress),
           LinearInterpolate(a.Alpha, b.Alpha, FProgress)};
      break;
    case ipCubic: {
      // Cubic also needs the frames on either side of the segment, clamped at the ends.
      const TFrameValues before = ValuesOf(at(FCurrent - 1)), after = ValuesOf(at(FCurrent + 2));
      v = {CubicInterpolate(before.Place, a.Place, b.Place, after.Place, FProgress),
           CubicInterpolate(before.Scale, a.Scale, b.Scale, after.Scale, FProgress),
           CubicInterpolate(before.Alpha, a.Alpha, b.Alpha, after.Alpha, FProgress)};
      break;
    }
    case ipStep: break;
  }
  // Each flag on the object decides which values reach the target; alpha goes through UpdateColor.
  if (UpdatePosition) {
    target->SetLeft(v.Place.X);
    target->SetTop(v.Place.Y);
  }
  if (UpdateRotation) target->SetRotation(v.Place.Z);
  if (UpdateScale) target->SetScale(v.Scale);
  if (UpdateColor) target->SetAlpha(v.Alpha);
}
