// The renderer's one shader program: pixel positions to clip space, colour modulate or replace.
#pragma once

#include <epoxy/gl.h>

#include <string>

namespace bsl {

// What the fragment does with the vertex colour.
enum class TShaderVariant : int {
  Modulate = 0,     // texture times colour
  Replace = 1,      // colour with the texture's alpha times the colour's alpha
  TextureOnly = 2,  // all vertices white and opaque: the colour would change nothing
};

// Attributes: 0 position (pixels), 1 texture coordinates, 2 colour (normalised bytes).
// Uniforms: uProjection (scale x, scale y, offset x, offset y), uTexture (unit 0).
// Returns 0 when compiling or linking fails.
GLuint BuildSpriteProgram(TShaderVariant variant);
// A program from the two sources, each preceded by header (the version line and defines); 0 on failure.
GLuint BuildProgram(const std::string& header, const char* vertexSource, const char* fragmentSource);

}  // namespace bsl
