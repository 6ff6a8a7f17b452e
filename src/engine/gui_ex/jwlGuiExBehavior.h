// Behaviours a layer runs on itself each frame: showing and hiding at random intervals, pulsing its
// alpha, and the one-shot glow that game code asks for.
#pragma once

#include "engine/graphics/jwlPathObject.h"

#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

class TJWLLayer;
class TJWLReader;
class TJWLWriter;

// One stored field of a behaviour: its record holds the fields in list order.
struct TJWLBehaviorField {
  std::string_view Name;
  std::variant<float*, bool*> Value;
};

class TJWLBehavior {
 public:
  explicit TJWLBehavior(TJWLLayer& layer, std::string name) : Name(std::move(name)), FLayer(layer) {}
  virtual ~TJWLBehavior() = default;
  TJWLBehavior(const TJWLBehavior&) = delete;
  TJWLBehavior& operator=(const TJWLBehavior&) = delete;

  // The class name a layer record stores before the behaviour's own record.
  virtual std::string_view ClassName() const = 0;
  // True once the behaviour is finished and the layer may free it.
  virtual bool Update(float frameTime) = 0;
  virtual void Render() {}
  // Active, then the class's own fields.
  virtual void ListFields(std::vector<TJWLBehaviorField>& fields);
  // After the fields were read or set from text.
  virtual void Loaded() {}
  void ReadRecord(TJWLReader& reader);
  void WriteRecord(TJWLWriter& writer);
  // "<class name> <field> ...", numbers with booleans as 0 and 1; the setter throws EJWLError for a
  // line of another form.
  std::string Text();
  void SetText(std::string_view fields);

  std::string Name;
  bool Active = true;
  // Only behaviours read from a record are written back.
  bool Saveable = false;

 protected:
  TJWLLayer& Layer() const { return FLayer; }

 private:
  TJWLLayer& FLayer;
};

// Creates the stored behaviour of that class name for layer; null for an unknown name.
std::unique_ptr<TJWLBehavior> JWLCreateBehavior(std::string_view className, TJWLLayer& layer);

// "Some/Aparece": hides the layer for TimeOff (+ up to RandomTimeOff), shows it for TimeOn (+ up to
// RandomTimeOn), switching once as soon as it is made.
class TJWLBehaviorSomeAparece : public TJWLBehavior {
 public:
  explicit TJWLBehaviorSomeAparece(TJWLLayer& layer);
  std::string_view ClassName() const override { return "TJWLBehaviorSomeAparece"; }
  bool Update(float frameTime) override;
  void ListFields(std::vector<TJWLBehaviorField>& fields) override;
  void Loaded() override { Restart(); }

  float TimeOff = 1, TimeOn = 1, RandomTimeOff = 0, RandomTimeOn = 0;
  bool StartVisible = true;
  // Seconds until the next switch.
  float Period() const { return FPeriod; }
  void SetSeed(uint32_t seed) { FRandom.seed(seed); }

 private:
  // From StartVisible, switched once: a layer that starts visible starts by hiding.
  void Restart();
  void Switch();

  bool FShowing = true;
  float FCounter = 0;
  float FPeriod = 0;
  std::mt19937 FRandom{std::random_device{}()};
};

// An alpha path Min -> Max -> Min played by layers that pulse; the glow shares it.
class TJWLAlphaPulse {
 public:
  TJWLAlphaPulse();
  // Three keys of duration / 3 each.
  void Start(float minValue, float maxValue, float duration, bool looped);
  // Advances and returns the alpha; Done() tells when a non-looped pulse ended.
  float Advance(float frameTime);
  bool Done() const { return FPath.PathState.Done(); }
  void Restart() { FPath.Reset(); }

 private:
  TPathObject FPath{false, ipLinear};
};

// Pulses the layer's alpha while the layer is visible, after Delay; frees itself at the end unless Loop.
class TJWLBehaviorAlphaUpDown : public TJWLBehavior {
 public:
  explicit TJWLBehaviorAlphaUpDown(TJWLLayer& layer) : TJWLBehavior(layer, "AlphaUpDown") {}
  std::string_view ClassName() const override { return "TJWLBehaviorAlphaUpDown"; }
  bool Update(float frameTime) override;
  void ListFields(std::vector<TJWLBehaviorField>& fields) override;
  void Loaded() override { FPulse.Start(MinValue, MaxValue, Duration, Loop); }

  float Delay = 0;
  bool Loop = false;
  float MinValue = 0, MaxValue = 1, Duration = 1;

 private:
  TJWLAlphaPulse FPulse;
  float FTickCount = 0;
  float FGlowAlpha = 0;
};

// Code-made, never stored: after Delay draws the layer again additively, fading 0 -> 1 -> 0 in 1 s.
class TJWLBehaviorGlowAlpha : public TJWLBehavior {
 public:
  TJWLBehaviorGlowAlpha(TJWLLayer& layer, float delay);
  std::string_view ClassName() const override { return "TJWLBehaviorGlowAlpha"; }
  bool Update(float frameTime) override;
  void Render() override;

  float MinValue = 0, MaxValue = 1, Delay;
  int32_t RepeatCount = 0;
  float GlowAlpha() const { return FGlowAlpha; }

 private:
  TJWLAlphaPulse FPulse;
  float FTickCount = 0;
  float FGlowAlpha = 0;
};
