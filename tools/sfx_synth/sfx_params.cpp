// Parsing of an effect's text description.
#include "sfx_params.h"

#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace {

using TArgs = std::vector<std::string>;

double Number(const std::string& text) {
  size_t used = 0;
  double value = 0;
  try {
    value = std::stod(text, &used);
  } catch (const std::exception&) {
    used = 0;
  }
  if (used != text.size() || !std::isfinite(value)) throw std::runtime_error("\"" + text + "\" is not a number");
  return value;
}

double NonNegative(const std::string& text) {
  const double value = Number(text);
  if (value < 0) throw std::runtime_error("\"" + text + "\" is negative");
  return value;
}

void ExpectCount(const TArgs& args, size_t least, size_t most) {
  if (args.size() < least || args.size() > most)
    throw std::runtime_error("expects " + std::to_string(least) + (least == most ? "" : " to " + std::to_string(most)) +
                             " values, got " + std::to_string(args.size()));
}

// A setting of exactly one value, not below zero.
double One(const TArgs& args) {
  ExpectCount(args, 1, 1);
  return NonNegative(args[0]);
}

// "F" or "F -> G".
TSweep Sweep(const TArgs& args) {
  if (args.size() == 1) return {NonNegative(args[0]), NonNegative(args[0])};
  if (args.size() == 3 && args[1] == "->") return {NonNegative(args[0]), NonNegative(args[2])};
  throw std::runtime_error("expects a value or \"from -> to\"");
}

TWave Wave(const TArgs& args) {
  static const std::map<std::string, TWave> kWaves = {{"sine", TWave::Sine},         {"square", TWave::Square},
                                                      {"saw", TWave::Saw},           {"triangle", TWave::Triangle},
                                                      {"noise", TWave::Noise},       {"crackle", TWave::Crackle}};
  ExpectCount(args, 1, 1);
  const auto found = kWaves.find(args[0]);
  if (found == kWaves.end()) throw std::runtime_error("unknown wave \"" + args[0] + "\"");
  return found->second;
}

using TVoiceSetting = std::function<void(TVoice&, const TArgs&)>;

const std::map<std::string, TVoiceSetting>& VoiceSettings() {
  static const std::map<std::string, TVoiceSetting> kSettings = {
      {"wave", [](TVoice& v, const TArgs& a) { v.Wave = Wave(a); }},
      {"freq", [](TVoice& v, const TArgs& a) { v.Frequency = Sweep(a); }},
      {"notes",
       [](TVoice& v, const TArgs& a) {
         ExpectCount(a, 1, 64);
         v.Notes.clear();
         for (const std::string& note : a) v.Notes.push_back(note == "-" ? 0 : NoteFrequency(note));
       }},
      {"step", [](TVoice& v, const TArgs& a) { v.Step = One(a); }},
      {"start", [](TVoice& v, const TArgs& a) { v.Start = One(a); }},
      {"length", [](TVoice& v, const TArgs& a) { v.Length = One(a); }},
      {"env",
       [](TVoice& v, const TArgs& a) {
         ExpectCount(a, 4, 4);
         v.Envelope = {NonNegative(a[0]), NonNegative(a[1]), NonNegative(a[2]), NonNegative(a[3])};
       }},
      {"volume", [](TVoice& v, const TArgs& a) { v.Volume = One(a); }},
      {"duty", [](TVoice& v, const TArgs& a) { v.Duty = One(a); }},
      {"lowpass", [](TVoice& v, const TArgs& a) { v.Lowpass = Sweep(a); }},
      {"highpass", [](TVoice& v, const TArgs& a) { v.Highpass = Sweep(a); }},
      {"vibrato",
       [](TVoice& v, const TArgs& a) {
         ExpectCount(a, 2, 2);
         v.VibratoRate = NonNegative(a[0]);
         v.VibratoDepth = NonNegative(a[1]);
       }},
      {"repeat",
       [](TVoice& v, const TArgs& a) {
         ExpectCount(a, 2, 3);
         v.Repeats = static_cast<int>(NonNegative(a[0]));
         v.RepeatInterval = NonNegative(a[1]);
         v.RepeatGain = a.size() == 3 ? NonNegative(a[2]) : 1;
         if (v.Repeats < 1 || v.Repeats > 100) throw std::runtime_error("repeats must be 1 to 100");
       }},
      {"seed", [](TVoice& v, const TArgs& a) { v.Seed = static_cast<uint32_t>(One(a)); }},
  };
  return kSettings;
}

