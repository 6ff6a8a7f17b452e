// Sound effects (decoded whole, several instances each) and streamed files in eight slots.
#pragma once

#include <string>

// Instance selectors for calls that name a sound: -1 all instances, -2 only those playing; 0 and
// up is one instance.
constexpr int SND_ALL_INSTANCES = -1;
constexpr int SND_PLAYING_INSTANCES = -2;
// Used when no sound is given: the same values then reach every loaded sound.
constexpr int SND_ALL_SOURCES = -1;
constexpr int SND_PLAYING_SOURCES = -2;
// Stream groups, distinct from the effect selectors.
constexpr int SND_STREAMS = -3;
constexpr int SND_PLAYING_STREAMS = -4;
// Stream ids run from 1 to this value.
constexpr int SND_MAX_STREAMS = 8;

// Values for the `what` argument of snd_Get.
constexpr int SND_INFO_PLAYING = 1;
constexpr int SND_INFO_LOOPED = 2;
constexpr int SND_INFO_PERCENT = 3;
constexpr int SND_INFO_TIME = 4;
constexpr int SND_INFO_LENGTH = 5;

struct bslTSound;

bool snd_Init();
void snd_Free();
// sourceCount is how many instances can play at once; values below 1 become 1.
bslTSound* snd_LoadFromFile(const std::string& fileName, int sourceCount = 8);
void snd_Del(bslTSound*& sound);
// Returns the instance index that started, or -1; volume -1 takes the stored default.
int snd_Play(bslTSound* sound, bool loop = false, float x = 0, float y = 0, float z = 0, float volume = -1);
void snd_Stop(bslTSound* sound, int id);
void snd_SetVolume(bslTSound* sound, int id, float volume);
void snd_SetPos(bslTSound* sound, int id, float x, float y, float z);
double snd_Get(bslTSound* sound, int id, int what);
// Returns the stream id 1..SND_MAX_STREAMS, or -1.
int snd_PlayFile(const std::string& fileName, bool loop = false, float volume = -1);
void snd_StopStream(int id);
