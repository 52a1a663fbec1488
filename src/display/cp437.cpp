#include "display/cp437.h"

namespace arcwinder {

char32_t Cp437ToUnicode(uint8_t ch) {
  return ch == 0 ? U' ' : kCp437Unicode[ch];
}

void AppendUtf8(std::string& out, char32_t ch) {
  if (ch < 0x80) {
    out += static_cast<char>(ch);
  } else if (ch < 0x800) {
    out += static_cast<char>(0xC0 | (ch >> 6));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else if (ch < 0x10000) {
    out += static_cast<char>(0xE0 | (ch >> 12));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (ch >> 18));
    out += static_cast<char>(0x80 | ((ch >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (ch & 0x3F));
  }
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
