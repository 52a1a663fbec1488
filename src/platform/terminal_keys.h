#pragma once

#include <string>

namespace arcwinder {

// The key string the console expects for one key read from ncurses:
// characters as code page 437 bytes (Enter 13, Backspace 8, Escape 27) and
// keys without a character as 0 followed by the PC scan code. Empty for keys
// that the PC keyboard has no answer for.
std::string KeyFromCurses(int status, unsigned key);

}  // namespace arcwinder
