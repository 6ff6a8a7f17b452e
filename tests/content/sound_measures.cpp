/*
 * Measures decoded sound effects on samples scaled to -1 to 1. Loudness and the low-frequency
 * share pass the samples through TBiquad filters. Each call builds its own filters, because a
 * filter keeps its last two inputs and outputs between Next calls and must start from silence. The
 * other measures read the samples directly.
 */
#include "sound_measures.h"

#include <cmath>
#include <numbers>
#include <numeric>

namespace {

// Direct form I; the coefficients are normalised by a0.
class TBiquad {
 public:
  TBiquad(double b0, double b1, double b2, double a1, double a2) : FB0(b0), FB1(b1), FB2(b2), FA1(a1), FA2(a2) {}
  // y is built from the current input, the last two inputs and the last two outputs. The history
  // starts at zero, so the output begins as though silence came before it.
  double Next(double x) {
    const double y = FB0 * x + FB1 * FX1 + FB2 * FX2 - FA1 * FY1 - FA2 * FY2;
    // FX2 must take FX1 before FX1 is overwritten, and FY2 must take FY1 before FY1 is; in the
    // other order the older sample would be lost.
    FX2 = FX1, FX1 = x, FY2 = FY1, FY1 = y;
    return y;
  }

 private:
  double FB0, FB1, FB2, FA1, FA2;
  double FX1 = 0, FX2 = 0, FY1 = 0, FY2 = 0;
};

// BS.1770's two stages (a high shelf for the head, a high-pass for the ear) at any sample rate.
std::vector<double> KWeighted(const std::vector<double>& samples, int rate) {
  // k = tan(pi f / rate) is the bilinear transform's prewarped frequency, which keeps the filter's
  // corner at the same frequency at any sample rate.
  const double shelfK = std::tan(std::numbers::pi * 1681.974450955533 / rate);
  const double shelfQ = 0.7071752369554196;
  // Decibels become an amplitude ratio through 10^(dB/20).
  const double vh = std::pow(10.0, 3.999843853973347 / 20), vb = std::pow(vh, 0.4996667741545416);
  const double shelfA0 = 1 + shelfK / shelfQ + shelfK * shelfK;
  TBiquad shelf((vh + vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - vh) / shelfA0,
                (vh - vb * shelfK / shelfQ + shelfK * shelfK) / shelfA0, 2 * (shelfK * shelfK - 1) / shelfA0,
                (1 - shelfK / shelfQ + shelfK * shelfK) / shelfA0);
  const double highK = std::tan(std::numbers::pi * 38.13547087602444 / rate);
  const double highQ = 0.5003270373238773;
  const double highA0 = 1 + highK / highQ + highK * highK;
  // The numerator 1, -2, 1 sums to zero, so a constant input is driven to zero.
  TBiquad high(1, -2, 1, 2 * (highK * highK - 1) / highA0, (1 - highK / highQ + highK * highK) / highA0);
  std::vector<double> weighted;
  weighted.reserve(samples.size());
  // Each sample passes through the shelf first, then the high-pass.
  for (const double sample : samples) weighted.push_back(high.Next(shelf.Next(sample)));
  return weighted;
}

}  // namespace

std::vector<double> Normalised(const std::vector<int16_t>& pcm) {
  std::vector<double> samples;
  samples.reserve(pcm.size());
  // -32768 maps to exactly -1, and 32767 to just under 1.
  for (const int16_t sample : pcm) samples.push_back(sample / 32768.0);
  return samples;
}

double MomentaryLoudnessMax(const std::vector<double>& samples, int rate) {
  const std::vector<double> weighted = KWeighted(samples, rate);
  // At 48000 Hz the window is 19200 samples.
  const size_t window = static_cast<size_t>(rate * 0.4);
  double sum = 0, loudest = 0;
  for (size_t i = 0; i < weighted.size(); ++i) {
    sum += weighted[i] * weighted[i];
    // Once the window is full, the oldest square leaves the sum, so sum holds the energy of the
    // last window samples; before that it holds every sample so far.
    if (i >= window) sum -= weighted[i - window] * weighted[i - window];
    loudest = std::max(loudest, sum);
  }
  // 1e-12 keeps log10 finite: pure silence gives -0.691 - 120 = -120.691.
  return -0.691 + 10 * std::log10(loudest / static_cast<double>(window) + 1e-12);
}

double DcOffset(const std::vector<double>& samples) {
  return std::accumulate(samples.begin(), samples.end(), 0.0) / static_cast<double>(samples.size());
}

double LeadingSilence(const std::vector<double>& samples, int rate, double level) {
  size_t first = 0;
  while (first < samples.size() && std::abs(samples[first]) < level) ++first;
  return static_cast<double>(first) / rate;
}

double EnergyShareBelow(const std::vector<double>& samples, int rate, double hertz) {
  // Butterworth low-pass from the bilinear transform.
  const double k = std::tan(std::numbers::pi * hertz / rate), q = std::numbers::sqrt2 / 2;
  const double a0 = 1 + k / q + k * k;
  TBiquad low(k * k / a0, 2 * k * k / a0, k * k / a0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0);
  double all = 0, below = 0;
  for (const double sample : samples) {
    const double kept = low.Next(sample);
    all += sample * sample;
    below += kept * kept;
  }
  return below / all;
}
