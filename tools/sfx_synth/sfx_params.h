// An effect's description: voices (oscillators with sweeps, envelopes and filters) laid over time.
//
// Text form (read by the tools' source reader), one setting a line; a word starting with "#" starts a comment:
//   rate 44100            samples per second of the output (22050 or 44100)
//   peak 0.8              the mix is scaled so its largest sample is this
//   voice                 a layer, up to "end"; its settings:
//     wave sine|square|saw|triangle|noise|crackle
//     freq 880 [-> 220]   hertz, swept exponentially over the note (noise: fresh random values
//                         per second, 44100 for white; crackle: clicks per second)
//     notes C5 E5 G5      play the voice once per note, "step" seconds apart ("-" is a rest)
//     step 0.1
//     start 0.05          seconds
//     length 0.2          seconds of each note, release included
//     env 0.005 0.05 0.6 0.1   attack, decay, sustain level, release
//     volume 0.5
//     duty 0.25           square only: the part of the period spent high
//     lowpass 4000 [-> 500]    cut-off hertz, swept exponentially
//     highpass 300 [-> 3000]
//     vibrato 6 0.3       rate hertz, depth semitones
//     repeat 4 0.12 0.6   plays, seconds apart, volume factor from one play to the next
//     seed 7              noise and crackle sequence
//   end
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class TWave { Sine, Square, Saw, Triangle, Noise, Crackle };

struct TSweep {
  double From = 0;
  double To = 0;  // equal to From when the setting has no "->"
};

struct TEnvelope {
  double Attack = 0.002;
  double Decay = 0;
  double Sustain = 1;
  double Release = 0.01;
};

struct TVoice {
  TWave Wave = TWave::Sine;
  TSweep Frequency{440, 440};
  std::vector<double> Notes;  // hertz per note; 0 is a rest; empty: one play at Frequency
  double Step = 0;
  double Start = 0;
  double Length = 0.1;
  TEnvelope Envelope;
  double Volume = 1;
  double Duty = 0.5;
  TSweep Lowpass{0, 0};   // 0: no filter
  TSweep Highpass{0, 0};
  double VibratoRate = 0;
  double VibratoDepth = 0;
  int Repeats = 1;
  double RepeatInterval = 0;
  double RepeatGain = 1;
  uint32_t Seed = 1;
};

struct TEffect {
  int Rate = 44100;
  double Peak = 0.8;
  std::vector<TVoice> Voices;
};

// Throws ESourceError (file:line:column) for anything it does not understand.
TEffect ParseEffect(const std::string& text, const std::string& fileName);

// "A4" = 440 Hz, sharps with "#" ("F#5"), flats with "b" ("Bb3"); throws for anything else.
double NoteFrequency(const std::string& name);
