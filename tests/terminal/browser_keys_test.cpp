#include "platform/web/browser_keys.h"

#include <curses.h>
#include <gtest/gtest.h>

#include "platform/terminal_keys.h"

namespace arcwinder {
namespace {

// A key as the browser names it beside the same key as ncurses reads it.
struct SameKey {
  const char* browser_name;
  int curses_status;
  unsigned curses_key;
};

// Every key the program reads gives the web page the same key string as the
// terminal: the control keys, cursor and function keys, and characters.
TEST(KeyFromBrowser, GivesTheTerminalsKeyForEveryKeyTheProgramReads) {
  const SameKey keys[] = {
      {"Enter", OK, '\r'},
      {"Backspace", OK, 127},
      {"Escape", OK, 27},
      {"Tab", OK, '\t'},
      {"ArrowUp", KEY_CODE_YES, KEY_UP},
      {"ArrowDown", KEY_CODE_YES, KEY_DOWN},
      {"ArrowLeft", KEY_CODE_YES, KEY_LEFT},
      {"ArrowRight", KEY_CODE_YES, KEY_RIGHT},
      {"Home", KEY_CODE_YES, KEY_HOME},
      {"End", KEY_CODE_YES, KEY_END},
      {"PageUp", KEY_CODE_YES, KEY_PPAGE},
      {"PageDown", KEY_CODE_YES, KEY_NPAGE},
      {"Insert", KEY_CODE_YES, KEY_IC},
      {"Delete", KEY_CODE_YES, KEY_DC},
      {"F1", KEY_CODE_YES, static_cast<unsigned>(KEY_F(1))},
      {"F5", KEY_CODE_YES, static_cast<unsigned>(KEY_F(5))},
      {"F10", KEY_CODE_YES, static_cast<unsigned>(KEY_F(10))},
      {"F12", KEY_CODE_YES, static_cast<unsigned>(KEY_F(12))},
      {" ", OK, ' '},
      {"0", OK, '0'},
      {"9", OK, '9'},
      {".", OK, '.'},
      {"-", OK, '-'},
      {"E", OK, 'E'},
      {"h", OK, 'h'},
      {"y", OK, 'y'},
      {"n", OK, 'n'},
      {"\xC2\xB5", OK, 0x00B5},      // the micro sign
      {"\xE4\xB8\xAD", OK, 0x4E2D},  // no code page 437 character
  };
  for (const SameKey& key : keys) {
    EXPECT_EQ(KeyFromBrowser(key.browser_name, false),
              KeyFromCurses(key.curses_status, key.curses_key))
        << key.browser_name;
  }
}

TEST(KeyFromBrowser, LeavesKeysWithoutAPcAnswerToTheBrowser) {
  for (const char* name : {"Shift", "Control", "Alt", "CapsLock", "Dead", "Unidentified", ""}) {
    EXPECT_EQ(KeyFromBrowser(name, false), "") << name;
  }
  EXPECT_EQ(KeyFromBrowser("c", true), "") << "Control+C stays the browser's";
  EXPECT_EQ(KeyFromBrowser("r", true), "") << "Control+R stays the browser's";
}

}  // namespace
}  // namespace arcwinder
