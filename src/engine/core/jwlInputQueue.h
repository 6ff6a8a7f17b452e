// The platform's queued input (keys, typed text, wheel turns) as engine events, in the order it came.
#pragma once

#include "engine/core/jwlEvent.h"

#include <cstdint>
#include <functional>

// The shift states of the platform's modifier bits.
TJWLShiftSet JWLShiftOf(uint32_t modifiers);

// Text goes in pieces that fit an event, never splitting a character; wheel turns are placed at the
// pointer.
void JWLSendQueuedInput(const std::function<void(const TJWLEvent&)>& send);
