// The OpenGL 3.3 core drawing device.
#include "platform/backend/sdl_gl/gl_device.h"

#include <algorithm>
#include <cstddef>
#include <cstring>

namespace bsl {

namespace {

// The source and destination factors for glBlendFunc; ApplyBlend indexes them by blend mode.
struct TBlendFactors {
  GLenum Source, Destination;
};

// Indexed by FX_BLEND_*: normal, add, multiply, black, white, mask.
constexpr TBlendFactors kBlendFactors[] = {
    {GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}, {GL_SRC_ALPHA, GL_ONE},
    {GL_ZERO, GL_SRC_COLOR},                {GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR},
    {GL_ONE_MINUS_SRC_COLOR, GL_SRC_COLOR}, {GL_ZERO, GL_SRC_COLOR},
};

// Quads also fall to GL_TRIANGLES here, but Draw handles them separately through the index buffer.
GLenum GLPrimitive(TPrimitive primitive) {
  switch (primitive) {
    case TPrimitive::Lines: return GL_LINES;
    case TPrimitive::Points: return GL_POINTS;
    default: return GL_TRIANGLES;
  }
}

// Reverses the row order: with a height of 3, row 0 goes to row 2. This turns glReadPixels'
// bottom-first rows into top-first ones.
std::vector<uint32_t> FlipRows(const std::vector<uint32_t>& pixels, int width, int height) {
  std::vector<uint32_t> flipped(pixels.size());
  for (int y = 0; y < height; ++y)
    std::copy_n(pixels.begin() + static_cast<ptrdiff_t>(y) * width, width,
                flipped.begin() + static_cast<ptrdiff_t>(height - 1 - y) * width);
  return flipped;
}

}  // namespace

// Builds the three shader variants first. If any one fails, the constructor returns before
// creating buffers or the white texture and FReady stays false, which makes Draw a no-op.
TGLDevice::TGLDevice() {
  for (int variant = 0; variant < 3; ++variant) {
    TProgram& program = FPrograms[variant];
    program.Id = BuildSpriteProgram(static_cast<TShaderVariant>(variant));
    if (!program.Id) return;
    program.ProjectionLocation = glGetUniformLocation(program.Id, "uProjection");
    glUseProgram(program.Id);
    // The sprite sampler always reads texture unit 0, which is the unit activated below.
    glUniform1i(glGetUniformLocation(program.Id, "uTexture"), 0);
  }
  FReady = true;

  glGenVertexArrays(1, &FVertexArray);
  glBindVertexArray(FVertexArray);
  glGenBuffers(1, &FVertexBuffer);
  glBindBuffer(GL_ARRAY_BUFFER, FVertexBuffer);
  glGenBuffers(1, &FIndexBuffer);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FIndexBuffer);
  // The attributes follow TVertex2D: location 0 takes the position, 1 the texture coordinates, and
  // 2 the colour as four normalised bytes in R, G, B, A memory order.
  constexpr GLsizei stride = sizeof(TVertex2D);
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(TVertex2D, X)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(TVertex2D, U)));
  glEnableVertexAttribArray(2);
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(TVertex2D, Color)));
  // Indices for 4096 quads are prepared up front; Draw grows the buffer when a batch needs more.
  EnsureQuadIndices(4096);

  const uint32_t white = 0xFFFFFFFFu;
  // A 1 by 1 white texture bound whenever a draw has Texture 0, so untextured draws go through the
  // same shaders.
  FWhite = CreateTexture(1, 1, &white, false, true);
  glActiveTexture(GL_TEXTURE0);
  // Rows of 32-bit pixels are always 4-byte aligned, so GL's packing matches the vectors exactly.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 4);
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
}

