#include "display/cp437.h"

namespace arcwinder {

char32_t Cp437ToUnicode(uint8_t ch) {
  return ch == 0 ? U' ' : kCp437Unicode[ch];
}

char Cp437ToAscii(uint8_t ch) {
  if (ch >= 32 && ch < 127) return static_cast<char>(ch);
  if (ch >= 176 && ch <= 178) return '#';                                         // shades
  if (ch == 219 || ch == 220 || ch == 221 || ch == 222 || ch == 223) return '#';  // blocks
  if (ch == 179 || ch == 186) return '|';
  if (ch == 196 || ch == 205) return '-';
  if (ch >= 180 && ch <= 218) return '+';  // the other box-drawing pieces
  if (ch == 7 || ch == 249 || ch == 250) return '.';
  if (ch == 230) return 'u';
  if (ch == 247) return '~';
  return ch == 0 ? ' ' : '?';
}

}  // namespace arcwinder
