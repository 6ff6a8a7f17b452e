// A blur run on the GPU: the texture is halved into a work texture, box-blurred there along rows and then
// columns (each pass repeated), and scaled back into the texture with linear filtering. The programs and
// work textures are kept for the next blur.
#pragma once

#include <epoxy/gl.h>

#include <map>
#include <memory>

namespace bsl {

class TGLBlur {
 public:
  TGLBlur();
  ~TGLBlur();
  TGLBlur(const TGLBlur&) = delete;
  TGLBlur& operator=(const TGLBlur&) = delete;

  // Leaves the framebuffer, viewport, program, texture binding and blending changed; the caller restores them.
  void Run(GLuint texture, int width, int height, int radius, int passes);

 private:
  struct TProgram {
    GLuint Id = 0;
    GLint StepLocation = -1;
  };
  // The program of that radius, built on first use; null when programs cannot be built.
  const TProgram* Program(int radius);
  // Draws source into the framebuffer's texture over its whole viewport, stepping uStep between taps.
  bool Pass(GLuint source, GLuint framebuffer, int width, int height, float stepX, float stepY, int radius);

  // A framebuffer drawing into a texture, and the texture when the target made it.
  struct TWorkTarget;

  std::map<int, TProgram> FPrograms;
  bool FFailed = false;
  std::unique_ptr<TWorkTarget> FWorkA;
  std::unique_ptr<TWorkTarget> FWorkB;
  int FWorkWidth = 0;
  int FWorkHeight = 0;
};

}  // namespace bsl
