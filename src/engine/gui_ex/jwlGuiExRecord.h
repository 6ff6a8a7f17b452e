// A record piece the extended controls share: the reserved byte.
#pragma once

#include "engine/gui/jwlGuiProperty.h"

#include <cstdint>

// One byte that is read and ignored, and written as 0; present from version on.
TJWLPropertyInfo JWLReservedByte(uint32_t version = 0);