TGLDevice::~TGLDevice() {
  for (const auto& [texture, framebuffer] : FFramebuffers) glDeleteFramebuffers(1, &framebuffer);
  if (FWhite) glDeleteTextures(1, &FWhite);
  if (FIndexBuffer) glDeleteBuffers(1, &FIndexBuffer);
  if (FVertexBuffer) glDeleteBuffers(1, &FVertexBuffer);
  if (FVertexArray) glDeleteVertexArrays(1, &FVertexArray);
  for (const TProgram& program : FPrograms)
    if (program.Id) glDeleteProgram(program.Id);
}

// Caches the binding. Any code that binds textures directly must reset FBoundTexture, as
// BlurTexture and DeleteTexture do, or a later bind is wrongly skipped.
void TGLDevice::BindTexture(GLuint texture) {
  if (texture == FBoundTexture) return;
  glBindTexture(GL_TEXTURE_2D, texture);
  FBoundTexture = texture;
}

uint32_t TGLDevice::CreateTexture(int width, int height, const uint32_t* pixels, bool linear, bool clamp) {
  GLuint texture = 0;
  glGenTextures(1, &texture);
  // Binds through the cache so FBoundTexture matches what GL has bound.
  BindTexture(texture);
  const GLint filter = linear ? GL_LINEAR : GL_NEAREST;
  const GLint wrap = clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  return texture;
}

void TGLDevice::UpdateTexture(uint32_t id, int width, int height, const uint32_t* pixels) {
  BindTexture(id);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
}

