// Rendering an effect's voices into one mono track.
#include "sfx_render.h"

#include "sfx_dsp.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

namespace {

// Room after the last note for the filters to ring out.
constexpr double kTail = 0.02;
// Below the lowest note any effect plays, above what a speaker can move.
constexpr double kDcCorner = 20;

struct TPlay {
  double Start = 0;
  double Frequency = 0;  // the note's pitch at the sweep's start
  double Gain = 1;
};

// Expands the repeats and notes into single plays. The gain is multiplied by RepeatGain after each
// repeat: volume 0.5 with "repeat 3 0.1 0.6" gives 0.5, 0.3 and 0.18. Rests add no play but still
// take up their step.
std::vector<TPlay> Plays(const TVoice& voice) {
  std::vector<TPlay> plays;
  double gain = voice.Volume;
  for (int repeat = 0; repeat < voice.Repeats; ++repeat, gain *= voice.RepeatGain) {
    const double start = voice.Start + repeat * voice.RepeatInterval;
    if (voice.Notes.empty()) {
      plays.push_back({start, voice.Frequency.From, gain});
      continue;
    }
    for (size_t note = 0; note < voice.Notes.size(); ++note) {
      if (voice.Notes[note] > 0) plays.push_back({start + static_cast<double>(note) * voice.Step, voice.Notes[note], gain});
    }
  }
  return plays;
}

// The end of the latest play, counting the voice's full length after its start. Gives 0 when the
// voice has no plays.
double EndOf(const TVoice& voice) {
  double end = 0;
  for (const TPlay& play : Plays(voice)) end = std::max(end, play.Start + voice.Length);
  return end;
}

// A note keeps the voice's sweep as a ratio, so "freq 1 -> 2" with notes glides each note up an octave.
void RenderPlay(const TVoice& voice, const TPlay& play, int rate, std::vector<double>& mix) {
  // The sweep becomes a ratio: "freq 880 -> 220" gives 0.25. A From of 0 falls back to 1, meaning
  // no glide.
  const double ratio = voice.Frequency.From > 0 ? voice.Frequency.To / voice.Frequency.From : 1;
  const TSweep pitch{play.Frequency, play.Frequency * ratio};
  // Each play gets its own oscillator and filters. So every note begins from the same state, and
  // the same seed restarts its noise.
  TOscillator oscillator(voice.Wave, voice.Duty, rate, voice.Seed);
  TFilter lowpass(TFilterKind::Lowpass, rate);
  TFilter highpass(TFilterKind::Highpass, rate);
  // Start and length are rounded to whole samples. The loop also stops at the end of the mix.
  const size_t first = static_cast<size_t>(std::lround(play.Start * rate));
  const size_t count = static_cast<size_t>(std::lround(voice.Length * rate));
  for (size_t i = 0; i < count && first + i < mix.size(); ++i) {
    const double time = static_cast<double>(i) / rate;
    const double progress = time / voice.Length;
    double frequency = SweepAt(pitch, progress);
    // Depth is in semitones: 0.3 bends the pitch by a factor between 2^(-0.3/12) and 2^(0.3/12),
    // about ±1.7%.
    if (voice.VibratoRate > 0)
      frequency *= std::pow(2.0, voice.VibratoDepth * std::sin(2 * std::numbers::pi * voice.VibratoRate * time) / 12);
    double sample = oscillator.Next(frequency);
    // The highpass runs before the lowpass, and each runs only when its From is above 0.
    if (voice.Highpass.From > 0) sample = highpass.Next(sample, SweepAt(voice.Highpass, progress));
    if (voice.Lowpass.From > 0) sample = lowpass.Next(sample, SweepAt(voice.Lowpass, progress));
    mix[first + i] += sample * play.Gain * EnvelopeLevel(voice.Envelope, voice.Length, time);
  }
}

}  // namespace

std::vector<float> RenderEffect(const TEffect& effect) {
  double end = 0;
  for (const TVoice& voice : effect.Voices) end = std::max(end, EndOf(voice));
  // The length is rounded up from end plus tail. For example, end 0.5 s at 44100 gives ceil(0.52 ×
  // 44100) = 22932 samples.
  std::vector<double> mix(static_cast<size_t>(std::ceil((end + kTail) * effect.Rate)), 0.0);
  for (const TVoice& voice : effect.Voices) {
    for (const TPlay& play : Plays(voice)) RenderPlay(voice, play, effect.Rate, mix);
  }
  // The DC blocker runs over the whole mix before the peak is measured, so an offset does not set
  // the scale.
  TDcBlocker dcBlocker(kDcCorner, effect.Rate);
  for (double& sample : mix) sample = dcBlocker.Next(sample);
  double loudest = 0;
  for (double sample : mix) loudest = std::max(loudest, std::abs(sample));
  // Refusing a near-silent mix keeps the scale below from dividing by almost nothing.
  if (loudest < 1e-6) throw std::runtime_error("the effect is silent");
  std::vector<float> samples(mix.size());
  // Normalises to the requested peak: loudest 2.0 with peak 0.8 gives a scale of 0.4.
  const double scale = effect.Peak / loudest;
  std::transform(mix.begin(), mix.end(), samples.begin(), [scale](double s) { return static_cast<float>(s * scale); });
  return samples;
}
