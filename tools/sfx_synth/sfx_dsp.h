// The building blocks of a voice: oscillators, an envelope and a swept two-pole filter.
#pragma once

#include "sfx_params.h"

#include <cstdint>

// xorshift32: the same sequence for the same seed on every machine.
class TNoiseSource {
 public:
  explicit TNoiseSource(uint32_t seed) : FState(seed ? seed : 1) {}
  // Uniform in [-1, 1).
  double Next() {
    FState ^= FState << 13;
    FState ^= FState >> 17;
    FState ^= FState << 5;
    return static_cast<double>(FState) / 2147483648.0 - 1.0;
  }

 private:
  uint32_t FState;
};

// One waveform; Next advances by the given frequency and returns the sample.
class TOscillator {
 public:
  TOscillator(TWave wave, double duty, int rate, uint32_t seed) : FWave(wave), FDuty(duty), FRate(rate), FNoise(seed) {}
  double Next(double frequency);

 private:
  double Periodic(double increment) const;

  TWave FWave;
  double FDuty;
  int FRate;
  TNoiseSource FNoise;
  double FPhase = 0;
  double FHeld = 0;  // noise: the value until the phase wraps; crackle: the decaying click
  bool FFirst = true;
};

// Level 0..1 at a time into a note of the given length (release included).
double EnvelopeLevel(const TEnvelope& envelope, double length, double time);

enum class TFilterKind { Lowpass, Highpass };

// Topology-preserving state-variable filter: stays stable while its cut-off moves every sample.
class TFilter {
 public:
  TFilter(TFilterKind kind, int rate) : FKind(kind), FRate(rate) {}
  double Next(double input, double cutoff);

 private:
  TFilterKind FKind;
  int FRate;
  double FState1 = 0;
  double FState2 = 0;
};

// One-pole high-pass that takes out the constant part of a signal (a square wave of uneven duty carries one)
// and lets everything from a little above its corner through.
class TDcBlocker {
 public:
  TDcBlocker(double corner, int rate);
  double Next(double input);

 private:
  double FPole;
  double FLastInput = 0;
  double FLastOutput = 0;
};

// Exponential from -> to at progress 0..1 (linear when either end is 0).
double SweepAt(const TSweep& sweep, double progress);
