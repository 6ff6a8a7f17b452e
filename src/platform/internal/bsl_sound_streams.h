// The stream slots as the other sound modules reach them.
#pragma once

namespace bsl {

// id 1-8 one slot, -3 all slots, -4 the playing ones; volume already resolved.
void StreamsSetVolume(int id, float volume);
double StreamGet(int id, int what);
// Stops every slot and joins its worker (snd_Free).
void StopAllStreams();

}  // namespace bsl
