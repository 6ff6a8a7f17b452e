// The building blocks of a voice: oscillators, an envelope and a swept two-pole filter.
#include "sfx_dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Smooths the jump of a square or saw edge over one sample either side, so high notes do not alias.
double PolyBlep(double phase, double increment) {
  if (phase < increment) {
    const double t = phase / increment;
    return t + t - t * t - 1;
  }
  if (phase > 1 - increment) {
    const double t = (phase - 1) / increment;
    return t * t + t + t + 1;
  }
  return 0;
}

double Wrap(double phase) { return phase - std::floor(phase); }

constexpr double kClickDecay = 0.93;  // per sample: a click fades within a millisecond or two

}  // namespace

double TOscillator::Periodic(double increment) const {
  switch (FWave) {
    case TWave::Sine:
      return std::sin(2 * std::numbers::pi * FPhase);
    case TWave::Square: {
      double value = FPhase < FDuty ? 1 : -1;
      value += PolyBlep(FPhase, increment);
      value -= PolyBlep(Wrap(FPhase + 1 - FDuty), increment);
      return value;
    }
    case TWave::Saw:
      return 2 * FPhase - 1 - PolyBlep(FPhase, increment);
    case TWave::Triangle:
      return 4 * std::abs(FPhase - 0.5) - 1;
    default:
      return 0;
  }
}

double TOscillator::Next(double frequency) {
  const double increment = std::clamp(frequency / FRate, 0.0, 1.0);
  double value = 0;
  if (FWave == TWave::Noise) {
    // A new random value every period: white at the sample rate, duller and grainier below it.
    if (FPhase + increment >= 1 || FFirst) FHeld = FNoise.Next();
    value = FHeld;
  } else if (FWave == TWave::Crackle) {
    // Clicks at random moments, on average `frequency` a second.
    FHeld *= kClickDecay;
    if ((FNoise.Next() + 1) / 2 < increment) FHeld = FNoise.Next();
    value = FHeld;
  } else {
    value = Periodic(increment);
  }
  FPhase = Wrap(FPhase + increment);
  FFirst = false;
  return value;
}

double EnvelopeLevel(const TEnvelope& envelope, double length, double time) {
  const auto held = [&](double t) {
    if (t < envelope.Attack) return t / envelope.Attack;
    if (t < envelope.Attack + envelope.Decay)
      return 1 - (1 - envelope.Sustain) * (t - envelope.Attack) / envelope.Decay;
    return envelope.Sustain;
  };
  if (time < 0 || time >= length) return 0;
  const double releaseStart = std::max(0.0, length - envelope.Release);
  if (time < releaseStart) return held(time);
  // The release falls from wherever the note was, along a curve that sounds like a natural decay.
  const double left = (length - time) / (length - releaseStart);
  return held(releaseStart) * left * left;
}

double TFilter::Next(double input, double cutoff) {
  const double frequency = std::clamp(cutoff, 10.0, 0.45 * FRate);
  const double g = std::tan(std::numbers::pi * frequency / FRate);
  constexpr double k = std::numbers::sqrt2;  // Q of 1/sqrt(2): no resonant peak
  const double high = (input - (g + k) * FState1 - FState2) / (1 + g * (g + k));
  const double band = g * high + FState1;
  const double low = g * band + FState2;
  FState1 = g * high + band;
  FState2 = g * band + low;
  return FKind == TFilterKind::Lowpass ? low : high;
}

TDcBlocker::TDcBlocker(double corner, int rate) : FPole(std::exp(-2 * std::numbers::pi * corner / rate)) {}

double TDcBlocker::Next(double input) {
  FLastOutput = input - FLastInput + FPole * FLastOutput;
  FLastInput = input;
  return FLastOutput;
}

double SweepAt(const TSweep& sweep, double progress) {
  if (sweep.From <= 0 || sweep.To <= 0) return sweep.From + (sweep.To - sweep.From) * progress;
  return sweep.From * std::pow(sweep.To / sweep.From, progress);
}
