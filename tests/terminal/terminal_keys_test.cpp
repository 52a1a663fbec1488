#include "platform/terminal_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

namespace arcwinder {
namespace {

std::string Scan(int code) {
  return std::string{'\0', static_cast<char>(code)};
}

struct KeyCase {
  int status;
  unsigned key;
  std::string pc_key;
};

TEST(KeyFromCurses, MapsTerminalKeysToThePcKeyboard) {
  const KeyCase cases[] = {
      {OK, '\r', "\r"},
      {OK, '\n', "\r"},
      {KEY_CODE_YES, KEY_ENTER, "\r"},
      {OK, 127, "\b"},
      {OK, 8, "\b"},
      {KEY_CODE_YES, KEY_BACKSPACE, "\b"},
      {OK, 27, "\x1b"},
      {OK, 'a', "a"},
      {OK, 0x00B5, "\xE6"},  // the micro sign is code page 437 character 230
      {OK, 0x2248, "\xF7"},  // almost equal, 247
      {OK, 0x4E2D, ""},      // no code page 437 character
      {KEY_CODE_YES, KEY_UP, Scan(72)},
      {KEY_CODE_YES, KEY_DOWN, Scan(80)},
      {KEY_CODE_YES, KEY_LEFT, Scan(75)},
      {KEY_CODE_YES, KEY_RIGHT, Scan(77)},
      {KEY_CODE_YES, KEY_HOME, Scan(71)},
      {KEY_CODE_YES, KEY_END, Scan(79)},
      {KEY_CODE_YES, KEY_PPAGE, Scan(73)},
      {KEY_CODE_YES, KEY_NPAGE, Scan(81)},
      {KEY_CODE_YES, KEY_IC, Scan(82)},
      {KEY_CODE_YES, KEY_DC, Scan(83)},
      {KEY_CODE_YES, static_cast<unsigned>(KEY_F(1)), Scan(59)},
      {KEY_CODE_YES, static_cast<unsigned>(KEY_F(10)), Scan(68)},
      {KEY_CODE_YES, static_cast<unsigned>(KEY_F(12)), ""},
  };
  for (const KeyCase& c : cases) {
    EXPECT_EQ(KeyFromCurses(c.status, c.key), c.pc_key) << "key " << c.key;
  }
}

}  // namespace
}  // namespace arcwinder
