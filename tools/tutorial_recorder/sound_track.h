// The scene's sound track: the game's own effect files mixed, quietly, at the times the board asked for them.
#pragma once

#include "scene_player.h"

#include <string>
#include <vector>

struct TSoundTrackFormat {
  int Rate = 22050;
  float Gain = 0.35f;  // under the voice of a help text, never over it
};

// Mono samples for the whole length. An effect the game has no file for is left out with a warning on standard
// error; throws std::runtime_error when an effect's file cannot be read or decoded.
std::vector<float> MixSoundTrack(const std::vector<TSoundCue>& cues, double seconds, const std::string& dataFolder,
                                 const TSoundTrackFormat& format);
