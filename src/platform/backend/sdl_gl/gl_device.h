// The OpenGL 3.3 core drawing device: one shader, a streamed vertex buffer, a static quad index buffer,
// textures and framebuffer objects for render targets.
#pragma once

#include "platform/backend/render_device.h"
#include "platform/backend/sdl_gl/gl_blur.h"
#include "platform/backend/sdl_gl/gl_shader.h"

#include <epoxy/gl.h>

#include <unordered_map>

namespace bsl {

class TGLDevice final : public TRenderDevice {
 public:
  // Needs the context current; Ready() tells whether the shader and buffers were made.
  TGLDevice();
  ~TGLDevice() override;
  TGLDevice(const TGLDevice&) = delete;
  TGLDevice& operator=(const TGLDevice&) = delete;

  bool Ready() const { return FReady; }

  std::string Name() const override { return "opengl"; }
  uint32_t CreateTexture(int width, int height, const uint32_t* pixels, bool linear, bool clamp) override;
  void UpdateTexture(uint32_t id, int width, int height, const uint32_t* pixels) override;
  std::vector<uint32_t> ReadTexture(uint32_t id, int width, int height) override;
  void DeleteTexture(uint32_t id) override;
  void SetRenderTarget(uint32_t textureId, int width, int height) override;
  void SetViewport(int x, int y, int width, int height) override;
  void SetScissor(const TScissor& scissor) override;
  void Clear(float r, float g, float b, float a) override;
  void Draw(TPrimitive primitive, const TDrawState& state, const TVertex2D* vertices, size_t count) override;
  void BlurTexture(uint32_t id, int width, int height, int radius, int passes) override;
  void Finish() override;
  std::vector<uint32_t> ReadPixels(int x, int y, int width, int height) override;

 private:
  void ApplyState(const TDrawState& state, TShaderVariant variant);
  void UseProgram(TShaderVariant variant);
  void ApplyBlend(const TBlendState& blend);
  void EnsureQuadIndices(size_t quads);
  // Copies the vertices into the stream buffer and gives the index of the first.
  GLint StreamVertices(const TVertex2D* vertices, size_t count);
  void BindTexture(GLuint texture);
  // Window rows count from the bottom; framebuffer objects are drawn with the top row first.
  int FlipY(int y, int height) const { return FOnScreen ? FTargetHeight - y - height : y; }

  struct TProgram {
    GLuint Id = 0;
    GLint ProjectionLocation = -1;
    unsigned ProjectionStamp = 0;  // the projection it was last given
  };
  TProgram FPrograms[3];  // by TShaderVariant
  TProgram* FCurrentProgram = nullptr;
  bool FReady = false;
  GLuint FVertexArray = 0;
  GLuint FVertexBuffer = 0;
  static constexpr size_t kMinStreamBytes = size_t{1} << 20;
  size_t FVertexCapacity = 0;
  size_t FVertexOffset = 0;  // where the next batch goes; batches before it may still be drawing
  GLuint FIndexBuffer = 0;
  size_t FIndexQuads = 0;
  GLuint FWhite = 0;
  TGLBlur FBlur;
  std::unordered_map<GLuint, GLuint> FFramebuffers;  // texture -> framebuffer object

  bool FOnScreen = true;
  int FTargetHeight = 0;
  int FViewportWidth = 1;
  int FViewportHeight = 1;
  unsigned FProjectionStamp = 1;  // changes with the target or viewport
  TScissor FScissor;
  TDrawState FApplied;
  bool FAppliedValid = false;
  GLuint FBoundTexture = 0;
};

}  // namespace bsl
