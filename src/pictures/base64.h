#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace arcwinder {

// Bytes as base64 text (the standard alphabet, padded with "="), the form in
// which terminals take pictures inside escape sequences.
std::string Base64(const std::vector<uint8_t>& bytes);

}  // namespace arcwinder
