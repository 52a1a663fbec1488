#pragma once

#include <cstdint>
#include <optional>

namespace arcwinder {

// The Unicode character that shows a code page 437 byte, control range
// included (1 is the smiling face, 7 the bullet, 127 the house).
char32_t Cp437ToUnicode(uint8_t ch);

// The code page 437 byte for a Unicode character, when it has one.
std::optional<uint8_t> UnicodeToCp437(char32_t ch);

// An ASCII stand-in for a code page 437 byte, for terminals without Unicode.
char Cp437ToAscii(uint8_t ch);

}  // namespace arcwinder
