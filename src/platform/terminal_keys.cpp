#include "platform/terminal_keys.h"

#include <curses.h>

#include <array>
#include <utility>

#include "display/cp437.h"

namespace arcwinder {
namespace {

std::string Scan(int code) {
  return std::string{'\0', static_cast<char>(code)};
}

// ncurses function keys and their PC scan codes.
constexpr std::array<std::pair<int, int>, 20> kScanCodes = {{
    {KEY_UP, 72},   {KEY_DOWN, 80},  {KEY_LEFT, 75},  {KEY_RIGHT, 77}, {KEY_HOME, 71},
    {KEY_END, 79},  {KEY_PPAGE, 73}, {KEY_NPAGE, 81}, {KEY_IC, 82},    {KEY_DC, 83},
    {KEY_F(1), 59}, {KEY_F(2), 60},  {KEY_F(3), 61},  {KEY_F(4), 62},  {KEY_F(5), 63},
    {KEY_F(6), 64}, {KEY_F(7), 65},  {KEY_F(8), 66},  {KEY_F(9), 67},  {KEY_F(10), 68},
}};

}  // namespace

std::string KeyFromCurses(int status, unsigned key) {
  if (status == KEY_CODE_YES) {
    if (key == KEY_ENTER) return "\r";
    if (key == KEY_BACKSPACE) return "\b";
    for (const auto& [curses_key, scan_code] : kScanCodes) {
      if (static_cast<int>(key) == curses_key) return Scan(scan_code);
    }
    return {};
  }
  if (key == '\n' || key == '\r') return "\r";
  if (key == 127 || key == 8) return "\b";
  if (key < 32) return std::string(1, static_cast<char>(key));
  const std::optional<uint8_t> code = UnicodeToCp437(static_cast<char32_t>(key));
  if (!code) return {};
  return std::string(1, static_cast<char>(*code));
}

}  // namespace arcwinder
