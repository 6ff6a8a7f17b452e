// The box blur shaders and the passes that halve, blur and restore a texture.
#include "platform/backend/sdl_gl/gl_blur.h"

#include "platform/backend/sdl_gl/gl_shader.h"

#include <algorithm>
#include <string>

namespace bsl {

namespace {

// One triangle that covers the target; texture coordinates follow the target's pixels.
constexpr const char* kVertexSource = R"(
out vec2 vTexCoord;
void main() {
  vec2 p = vec2((gl_VertexID << 1) & 2, gl_VertexID & 2);
  vTexCoord = p;
  gl_Position = vec4(p * 2.0 - 1.0, 0.0, 1.0);
}
)";

// The mean of 2 * RADIUS + 1 taps along uStep; with radius 0 a plain (filtered) copy. Neighbouring taps
// are read in pairs, by one linear fetch half-way between them, which averages the two. The radius is
// built into each program, so the loop unrolls: a software rasteriser runs a loop bounded by a uniform
// several times slower.
constexpr const char* kFragmentSource = R"(
in vec2 vTexCoord;
uniform sampler2D uSource;
uniform vec2 uStep;
out vec4 oColor;
void main() {
  vec4 sum = vec4(0.0);
  for (int i = -RADIUS; i < RADIUS; i += 2) sum += 2.0 * texture(uSource, vTexCoord + uStep * (float(i) + 0.5));
  sum += texture(uSource, vTexCoord + uStep * float(RADIUS));
  oColor = sum / float(2 * RADIUS + 1);
}
)";

}  // namespace

// A framebuffer drawing into a texture, and the texture when the target made it.
struct TGLBlur::TWorkTarget {
  GLuint Texture = 0;
  GLuint Framebuffer = 0;
  bool OwnsTexture = false;

  // A new linear, clamped texture of that size.
  TWorkTarget(int width, int height) : OwnsTexture(true) {
    glGenTextures(1, &Texture);
    glBindTexture(GL_TEXTURE_2D, Texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    Attach();
  }
  explicit TWorkTarget(GLuint texture) : Texture(texture) { Attach(); }
  ~TWorkTarget() {
    glDeleteFramebuffers(1, &Framebuffer);
    if (OwnsTexture) glDeleteTextures(1, &Texture);
  }
  TWorkTarget(const TWorkTarget&) = delete;
  TWorkTarget& operator=(const TWorkTarget&) = delete;

 private:
  void Attach() {
    glGenFramebuffers(1, &Framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, Framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, Texture, 0);
  }
};


TGLBlur::TGLBlur() = default;

TGLBlur::~TGLBlur() {
  for (const auto& [radius, program] : FPrograms) glDeleteProgram(program.Id);
}

const TGLBlur::TProgram* TGLBlur::Program(int radius) {
  if (FFailed) return nullptr;
  auto found = FPrograms.find(radius);
  if (found != FPrograms.end()) return &found->second;
  TProgram program;
  program.Id = BuildProgram("#version 330 core\n#define RADIUS " + std::to_string(radius) + "\n", kVertexSource,
                            kFragmentSource);
  if (!program.Id) {
    FFailed = true;
    return nullptr;
  }
  program.StepLocation = glGetUniformLocation(program.Id, "uStep");
  glUseProgram(program.Id);
  glUniform1i(glGetUniformLocation(program.Id, "uSource"), 0);
  return &FPrograms.emplace(radius, program).first->second;
}

bool TGLBlur::Pass(GLuint source, GLuint framebuffer, int width, int height, float stepX, float stepY, int radius) {
  const TProgram* program = Program(radius);
  if (!program) return false;
  glUseProgram(program->Id);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, width, height);
  glBindTexture(GL_TEXTURE_2D, source);
  glUniform2f(program->StepLocation, stepX, stepY);
  glDrawArrays(GL_TRIANGLES, 0, 3);
  return true;
}

void TGLBlur::Run(GLuint texture, int width, int height, int radius, int passes) {
  if (!Program(0) || !Program(radius) || width <= 0 || height <= 0) return;
  glActiveTexture(GL_TEXTURE0);
  glDisable(GL_BLEND);
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  // Half size: a quarter of the pixels to blur, and the radius reaches twice as far.
  const int w = std::max(1, width / 2), h = std::max(1, height / 2);
  // The work textures stay for the next blur of the same size.
  if (!FWorkA || FWorkWidth != w || FWorkHeight != h) {
    FWorkA = std::make_unique<TWorkTarget>(w, h);
    FWorkB = std::make_unique<TWorkTarget>(w, h);
    FWorkWidth = w;
    FWorkHeight = h;
  }
  TWorkTarget& a = *FWorkA;
  TWorkTarget& b = *FWorkB;
  TWorkTarget full(texture);
  const float dx = 1.0f / static_cast<float>(w), dy = 1.0f / static_cast<float>(h);
  glBindTexture(GL_TEXTURE_2D, texture);
  GLint filter = GL_NEAREST;
  glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  Pass(texture, a.Framebuffer, w, h, 0, 0, 0);
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  for (int i = 0; i < passes; ++i) {
    Pass(a.Texture, b.Framebuffer, w, h, dx, 0, radius);
    Pass(b.Texture, a.Framebuffer, w, h, 0, dy, radius);
  }
  Pass(a.Texture, full.Framebuffer, width, height, 0, 0, 0);
}

}  // namespace bsl
