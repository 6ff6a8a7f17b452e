// sfx_synth EFFECT.sfx OUTPUT.ogg [PLOT.png]
// Renders the effect described in the text file and encodes it as mono Ogg Vorbis; with a third
// argument it also draws the waveform. The same file gives the same bytes.
#include "ogg_vorbis_writer.h"
#include "sfx_params.h"
#include "sfx_render.h"
#include "waveform_plot.h"

#include "engine/graphics/jwlStream.h"

#include <cstdio>
#include <exception>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

constexpr float kQuality = 0.4f;
constexpr int kPlotWidth = 800;
constexpr int kPlotHeight = 200;

std::string ReadText(const std::string& fileName) {
  std::ifstream file(fileName);
  if (!file) throw std::runtime_error("cannot read " + fileName);
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3 && argc != 4) {
    std::fprintf(stderr, "usage: sfx_synth EFFECT.sfx OUTPUT.ogg [PLOT.png]\n");
    return 2;
  }
  try {
    const TEffect effect = ParseEffect(ReadText(argv[1]));
    const std::vector<float> samples = RenderEffect(effect);
    JWLSaveFile(argv[2], EncodeOggVorbis(samples, effect.Rate, kQuality));
    if (argc == 4) JWLSaveFile(argv[3], PlotWaveform(samples, kPlotWidth, kPlotHeight));
  } catch (const std::exception& error) {
    std::fprintf(stderr, "sfx_synth: %s: %s\n", argv[1], error.what());
    return 1;
  }
  return 0;
}
