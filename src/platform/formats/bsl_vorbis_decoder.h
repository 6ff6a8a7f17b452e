// Ogg Vorbis decoding from memory through vorbisfile.
#pragma once

#include "platform/formats/bsl_sound_decoder.h"

namespace bsl {

// Null when the bytes are not a Vorbis stream of one or two channels.
std::unique_ptr<TSoundDecoder> OpenVorbisDecoder(std::vector<uint8_t> bytes);

}  // namespace bsl
