// Parsing of an effect's text description.
#include "sfx_params.h"

#include "common/source_reader.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

// Whatever follows a setting's keyword.
using TArgs = TSourceLine;

// Reads the next word as a real and refuses anything below zero, so zero itself is allowed. The
// message quotes the word just read, taken from Last(), rather than the parsed value.
double NonNegative(TArgs& args, std::string_view what) {
  const double value = args.Real<double>(what);
  if (value < 0) args.Fail("\"" + args.Last().Text + "\" is negative");
  return value;
}

// A setting of exactly one value, not below zero.
double One(TArgs& args, std::string_view what) {
  // Exactly one word must follow the keyword, so "step 0.1 0.2" is refused before any number is
  // read.
  args.ExpectLeft(1, 1);
  return NonNegative(args, what);
}

// "F" or "F -> G".
TSweep Sweep(TArgs& args) {
  const std::vector<TSourceWord>& words = args.Words();
  // An arrow needs three words after the keyword with "->" second from the end. For "freq 880 ->
  // 220" the words are freq, 880, ->, 220: three are left and words[2] is "->". Any other count
  // but one is refused on the next line.
  const bool arrow = args.Left() == 3 && words[words.size() - 2].Text == "->";
  if (args.Left() != 1 && !arrow) args.FailAtWord(1, "expects a value or \"from -> to\"");
  const double from = NonNegative(args, "frequency");
  // Without an arrow To equals From, so the sweep stays at one value.
  if (!arrow) return {from, from};
  // Passes over the "->" word so the second number is read next.
  args.Skip();
  return {from, NonNegative(args, "frequency")};
}

// Matches the word against the names exactly as written, so "Sine" is reported as an unknown wave.
TWave Wave(TArgs& args) {
  static const std::map<std::string, TWave> kWaves = {{"sine", TWave::Sine},         {"square", TWave::Square},
                                                      {"saw", TWave::Saw},           {"triangle", TWave::Triangle},
                                                      {"noise", TWave::Noise},       {"crackle", TWave::Crackle}};
  args.ExpectLeft(1, 1);
  const std::string& word = args.Word("wave");
  const auto found = kWaves.find(word);
  if (found == kWaves.end()) args.Fail("unknown wave \"" + word + "\"");
  return found->second;
}

using TVoiceSetting = std::function<void(TVoice&, TArgs&)>;

// The table is built once, on the first call, and shared by every voice. Each entry reads the rest
// of its line into one or more fields of the open voice.
const std::map<std::string, TVoiceSetting>& VoiceSettings() {
  static const std::map<std::string, TVoiceSetting> kSettings = {
      {"wave", [](TVoice& v, TArgs& a) { v.Wave = Wave(a); }},
      {"freq", [](TVoice& v, TArgs& a) { v.Frequency = Sweep(a); }},
      {"notes",
       [](TVoice& v, TArgs& a) {
         // Takes 1 to 64 notes. A second "notes" line replaces the list because of the clear().
         // "-" stores 0 for a rest. A NoteFrequency error is passed to Fail, so the message is
         // tied to this line.
         a.ExpectLeft(1, 64);
         v.Notes.clear();
         while (!a.AtEnd()) {
           const std::string& note = a.Word("note");
           try {
             v.Notes.push_back(note == "-" ? 0 : NoteFrequency(note));
           } catch (const std::runtime_error& error) {
             a.Fail(error.what());
           }
         }
       }},
      {"step", [](TVoice& v, TArgs& a) { v.Step = One(a, "step"); }},
      {"start", [](TVoice& v, TArgs& a) { v.Start = One(a, "start"); }},
      {"length", [](TVoice& v, TArgs& a) { v.Length = One(a, "length"); }},
      {"env",
       [](TVoice& v, TArgs& a) {
         // Four values, in the order attack, decay, sustain, release. Only non-negativity is
         // checked here; the sustain's upper bound is checked by CheckVoice at "end".
         a.ExpectLeft(4, 4);
         v.Envelope.Attack = NonNegative(a, "attack");
         v.Envelope.Decay = NonNegative(a, "decay");
         v.Envelope.Sustain = NonNegative(a, "sustain");
         v.Envelope.Release = NonNegative(a, "release");
       }},
      {"volume", [](TVoice& v, TArgs& a) { v.Volume = One(a, "volume"); }},
      {"duty", [](TVoice& v, TArgs& a) { v.Duty = One(a, "duty"); }},
      {"lowpass", [](TVoice& v, TArgs& a) { v.Lowpass = Sweep(a); }},
      {"highpass", [](TVoice& v, TArgs& a) { v.Highpass = Sweep(a); }},
      {"vibrato",
       [](TVoice& v, TArgs& a) {
         a.ExpectLeft(2, 2);
         v.VibratoRate = NonNegative(a, "vibrato rate");
         v.VibratoDepth = NonNegative(a, "vibrato depth");
       }},
      {"repeat",
       [](TVoice& v, TArgs& a) {
         // Two or three words. The count is truncated to an int, so "2.7" gives 2 repeats. A
         // missing third word leaves the gain at 1, which gives every repeat the same volume.
         a.ExpectLeft(2, 3);
         v.Repeats = static_cast<int>(NonNegative(a, "repeats"));
         if (v.Repeats < 1 || v.Repeats > 100) a.Fail("repeats must be 1 to 100");
         v.RepeatInterval = NonNegative(a, "repeat interval");
         v.RepeatGain = a.AtEnd() ? 1 : NonNegative(a, "repeat gain");
       }},
      {"seed", [](TVoice& v, TArgs& a) { v.Seed = static_cast<uint32_t>(One(a, "seed")); }},
  };
  return kSettings;
}