std::vector<uint32_t> TGLDevice::ReadTexture(uint32_t id, int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  BindTexture(id);
  glGetTexImage(GL_TEXTURE_2D, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  return pixels;
}

void TGLDevice::DeleteTexture(uint32_t id) {
  // The texture's cached framebuffer and the state caches are dropped so that a GL name reused for
  // a new texture gets bound and attached afresh.
  if (auto it = FFramebuffers.find(id); it != FFramebuffers.end()) {
    glDeleteFramebuffers(1, &it->second);
    FFramebuffers.erase(it);
  }
  if (FBoundTexture == id) FBoundTexture = 0;
  if (FApplied.Texture == id) FAppliedValid = false;
  const GLuint texture = id;
  glDeleteTextures(1, &texture);
}

void TGLDevice::SetRenderTarget(uint32_t textureId, int width, int height) {
  GLuint framebuffer = 0;
  if (textureId != 0) {
    // Framebuffers are made on first use for each texture and kept until DeleteTexture removes
    // them.
    auto [it, added] = FFramebuffers.try_emplace(textureId, 0);
    if (added) {
      glGenFramebuffers(1, &it->second);
      glBindFramebuffer(GL_FRAMEBUFFER, it->second);
      glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, textureId, 0);
    }
    framebuffer = it->second;
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  FOnScreen = textureId == 0;
  FTargetHeight = height;
  // Sizes are clamped to 1 so the projection below never divides by zero.
  FViewportWidth = std::max(1, width);
  FViewportHeight = std::max(1, height);
  // Bumping the stamp makes each program re-upload its projection the next time it is used.
  ++FProjectionStamp;
}

void TGLDevice::BlurTexture(uint32_t id, int width, int height, int radius, int passes) {
  FBlur.Run(id, width, height, radius, passes);
  // The blur used its own program, framebuffers and state: everything is applied afresh.
  glBindVertexArray(FVertexArray);
  // The blur switched programs, texture bindings and blend state behind the caches, so every cache
  // is reset to force a full reapply.
  FCurrentProgram = nullptr;
  for (TProgram& program : FPrograms) program.ProjectionStamp = 0;
  FBoundTexture = 0;
  FAppliedValid = false;
  SetScissor(FScissor);
}

void TGLDevice::SetViewport(int x, int y, int width, int height) {
  glViewport(x, FlipY(y, height), width, height);
  FViewportWidth = std::max(1, width);
  FViewportHeight = std::max(1, height);
  ++FProjectionStamp;
}

void TGLDevice::SetScissor(const TScissor& scissor) {
  FScissor = scissor;
  if (!scissor.Enabled) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  glScissor(scissor.X, FlipY(scissor.Y, scissor.H), scissor.W, scissor.H);
}

void TGLDevice::Clear(float r, float g, float b, float a) {
  // The whole target, whatever the scissor and colour mask.
  glDisable(GL_SCISSOR_TEST);
  glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
  glClearColor(r, g, b, a);
  glClear(GL_COLOR_BUFFER_BIT);
  FAppliedValid = false;
  SetScissor(FScissor);
}

void TGLDevice::ApplyBlend(const TBlendState& blend) {
  if (!blend.Enabled) {
    glDisable(GL_BLEND);
    return;
  }
  glEnable(GL_BLEND);
  // Modes outside 0..5 are clamped, so 7 uses mask and -1 uses normal.
  const TBlendFactors& f = kBlendFactors[std::clamp(blend.Mode, 0, 5)];
  // With SeparateAlpha the colour uses the mode's factors while alpha always composites as ONE,
  // ONE_MINUS_SRC_ALPHA.
  if (blend.SeparateAlpha)
    glBlendFuncSeparate(f.Source, f.Destination, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  else
    glBlendFunc(f.Source, f.Destination);
}

// Switches the program only when it differs, and uploads the projection only when the target or
// viewport changed since this program last got it. For an 800 by 600 window it sends (0.0025,
// -0.00333, -1, 1); a texture target flips the signs of the second and fourth values.
void TGLDevice::UseProgram(TShaderVariant variant) {
  TProgram& program = FPrograms[static_cast<int>(variant)];
  if (&program != FCurrentProgram) {
    glUseProgram(program.Id);
    FCurrentProgram = &program;
  }
  if (program.ProjectionStamp != FProjectionStamp) {
    const float sy = FOnScreen ? -2.0f : 2.0f;
    glUniform4f(program.ProjectionLocation, 2.0f / static_cast<float>(FViewportWidth),
                sy / static_cast<float>(FViewportHeight), -1.0f, FOnScreen ? 1.0f : -1.0f);
    program.ProjectionStamp = FProjectionStamp;
  }
}

void TGLDevice::ApplyState(const TDrawState& state, TShaderVariant variant) {
  UseProgram(variant);
  // The texture is bound before the equality check because BindTexture keeps its own cache and
  // FWhite stands in for 0.
  BindTexture(state.Texture ? state.Texture : FWhite);
  // An unchanged state skips all blend and mask calls.
  if (FAppliedValid && FApplied == state) return;
  if (!FAppliedValid || !(FApplied.Blend == state.Blend)) ApplyBlend(state.Blend);
  // Bits 0 to 3 of ColorMask map to red, green, blue and alpha.
  if (!FAppliedValid || FApplied.ColorMask != state.ColorMask)
    glColorMask(state.ColorMask & 1, (state.ColorMask >> 1) & 1, (state.ColorMask >> 2) & 1, (state.ColorMask >> 3) & 1);
  FApplied = state;
  FAppliedValid = true;
}

void TGLDevice::EnsureQuadIndices(size_t quads) {
  if (quads <= FIndexQuads) return;
  // Growth at least doubles the buffer, so a run of growing batches regrows it only a logarithmic
  // number of times.
  quads = std::max(quads, FIndexQuads * 2);
  std::vector<uint32_t> indices(quads * 6);
  for (uint32_t q = 0; q < quads; ++q) {
    const uint32_t base = q * 4;
    uint32_t* i = &indices[q * 6];
    // Quad q covers vertices 4q to 4q + 3 as triangles (0,1,2) and (0,2,3). Quad 1 gives 4,5,6 and
    // 4,6,7.
    i[0] = base; i[1] = base + 1; i[2] = base + 2;
    i[3] = base; i[4] = base + 2; i[5] = base + 3;
  }
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, FIndexBuffer);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               GL_STATIC_DRAW);
  FIndexQuads = quads;
}

