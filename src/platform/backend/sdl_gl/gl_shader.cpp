// The renderer's one shader program.
#include "platform/backend/sdl_gl/gl_shader.h"

#include <SDL2/SDL_log.h>

#include <string>

namespace bsl {

namespace {

// Maps pixel positions to clip space by position times uProjection.xy plus uProjection.zw; for
// example, a scale of 2/800 with an offset of -1 takes x 0 to -1 and x 800 to 1. The source has no
// version line because the header passed to Compile supplies it.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aTexCoord;
layout(location = 2) in vec4 aColor;
uniform vec4 uProjection;
out vec2 vTexCoord;
out vec4 vColor;
void main() {
  gl_Position = vec4(aPosition * uProjection.xy + uProjection.zw, 0.0, 1.0);
  vTexCoord = aTexCoord;
  vColor = aColor;
}
)";

// One source for every variant; the software rasteriser pays per pixel for each colour operation, so
// the variant is fixed at compile time rather than tested per fragment.
constexpr const char* kFragmentSource = R"(
in vec2 vTexCoord;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() {
  vec4 texel = texture(uTexture, vTexCoord);
#if VARIANT == 1
  oColor = vec4(vColor.rgb, texel.a * vColor.a);
#elif VARIANT == 2
  oColor = texel;
#else
  oColor = texel * vColor;
#endif
}
)";

// The header and the source go in as two strings, so the version line and defines come before the
// body. On failure it logs up to 1023 characters of the info log, deletes the shader and returns
// 0.
GLuint Compile(GLenum kind, const char* source, const std::string& header) {
  const GLuint shader = glCreateShader(kind);
  const char* parts[2] = {header.c_str(), source};
  glShaderSource(shader, 2, parts, nullptr);
  glCompileShader(shader);
  GLint ok = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
  if (ok) return shader;
  char log[1024] = {};
  glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
  SDL_LogError(SDL_LOG_CATEGORY_RENDER, "shader compile failed: %s", log);
  glDeleteShader(shader);
  return 0;
}

}  // namespace

// The variant's number becomes the VARIANT define, so Replace produces "#define VARIANT 1" and
// selects the colour-with-texture-alpha branch. Any number other than 1 or 2 falls to the modulate
// branch.
GLuint BuildSpriteProgram(TShaderVariant variant) {
  return BuildProgram("#version 330 core\n#define VARIANT " + std::to_string(static_cast<int>(variant)) + "\n",
                      kVertexSource, kFragmentSource);
}

GLuint BuildProgram(const std::string& header, const char* vertexSource, const char* fragmentSource) {
  // Both stages are compiled even when the first fails, so each failure gets logged. A program is
  // linked only when both return a nonzero name.
  const GLuint vertex = Compile(GL_VERTEX_SHADER, vertexSource, header);
  const GLuint fragment = Compile(GL_FRAGMENT_SHADER, fragmentSource, header);
  GLuint program = 0;
  if (vertex && fragment) {
    program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    // A link failure is not logged; the program is deleted and 0 comes back.
    if (!ok) {
      glDeleteProgram(program);
      program = 0;
    }
  }
  // The shaders can go once linking is over. An attached shader is only flagged for deletion until
  // its program is deleted.
  if (vertex) glDeleteShader(vertex);
  if (fragment) glDeleteShader(fragment);
  return program;
}

}  // namespace bsl
