// The layer behaviours: their records, their text form and what each does to its layer per frame.
#include "engine/gui_ex/jwlGuiExBehavior.h"

#include "engine/graphics/jwlStream.h"
#include "engine/gui_ex/jwlGuiExLayer.h"

#include <sstream>

// Only these two class names create a behaviour. Any other name, TJWLBehaviorGlowAlpha included,
// gives null, which the caller must handle.
std::unique_ptr<TJWLBehavior> JWLCreateBehavior(std::string_view className, TJWLLayer& layer) {
  if (className == "TJWLBehaviorSomeAparece") return std::make_unique<TJWLBehaviorSomeAparece>(layer);
  if (className == "TJWLBehaviorAlphaUpDown") return std::make_unique<TJWLBehaviorAlphaUpDown>(layer);
  return nullptr;
}

// [SECTION] Record and text

void TJWLBehavior::ListFields(std::vector<TJWLBehaviorField>& fields) { fields.push_back({"Active", &Active}); }

// Fields are read in ListFields order: floats with ReadSingle, booleans with ReadBoolean. The
// order must match WriteRecord's. Loaded then lets the class restart from the new values.
void TJWLBehavior::ReadRecord(TJWLReader& reader) {
  std::vector<TJWLBehaviorField> fields;
  ListFields(fields);
  for (TJWLBehaviorField& field : fields) {
    if (float** value = std::get_if<float*>(&field.Value)) **value = reader.ReadSingle();
    else *std::get<bool*>(field.Value) = reader.ReadBoolean();
  }
  Loaded();
}

void TJWLBehavior::WriteRecord(TJWLWriter& writer) {
  std::vector<TJWLBehaviorField> fields;
  ListFields(fields);
  for (const TJWLBehaviorField& field : fields) {
    if (float* const* value = std::get_if<float*>(&field.Value)) writer.WriteSingle(**value);
    else writer.WriteBoolean(*std::get<bool*>(field.Value));
  }
}

// A default Some/Aparece gives "TJWLBehaviorSomeAparece 1 1 1 0 0 1": Active, TimeOff, TimeOn,
// RandomTimeOff, RandomTimeOn, StartVisible.
std::string TJWLBehavior::Text() {
  std::vector<TJWLBehaviorField> fields;
  ListFields(fields);
  std::ostringstream text;
  text << ClassName();
  for (const TJWLBehaviorField& field : fields) {
    if (float* const* value = std::get_if<float*>(&field.Value)) text << ' ' << **value;
    else text << ' ' << (*std::get<bool*>(field.Value) ? 1 : 0);
  }
  return text.str();
}

// The line holds the fields alone, without the class name that Text writes first, because the
// first token is read as a number. Any non-zero number makes a boolean true. Numbers past the last
// field are ignored. On a throw, the fields read so far stay set and Loaded is not called.
void TJWLBehavior::SetText(std::string_view line) {
  std::vector<TJWLBehaviorField> fields;
  ListFields(fields);
  std::istringstream text{std::string(line)};
  for (TJWLBehaviorField& field : fields) {
    float number = 0;
    if (!(text >> number))
      throw EJWLError("\"" + std::string(line) + "\" lacks the behaviour's field " + std::string(field.Name) + ".");
    if (float** value = std::get_if<float*>(&field.Value)) **value = number;
    else *std::get<bool*>(field.Value) = number != 0;
  }
  Loaded();
}

// [SECTION] Some/Aparece

TJWLBehaviorSomeAparece::TJWLBehaviorSomeAparece(TJWLLayer& layer) : TJWLBehavior(layer, "Some/Aparece") { Restart(); }

// Switch flips FShowing, so StartVisible true first hides the layer for TimeOff plus the random
// part.
void TJWLBehaviorSomeAparece::Restart() {
  FShowing = StartVisible;
  Switch();
}

void TJWLBehaviorSomeAparece::ListFields(std::vector<TJWLBehaviorField>& fields) {
  TJWLBehavior::ListFields(fields);
  fields.insert(fields.end(), {{"TimeOff", &TimeOff},
                               {"TimeOn", &TimeOn},
                               {"RandomTimeOff", &RandomTimeOff},
                               {"RandomTimeOn", &RandomTimeOn},
                               {"StartVisible", &StartVisible}});
}

