// The ".sav" profile layout: a "wsav" magic, then the profile's fields in a fixed order, no version.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

class TPlayer;

enum TSavReadResult : uint8_t { srLoaded, srWrongMagic };

std::vector<uint8_t> WritePlayerSav(const TPlayer& player);

// Reads over the fields of player. Nothing is read past a wrong magic. Bytes that end early leave
// the remaining fields as they were, and so does an enumeration byte out of range; a name longer
// than what remains throws EJWLError.
TSavReadResult ReadPlayerSav(std::span<const uint8_t> bytes, TPlayer& player);
