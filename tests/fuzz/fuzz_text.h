// What the fuzz targets share: text made from the fuzzer's bytes, and the
// check that stops a run when a property does not hold.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "toolkit/types.h"

namespace orvella::fuzz {

// The bytes as UTF-8, read leniently so that every UTF-16 code unit can be
// reached and the seeds stay readable: a well-formed sequence of two or three
// bytes gives the unit it spells, surrogates included; one of four bytes gives
// a surrogate pair; any other byte at or above 0x80 gives U+DC00 plus it.
tk::Text TextOf(std::string_view bytes);

inline std::string_view BytesOf(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Aborts with the property's name, so that libFuzzer reports the input.
void Require(bool holds, const char* property);

}  // namespace orvella::fuzz
