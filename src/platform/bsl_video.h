// Theora video streams decoded into a texture.
#pragma once

#include "platform/bsl_types.h"

#include <string>

struct bslTVideoInfo {
  int Width = 0;
  int Height = 0;
  int FrameRate = 0;
  double Duration = 0;  // milliseconds
  int Frames = 0;
};

struct bslTVideoDecoder;

struct bslTVideoStream {
  bslTTexture* Texture = nullptr;
  int Frame = 0;     // the frame shown, numbered from 1 (Info.Frames is the last)
  double Time = 0;  // milliseconds played
  bool Loop = false;
  bslTVideoInfo Info;
  bslTVideoDecoder* Decoder = nullptr;  // owned
};

bslTVideoStream* video_OpenFile(const std::string& fileName);
void video_Update(bslTVideoStream* stream, double milliseconds, bool loop);
void video_Seek(bslTVideoStream* stream, double milliseconds);
void video_Del(bslTVideoStream*& stream);
