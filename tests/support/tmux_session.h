#pragma once

#include <string>

namespace arcwinder::testing {

// The real program in a real pseudo-terminal: a detached tmux session of a
// fixed size, driven with send-keys and read back with capture-pane. Waits
// are on the screen's content, never on fixed sleeps.
class TmuxSession {
 public:
  TmuxSession(const std::string& command, const std::string& directory, int width = 80,
              int height = 25);
  ~TmuxSession();
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  // Types text literally.
  void type(const std::string& text);
  // Presses a named key: Enter, BSpace, Up, F1, C-c ...
  void press(const std::string& key_name);

  // Gives the terminal a new size, as a user resizing the window would.
  void resize(int width, int height);

  // The visible screen, one line per row.
  std::string screen();
  // tmux's view of the terminal's modes, for messages: alternate screen,
  // cursor shown, cursor-key mode, keypad mode.
  std::string modes();
  // Polls the screen until it contains `text`; false after the timeout.
  bool waitFor(const std::string& text, double timeout_s = 15);
  // Waits for the program to end; false after the timeout.
  bool waitForExit(double timeout_s = 15);
  // The program's exit status, once it has ended.
  int exitStatus();
  // After the program ended: the terminal is back on its normal screen with
  // the cursor shown and the cursor keys and keypad in their normal modes.
  bool terminalRestored();

  // The cursor's row on the terminal, from 1.
  int cursorRow();

  // Waits until the program has taken over the terminal (alternate screen on).
  bool waitForFullScreen(double timeout_s = 15);
  // The process id of the program running in the session, 0 when none.
  int programPid();

  static bool available();

 private:
  std::string run(const std::string& command);
  std::string name_;
};

}  // namespace arcwinder::testing