void TJWLBehaviorSomeAparece::Switch() {
  FShowing = !FShowing;
  std::uniform_real_distribution<float> random(0, 1);
  // The random part is uniform in [0, 1) times its range. For example, TimeOff 2 with
  // RandomTimeOff 1 gives a hidden period in [2, 3).
  FPeriod = FShowing ? TimeOn + random(FRandom) * RandomTimeOn : TimeOff + random(FRandom) * RandomTimeOff;
  FCounter = 0;
  Layer().SetVisible(FShowing);
}

// While inactive the counter is frozen. This behaviour always returns false, so the layer never
// frees it.
bool TJWLBehaviorSomeAparece::Update(float frameTime) {
  if (!Active) return false;
  FCounter += frameTime;
  // At most one switch happens per frame, and time beyond the period is dropped because Switch
  // resets the counter to 0.
  if (FCounter >= FPeriod) Switch();
  return false;
}

// [SECTION] Alpha pulse

TJWLAlphaPulse::TJWLAlphaPulse() { FPath.PathState.SetPath(&FPath.Path); }

// Each of the three keys lasts duration / 3: a duration of 1.5 gives keys of 0.5 each.
void TJWLAlphaPulse::Start(float minValue, float maxValue, float duration, bool looped) {
  FPath.Limpa();
  for (const float alpha : {minValue, maxValue, minValue}) {
    TJWLPathKey key;
    key.Time = duration / 3;
    key.Color.Alpha = alpha;
    FPath.AddKey(key);
  }
  FPath.setLooped(looped);
  FPath.Reset();
}

float TJWLAlphaPulse::Advance(float frameTime) {
  FPath.doMove(frameTime);
  return FPath.PathState.Color().Alpha;
}

void TJWLBehaviorAlphaUpDown::ListFields(std::vector<TJWLBehaviorField>& fields) {
  TJWLBehavior::ListFields(fields);
  fields.insert(fields.end(), {{"Delay", &Delay},
                               {"Loop", &Loop},
                               {"MinValue", &MinValue},
                               {"MaxValue", &MaxValue},
                               {"Duration", &Duration}});
}

// While the layer is hidden, nothing advances, not even the delay timer.
bool TJWLBehaviorAlphaUpDown::Update(float frameTime) {
  if (!Layer().Visible()) return false;
  bool finished = false;
  FTickCount += frameTime;
  if (FTickCount > Delay) {
    FGlowAlpha = FPulse.Advance(frameTime);
    if (FPulse.Done()) {
      if (Loop) FPulse.Restart();
      else finished = true;
    }
  }
  // The alpha is set on every visible frame, including before the delay has passed, when it still
  // holds 0 or the last pulse value.
  Layer().SetPulseAlpha(FGlowAlpha);
  return finished;
}

// [SECTION] Glow

TJWLBehaviorGlowAlpha::TJWLBehaviorGlowAlpha(TJWLLayer& layer, float delay) : TJWLBehavior(layer, "Glow"), Delay(delay) {
  // The pulse is built from MinValue and MaxValue as they are at construction, so later changes to
  // them are not picked up.
  FPulse.Start(MinValue, MaxValue, 1, false);
}

// RepeatCount 2 gives three glows: at each end it goes 2 to 1 and 1 to 0 with a restart, and the
// third end returns true.
bool TJWLBehaviorGlowAlpha::Update(float frameTime) {
  FTickCount += frameTime;
  if (FTickCount <= Delay) return false;
  FGlowAlpha = FPulse.Advance(frameTime);
  if (!FPulse.Done()) return false;
  // The alpha is zeroed at each end, so Render draws nothing between repeats.
  FGlowAlpha = 0;
  if (RepeatCount <= 0) return true;
  --RepeatCount;
  FPulse.Restart();
  return false;
}

void TJWLBehaviorGlowAlpha::Render() {
  if (FGlowAlpha <= 0) return;
  // The layer is drawn a second time at the glow alpha, on top of its normal drawing.
  Layer().DrawLayer(FGlowAlpha, true);
}