void CheckVoice(const TVoice& voice) {
  if (voice.Duty <= 0 || voice.Duty >= 1) throw std::runtime_error("duty must lie between 0 and 1");
  if (voice.Envelope.Sustain > 1) throw std::runtime_error("the sustain level is at most 1");
  if (voice.Length <= 0) throw std::runtime_error("a voice needs a length");
}

// Global settings and voice settings, line by line.
class TParser {
 public:
  TEffect Parse(const std::string& text) {
    std::istringstream lines(text);
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
      try {
        Line(Tokens(line));
      } catch (const std::exception& error) {
        throw std::runtime_error("line " + std::to_string(number) + ": " + error.what());
      }
    }
    if (FVoice) throw std::runtime_error("the last voice has no \"end\"");
    if (FEffect.Voices.empty()) throw std::runtime_error("no voice");
    return FEffect;
  }

 private:
  static TArgs Tokens(const std::string& line) {
    // A comment starts with a word that starts with "#"; "F#5" is a note.
    std::istringstream words(line);
    TArgs tokens;
    for (std::string word; words >> word && word.front() != '#';) tokens.push_back(word);
    return tokens;
  }

  void Line(TArgs tokens) {
    if (tokens.empty()) return;
    const std::string key = tokens.front();
    tokens.erase(tokens.begin());
    if (key == "voice") {
      if (FVoice) throw std::runtime_error("a voice inside a voice");
      FVoice = TVoice{};
    } else if (key == "end") {
      if (!FVoice) throw std::runtime_error("\"end\" without a voice");
      CheckVoice(*FVoice);
      FEffect.Voices.push_back(*FVoice);
      FVoice.reset();
    } else if (FVoice) {
      const auto setting = VoiceSettings().find(key);
      if (setting == VoiceSettings().end()) throw std::runtime_error("unknown voice setting \"" + key + "\"");
      setting->second(*FVoice, tokens);
    } else if (key == "rate") {
      ExpectCount(tokens, 1, 1);
      FEffect.Rate = static_cast<int>(Number(tokens[0]));
      if (FEffect.Rate != 22050 && FEffect.Rate != 44100) throw std::runtime_error("rate must be 22050 or 44100");
    } else if (key == "peak") {
      ExpectCount(tokens, 1, 1);
      FEffect.Peak = Number(tokens[0]);
      if (FEffect.Peak <= 0 || FEffect.Peak > 0.95) throw std::runtime_error("peak must lie in (0, 0.95]");
    } else {
      throw std::runtime_error("unknown setting \"" + key + "\"");
    }
  }

  TEffect FEffect;
  std::optional<TVoice> FVoice;
};

}  // namespace

TEffect ParseEffect(const std::string& text) { return TParser().Parse(text); }

double NoteFrequency(const std::string& name) {
  static const std::map<char, int> kSemitones = {{'C', -9}, {'D', -7}, {'E', -5}, {'F', -4},
                                                 {'G', -2}, {'A', 0},  {'B', 2}};
  const auto letter = name.empty() ? kSemitones.end() : kSemitones.find(name[0]);
  if (letter == kSemitones.end()) throw std::runtime_error("\"" + name + "\" is not a note");
  int semitone = letter->second;
  size_t pos = 1;
  if (pos < name.size() && (name[pos] == '#' || name[pos] == 'b')) semitone += name[pos++] == '#' ? 1 : -1;
  if (pos + 1 != name.size() || name[pos] < '0' || name[pos] > '8')
    throw std::runtime_error("\"" + name + "\" is not a note");
  const int octave = name[pos] - '0';
  return 440.0 * std::pow(2.0, (semitone + 12 * (octave - 4)) / 12.0);
}
