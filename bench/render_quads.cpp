// Quad throughput of the 2D renderer against a minimal raw OpenGL loop, both on the offscreen driver at
// 1024 x 768, interleaved in rounds so that machine noise hits both alike.
#include "platform/bsl_render2d.h"
#include "platform/bsl_textures.h"
#include "platform/bsl_window.h"

#include "support/bench_window.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include <chrono>
#include <cstdlib>
#include <vector>

namespace {

// The offscreen window of both renderers has this size, and the raw loop's pixel-to-clip mapping
// divides by these same numbers.
constexpr int kWidth = 1024, kHeight = 768;
// Each benchmark iteration times this many frames of each renderer, and the reported iteration
// time is that round divided by this count.
constexpr int kFramesPerRound = 5;
constexpr int kTextureSize = 64;

// Positions step by 37 and 53 modulo the room left after the quad's side, so every quad stays
// inside the window; with Size 50 and i = 30, X is 1110 % 974 = 136 and Y is 1590 % 718 = 154.
struct TScene {
  int Quads;
  float Size;
  float X(int i) const { return static_cast<float>((i * 37) % (kWidth - static_cast<int>(Size))); }
  float Y(int i) const { return static_cast<float>((i * 53) % (kHeight - static_cast<int>(Size))); }
};

// Each pixel has alpha 0x80, so blending really mixes colours; the low 24 bits come from i times a
// fixed multiplier. Both renderers upload these same pixels.
std::vector<uint32_t> TexturePixels() {
  std::vector<uint32_t> pixels(kTextureSize * kTextureSize);
  for (int i = 0; i < kTextureSize * kTextureSize; ++i)
    pixels[i] = 0x80000000u | static_cast<uint32_t>((i * 2654435761u) & 0xFFFFFFu);
  return pixels;
}

// The raw loop: its own window, context, shader, texture and one vertex buffer; six vertices per quad
// built on the CPU each frame and one draw call.
class TRawRenderer {
 public:
  // Creating the context makes it current, so the GL calls below set up this renderer's own
  // objects, not the engine's.
  TRawRenderer() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    FWindow = SDL_CreateWindow("raw", 0, 0, kWidth, kHeight, SDL_WINDOW_OPENGL);
    FContext = SDL_GL_CreateContext(FWindow);
    const char* vertex = "#version 330 core\nlayout(location=0) in vec4 p;out vec2 t;"
                         "void main(){gl_Position=vec4(p.xy,0,1);t=p.zw;}";
    const char* fragment = "#version 330 core\nin vec2 t;uniform sampler2D s;out vec4 o;void main(){o=texture(s,t);}";
    FProgram = glCreateProgram();
    for (auto [kind, source] : {std::pair{GL_VERTEX_SHADER, vertex}, std::pair{GL_FRAGMENT_SHADER, fragment}}) {
      const GLuint shader = glCreateShader(kind);
      glShaderSource(shader, 1, &source, nullptr);
      glCompileShader(shader);
      glAttachShader(FProgram, shader);
      glDeleteShader(shader);
    }
    glLinkProgram(FProgram);
    glUseProgram(FProgram);
    glGenVertexArrays(1, &FVertexArray);
    glBindVertexArray(FVertexArray);
    glGenBuffers(1, &FBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, FBuffer);
    glEnableVertexAttribArray(0);
    // Four floats per vertex, 16 bytes apart: xy in clip space, zw the texture coordinate the
    // vertex shader passes on.
    glVertexAttribPointer(0, 4, GL_FLOAT, GL_FALSE, 16, nullptr);
    glGenTextures(1, &FTexture);
    glBindTexture(GL_TEXTURE_2D, FTexture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);  // as the game's textures
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    const std::vector<uint32_t> pixels = TexturePixels();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, kTextureSize, kTextureSize, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glViewport(0, 0, kWidth, kHeight);
  }
  // The benchmark leaves the engine's context current, so this one is made current first, so that
  // the deletes act on this renderer's objects.
  ~TRawRenderer() {
    SDL_GL_MakeCurrent(FWindow, FContext);
    glDeleteTextures(1, &FTexture);
    glDeleteBuffers(1, &FBuffer);
    glDeleteVertexArrays(1, &FVertexArray);
    glDeleteProgram(FProgram);
    SDL_GL_DeleteContext(FContext);
    SDL_DestroyWindow(FWindow);
  }
  TRawRenderer(const TRawRenderer&) = delete;
  TRawRenderer& operator=(const TRawRenderer&) = delete;

