// Textures: loading (PNG, JPEG, TGA), empty textures, frames, pixel access.
#pragma once

#include "platform/bsl_types.h"

#include <cstdint>
#include <string>
#include <vector>

bslTTexture* tex_LoadFromFile(const std::string& fileName, uint32_t transparentColor = TEX_NO_COLORKEY,
                              uint32_t flags = TEX_DEFAULT_2D);
bslTTexture* tex_LoadFromMemory(const void* data, size_t size, const std::string& extension,
                                uint32_t transparentColor = TEX_NO_COLORKEY, uint32_t flags = TEX_DEFAULT_2D);
// Filled with color, 0xAARRGGBB (0: transparent black, what a render-target surface starts as).
bslTTexture* tex_CreateZero(int width, int height, uint32_t color = 0, uint32_t flags = TEX_DEFAULT_2D);
void tex_Del(bslTTexture*& texture);
void tex_SetFrameSize(bslTTexture* texture, uint16_t frameWidth, uint16_t frameHeight);
// Pixels as 32-bit RGBA (byte order R, G, B, A in memory), Width x Height, top row first.
std::vector<uint32_t> tex_GetData(bslTTexture* texture);
void tex_SetData(bslTTexture* texture, const std::vector<uint32_t>& pixels);
// Blurs the texture where it lives, on the graphics device: passes box blurs of radius pixels of the
// half-size image along rows and columns. The current render target stays bound.
void tex_Blur(bslTTexture* texture, int radius, int passes = 2);
bslTTexture* tex_Default();  // the 4 x 4 white texture made at start; tex_Del leaves it alone
