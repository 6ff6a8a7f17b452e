// sfx_synth EFFECT.sfx OUTPUT.ogg [PLOT.png]
// Renders the effect described in the text file and encodes it as mono Ogg Vorbis; with a third
// argument it also draws the waveform. The same file gives the same bytes.
#include "sfx_params.h"
#include "sfx_render.h"
#include "waveform_plot.h"

#include "common/ogg_media_writer.h"
#include "common/source_reader.h"
#include "common/tool_args.h"

#include "engine/graphics/jwlStream.h"

#include <string>

namespace {

constexpr float kQuality = 0.4f;
constexpr int kPlotWidth = 800;
constexpr int kPlotHeight = 200;

}  // namespace

int main(int argc, char** argv) {
  TToolArgs args("sfx_synth", "usage: sfx_synth EFFECT.sfx OUTPUT.ogg [PLOT.png]\n", {}, 2, 3);
  if (const auto status = args.Parse(argc, argv)) return *status;
  const std::vector<std::string>& plain = args.Plain();
  return RunCompiler("sfx_synth", plain[0], [&] {
    const TEffect effect = ParseEffect(ReadSourceFile(plain[0]), plain[0]);
    const std::vector<float> samples = RenderEffect(effect);
    JWLSaveFile(plain[1], EncodeOggVorbis(samples, {.Rate = effect.Rate, .Channels = 1, .Quality = kQuality}));
    if (plain.size() == 3) JWLSaveFile(plain[2], PlotWaveform(samples, kPlotWidth, kPlotHeight));
  });
}