  // Both renderers share one thread, so this must run before each Frame.
  void MakeCurrent() { SDL_GL_MakeCurrent(FWindow, FContext); }

  // Pixels map to clip space as x * 2 / 1024 - 1 and with y flipped: x = 0 gives -1, x = 1024
  // gives 1, y = 0 gives +1. Each quad is two triangles of three vertices, 24 floats in all;
  // resize keeps the buffer's capacity from frame to frame.
  void Frame(const TScene& scene) {
    FVertices.resize(static_cast<size_t>(scene.Quads) * 24);
    float* v = FVertices.data();
    const float sx = 2.0f / kWidth, sy = -2.0f / kHeight;
    for (int i = 0; i < scene.Quads; ++i) {
      const float x0 = scene.X(i) * sx - 1, y0 = scene.Y(i) * sy + 1;
      const float x1 = (scene.X(i) + scene.Size) * sx - 1, y1 = (scene.Y(i) + scene.Size) * sy + 1;
      const float quad[24] = {x0, y0, 0, 0, x1, y0, 1, 0, x1, y1, 1, 1, x0, y0, 0, 0, x1, y1, 1, 1, x0, y1, 0, 1};
      std::copy(quad, quad + 24, v);
      v += 24;
    }
    glClear(GL_COLOR_BUFFER_BIT);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(FVertices.size() * sizeof(float)), FVertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, scene.Quads * 6);
    // Waiting for the device puts its work inside the timed round, as OurFrame does.
    glFinish();
    SDL_GL_SwapWindow(FWindow);
  }

 private:
  SDL_Window* FWindow = nullptr;
  SDL_GLContext FContext = nullptr;
  GLuint FProgram = 0, FVertexArray = 0, FBuffer = 0, FTexture = 0;
  std::vector<float> FVertices;
};

// Clears, submits every quad through the engine's sprite call, flushes its batch, waits and
// presents.
void OurFrame(const TScene& scene, bslTTexture* texture) {
  scr_Clear();
  for (int i = 0; i < scene.Quads; ++i)
    ssprite2d_Draw(texture, scene.X(i), scene.Y(i), scene.Size, scene.Size, 0, 255, FX_BLEND);
  // Waits for the drawing as the raw loop does, so both rounds time the same work.
  batch2d_Flush();
  glFinish();
  scr_Flush();
}

template <typename TFrame>
double TimeRound(TFrame&& frame) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < kFramesPerRound; ++i) frame();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The engine's window is opened first and its context recorded, because the raw renderer's
// constructor makes its own context current. Each iteration runs a raw round, then switches back
// and runs a round of ours; only our round sets the manual iteration time, and the raw time goes
// to the counters alone.
void BM_Quads(benchmark::State& state, TScene scene) {
  if (!OpenBenchWindow(state, kWidth, kHeight)) return;
  SDL_Window* ourWindow = SDL_GL_GetCurrentWindow();
  SDL_GLContext ourContext = SDL_GL_GetCurrentContext();
  bslTTexture* texture = tex_CreateZero(kTextureSize, kTextureSize, 0, TEX_DEFAULT_2D);
  tex_SetData(texture, TexturePixels());
  double ours = 0, raw = 0;
  {
    // Scoped so its destructor runs before the engine's window closes; that destructor leaves its
    // own context current, hence the switch back afterwards.
    TRawRenderer rawRenderer;
    for (auto _ : state) {
      rawRenderer.MakeCurrent();
      raw += TimeRound([&] { rawRenderer.Frame(scene); });
      SDL_GL_MakeCurrent(ourWindow, ourContext);
      const double seconds = TimeRound([&] { OurFrame(scene, texture); });
      ours += seconds;
      state.SetIterationTime(seconds / kFramesPerRound);
    }
  }
  SDL_GL_MakeCurrent(ourWindow, ourContext);
  const double frames = static_cast<double>(state.iterations()) * kFramesPerRound;
  state.counters["ours_fps"] = frames / ours;
  state.counters["raw_fps"] = frames / raw;
  // Above 1 means ours is faster: 60 fps ours against 120 fps raw gives 0.5.
  state.counters["ratio"] = raw / ours;  // ours fps over raw fps
  CloseBenchWindow();
}

}  // namespace

// Large blended quads stress fill; the 4 x 4 scene below stresses per-quad cost. Twelve iterations
// make 60 timed frames per renderer.
BENCHMARK_CAPTURE(BM_Quads, blended_2000_of_50x50, TScene{2000, 50})
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Quads, blended_20000_of_4x4, TScene{20000, 4})
    ->UseManualTime()
    ->Iterations(12)
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