// Holds the checks that can only be made once the whole voice is known, since settings come in any
// order or not at all. Failures are reported at the "end" line. With the defaults (duty 0.5,
// sustain 1, length 0.1) all three checks pass.
void CheckVoice(const TVoice& voice, const TSourceLine& end) {
  if (voice.Duty <= 0 || voice.Duty >= 1) end.Fail("duty must lie between 0 and 1");
  if (voice.Envelope.Sustain > 1) end.Fail("the sustain level is at most 1");
  if (voice.Length <= 0) end.Fail("a voice needs a length");
}

// Global settings and voice settings, line by line.
class TParser {
 public:
  // Hands each line to Line in file order. Afterwards, a voice still open or an effect with no
  // voices is an error.
  TEffect Parse(const std::string& text, const std::string& fileName) {
    TSourceText source(fileName, text);
    for (TSourceLine& line : source.Lines()) Line(line);
    // Reported at the line that opened the unfinished voice.
    if (FVoice) FailAt(fileName, {FVoiceLine, 0}, "the last voice has no \"end\"");
    if (FEffect.Voices.empty()) FailAt(fileName, {}, "no voice");
    return FEffect;
  }

 private:
  // The first word decides the line's meaning. Inside a voice, every key other than "voice" and
  // "end" is looked up in the voice table, so "rate" there fails as an unknown voice setting.
  void Line(TSourceLine& line) {
    const std::string key = line.Word("setting");
    if (key == "voice") {
      if (FVoice) line.Fail("a voice inside a voice");
      line.ExpectEnd();
      // Each voice starts from TVoice's defaults, not from the previous voice.
      FVoice = TVoice{};
      FVoiceLine = line.Number();
    } else if (key == "end") {
      if (!FVoice) line.Fail("\"end\" without a voice");
      line.ExpectEnd();
      CheckVoice(*FVoice, line);
      // The voice is copied into the effect only after CheckVoice has passed.
      FEffect.Voices.push_back(*FVoice);
      FVoice.reset();
    } else if (FVoice) {
      const auto setting = VoiceSettings().find(key);
      if (setting == VoiceSettings().end()) line.Fail("unknown voice setting \"" + key + "\"");
      setting->second(*FVoice, line);
    } else if (key == "rate") {
      line.ExpectLeft(1, 1);
      // Read as a real and then truncated, so "44100.9" is accepted as 44100.
      FEffect.Rate = static_cast<int>(line.Real<double>("rate"));
      if (FEffect.Rate != 22050 && FEffect.Rate != 44100) line.Fail("rate must be 22050 or 44100");
    } else if (key == "peak") {
      line.ExpectLeft(1, 1);
      FEffect.Peak = line.Real<double>("peak");
      if (FEffect.Peak <= 0 || FEffect.Peak > 0.95) line.Fail("peak must lie in (0, 0.95]");
    } else {
      line.Fail("unknown setting \"" + key + "\"");
    }
  }

  TEffect FEffect;
  std::optional<TVoice> FVoice;
  // The line number of the open "voice", used to report a voice that is never closed.
  int FVoiceLine = 0;
};

}  // namespace

TEffect ParseEffect(const std::string& text, const std::string& fileName) {
  return TParser().Parse(text, fileName);
}

// A name is a letter A to G, an optional "#" or "b", and one octave digit from 0 to 8. The result
// is tempered relative to A4 = 440 Hz. For "C5": -9 + 12 × (5 - 4) = 3, and 440 × 2^(3/12) ≈
// 523.25. For "Bb3": 2 - 1 - 12 = -11, giving about 233.08.
double NoteFrequency(const std::string& name) {
  static const std::map<char, int> kSemitones = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                                 {'G', -2}, {'A', 0},  {'B', 2}};
  const auto letter = name.empty() ? kSemitones.end() : kSemitones.find(name[0]);
  if (letter == kSemitones.end()) throw std::runtime_error("\"" + name + "\" is not a note");
  int semitone = letter->second;
  size_t pos = 1;
  // An accidental moves the pitch one semitone. Only the second character is checked for it, so a
  // leading "B" is always the note letter.
  if (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) semitone += name[pos++] == '#' ? 1 : -1;
  // Exactly one character must remain, and it must be a digit 0 to 8. So "A", "A10" and "A#" are
  // all refused.
  if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '8')
    throw std::runtime_error("\"" + name + "\" is not a note");
  const int octave = name[pos] - '0';
  return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}
