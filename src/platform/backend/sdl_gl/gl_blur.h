// A blur run on the GPU: the texture is halved into a work texture, box-blurred there along rows and then
// columns (each pass repeated), and scaled back into the texture with linear filtering.
#pragma once

#include <epoxy/gl.h>

namespace bsl {

class TGLBlur {
 public:
  TGLBlur() = default;
  ~TGLBlur();
  TGLBlur(const TGLBlur&) = delete;
  TGLBlur& operator=(const TGLBlur&) = delete;

  // Leaves the framebuffer, viewport, program, texture binding and blending changed; the caller restores them.
  void Run(GLuint texture, int width, int height, int radius, int passes);

 private:
  bool Ready();
  // Draws source into the framebuffer's texture over its whole viewport, stepping uStep between taps.
  void Pass(GLuint source, GLuint framebuffer, int width, int height, float stepX, float stepY, int radius);

  GLuint FProgram = 0;
  GLint FStepLocation = -1;
  GLint FRadiusLocation = -1;
  bool FFailed = false;
};

}  // namespace bsl