void TGLDevice::Draw(TPrimitive primitive, const TDrawState& state, const TVertex2D* vertices, size_t count) {
  if (!Ready() || count == 0) return;
  TShaderVariant variant = TShaderVariant::Replace;
  // ColorMode 1 uses the Replace shader; otherwise all-white vertices pick TextureOnly, which
  // skips modulating by a colour that would change nothing.
  if (state.ColorMode != 1) {
    const bool white = std::all_of(vertices, vertices + count, [](const TVertex2D& v) { return v.Color == 0xFFFFFFFFu; });
    variant = white ? TShaderVariant::TextureOnly : TShaderVariant::Modulate;
  }
  ApplyState(state, variant);
  // The vertex index where this batch starts inside the stream buffer.
  const GLint first = StreamVertices(vertices, count);
  if (primitive == TPrimitive::Quads) {
    // Vertices beyond a multiple of four are not drawn: 10 vertices make 2 quads and 12 indices.
    const size_t quads = count / 4;
    EnsureQuadIndices(quads);
    // The base vertex lets the shared indices, which start at 0, address this batch's slice of the
    // buffer.
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(quads * 6), GL_UNSIGNED_INT, nullptr, first);
  } else {
    glDrawArrays(GLPrimitive(primitive), first, static_cast<GLsizei>(count));
  }
}

GLint TGLDevice::StreamVertices(const TVertex2D* vertices, size_t count) {
  const size_t bytes = count * sizeof(TVertex2D);
  // The new size is the largest of the batch, double the old capacity and kMinStreamBytes. Setting
  // the offset to the capacity forces the orphaning step below to allocate the new store.
  if (bytes > FVertexCapacity) {
    FVertexCapacity = std::max({bytes, FVertexCapacity * 2, kMinStreamBytes});
    FVertexOffset = FVertexCapacity;
  }
  // Only a full buffer is orphaned: a fresh store for every small batch costs the driver an allocation each.
  if (FVertexOffset + bytes > FVertexCapacity) {
    // Orphaning gives GL a fresh store, so draws still reading the old one are not disturbed.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(FVertexCapacity), nullptr, GL_STREAM_DRAW);
    FVertexOffset = 0;
  }
  // Earlier draws read only the bytes before the offset, so this range can be written without waiting.
  const auto offset = static_cast<GLintptr>(FVertexOffset);
  void* target = glMapBufferRange(GL_ARRAY_BUFFER, offset, static_cast<GLsizeiptr>(bytes),
                                  GL_MAP_WRITE_BIT | GL_MAP_INVALIDATE_RANGE_BIT | GL_MAP_UNSYNCHRONIZED_BIT);
  if (target) {
    std::memcpy(target, vertices, bytes);
    glUnmapBuffer(GL_ARRAY_BUFFER);
  } else {
    // Used when mapping fails; it writes the same range.
    glBufferSubData(GL_ARRAY_BUFFER, offset, static_cast<GLsizeiptr>(bytes), vertices);
  }
  FVertexOffset += bytes;
  // Offsets grow in whole vertices and reset to 0, so the division is exact: after 100 vertices of
  // 20 bytes, the offset 2000 gives first vertex 100.
  return static_cast<GLint>(offset / static_cast<GLintptr>(sizeof(TVertex2D)));
}

// Blocks until GL has finished, so pixels read afterwards include every submitted draw.
void TGLDevice::Finish() { glFinish(); }

std::vector<uint32_t> TGLDevice::ReadPixels(int x, int y, int width, int height) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * static_cast<size_t>(height));
  glReadPixels(x, FlipY(y, height), width, height, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
  // Only the window's rows are flipped to top first; texture targets are returned in the order
  // glReadPixels gives them.
  return FOnScreen ? FlipRows(pixels, width, height) : pixels;
}

}  // namespace bsl
