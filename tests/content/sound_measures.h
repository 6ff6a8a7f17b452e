// What a listener hears of an effect, measured on its decoded samples: loudness through the K-weighting of
// ITU-R BS.1770 over sliding momentary windows, the share of energy below a frequency, the DC offset and the
// silence before it starts.
#pragma once

#include <cstdint>
#include <vector>

// Samples as -1 to 1.
std::vector<double> Normalised(const std::vector<int16_t>& pcm);

// The loudest 400 ms window, K-weighted, in LUFS; an effect shorter than a window counts as followed by silence.
double MomentaryLoudnessMax(const std::vector<double>& samples, int rate);
// The mean sample: a constant offset that wastes headroom and clicks when the effect starts and stops.
double DcOffset(const std::vector<double>& samples);
// Seconds before the first sample at or above the level.
double LeadingSilence(const std::vector<double>& samples, int rate, double level);
// The part of the energy that a second-order low-pass at the frequency keeps, 0 to 1.
double EnergyShareBelow(const std::vector<double>& samples, int rate, double hertz);
