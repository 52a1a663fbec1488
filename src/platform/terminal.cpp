/*
 * Gives a program a full-screen text terminal through ncurses: a display model's cells go out and
 * key presses come back as strings. Drawing compares the model with a copy of what was last drawn
 * and sends what differs. Typed input passes through one reader into a queue, which the waiting,
 * taking and sleeping calls share. That reader also handles window resizes, so a wait for a key
 * can redraw the screen. The terminal's settings and its leaving sequences are saved in a global
 * at the start, so that a signal handler can put the terminal back. The locale has to be set
 * before the backend is built, because the choice of characters depends on it.
 */
#include "platform/terminal.h"

#include <curses.h>
#include <langinfo.h>
#include <term.h>
#include <termios.h>
#include <unistd.h>
// term.h names every terminal capability as a macro; these collide with ours.
#undef bell
#undef columns
#undef lines

#include <array>
#include <cerrno>
#include <climits>
#include <clocale>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <deque>
#include <string>
#include <vector>

#include "display/cp437.h"
#include "display/shown_cell.h"
#include "platform/terminal_keys.h"
#include "platform/terminal_pictures.h"

namespace arcwinder {
namespace {

// What a signal handler needs to give the user a working terminal back: the
// terminal settings from before the program started and the escape sequences
// that leave the full-screen mode. Both are written by async-signal-safe calls.
struct RestoreState {
  termios saved_settings{};
  bool have_settings = false;
  // A fixed buffer filled in advance, so the handler has nothing to allocate or look up.
  std::array<char, 256> sequence{};
  size_t sequence_length = 0;
};
// Global because a signal handler is given nothing but the signal number.
RestoreState g_restore;

constexpr std::array<int, 8> kEndingSignals = {SIGINT,  SIGTERM, SIGHUP, SIGQUIT,
                                               SIGABRT, SIGSEGV, SIGBUS, SIGFPE};

// Puts the terminal back, then raises the same signal with its default action, so the process
// still ends by that signal and its parent can see which one it was.
extern "C" void RestoreTerminalAndDie(int signal_number) {
  if (g_restore.sequence_length > 0) {
    ssize_t ignored = write(STDOUT_FILENO, g_restore.sequence.data(), g_restore.sequence_length);
    (void)ignored;
  }
  // TCSAFLUSH also discards input not yet read, so keys meant for the program do not reach the
  // shell.
  if (g_restore.have_settings) tcsetattr(STDIN_FILENO, TCSAFLUSH, &g_restore.saved_settings);
  std::signal(signal_number, SIG_DFL);
  std::raise(signal_number);
}

// Adds one terminfo string to the restore sequence. It needs the terminal description that
// initscr() loads; tigetstr() gives null for an absent capability and -1 for a name that is not a
// string capability.
void AppendCapability(const char* name) {
  const char* value = tigetstr(name);
  if (value == nullptr || value == reinterpret_cast<const char*>(-1)) return;
  const size_t length = std::strlen(value);
  // A string that does not fit is left out whole, since a truncated escape sequence could swallow
  // the text after it.
  if (g_restore.sequence_length + length >= g_restore.sequence.size()) return;
  std::memcpy(g_restore.sequence.data() + g_restore.sequence_length, value, length);
  g_restore.sequence_length += length;
}

// PC colour numbers (0 black, 1 blue, 2 green, 3 cyan, 4 red, 5 magenta,
// 6 brown, 7 grey) as curses colour numbers.
constexpr std::array<short, 8> kCursesColour = {COLOR_BLACK,  COLOR_BLUE, COLOR_GREEN,
                                                COLOR_CYAN,   COLOR_RED,  COLOR_MAGENTA,
                                                COLOR_YELLOW, COLOR_WHITE};

enum class ColourDepth { kNone, kEight, kSixteen };

class TerminalBackend : public Backend {
 public:
  TerminalBackend();
  ~TerminalBackend() override;

  void present(DisplayModel& model) override;
  bool waitForKey(double deadline_s) override;
  std::string takeKey() override;
  void sleepUntil(double deadline_s) override;
  double monotonicSeconds() override;
  LocalTime localTime() override;
  void bell() override { beep(); }

 private:
  void readKey(int timeout_ms);
  void drawCell(int row, int column, const ShownCell& cell);
  bool hidesContent(const DisplayModel& model);
  void askForLargerTerminal(const DisplayModel& model);
  short pairFor(int foreground, int background) const;

  // Asks the terminal what it can show before ncurses takes it over.
  TerminalPictures pictures_;
  // Keys already translated and not yet taken, oldest first.
  std::deque<std::string> keys_;
  // The cells as last handed to curses, row by row, for comparison with the model.
  std::vector<ShownCell> shown_;
  unsigned shown_generation_ = UINT_MAX;
  int shown_rows_ = 0;
  // Makes the next present() ignore both the dirty marks and the remembered cells.
  bool redraw_all_ = true;
  // 1 once the cursor was switched on, 0 once it was switched off, -1 before either.
  int cursor_state_ = -1;
  // Not owned. It is set by present() so that a resize noticed while reading keys can redraw; the
  // model must therefore outlive later key reads.
  DisplayModel* last_model_ = nullptr;
  bool asking_for_room_ = false;  // the enlarge request is up
  bool unicode_ = false;
  ColourDepth depth_ = ColourDepth::kNone;
};

TerminalBackend::TerminalBackend() {
  unicode_ = std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0;
  // Read before initscr() changes the settings, so that the handler restores the earlier ones.
  if (tcgetattr(STDIN_FILENO, &g_restore.saved_settings) == 0) g_restore.have_settings = true;
  initscr();
  cbreak();
  noecho();
  // Keeps Return arriving as a carriage return instead of a newline.
  nonl();
  keypad(stdscr, TRUE);
  // After an Escape byte ncurses waits 25 ms for the rest of a function key's sequence before it
  // reports Escape alone.
  set_escdelay(25);
  AppendCapability("sgr0");
  AppendCapability("cnorm");
  AppendCapability("rmcup");
  // Installed after initscr(), which sets handlers of its own for some of these signals, and after
  // the restore sequence is complete.
  for (const int signal_number : kEndingSignals) std::signal(signal_number, RestoreTerminalAndDie);
  if (has_colors()) {
    start_color();
    // The highest pair number is 1 + 15 * 16 + 15 = 256, so 257 pairs are needed counting pair 0.
    if (COLORS >= 16 && COLOR_PAIRS >= 257) {
      depth_ = ColourDepth::kSixteen;
      for (int background = 0; background < 16; ++background) {
        for (int foreground = 0; foreground < 16; ++foreground) {
          init_pair(pairFor(foreground, background),
                    kCursesColour[foreground & 7] + (foreground >= 8 ? 8 : 0),
                    kCursesColour[background & 7] + (background >= 8 ? 8 : 0));
        }
      }
    } else if (COLOR_PAIRS >= 64) {
      depth_ = ColourDepth::kEight;
      for (int background = 0; background < 8; ++background) {
        for (int foreground = 0; foreground < 8; ++foreground) {
          const short pair = pairFor(foreground, background);
          // Pair 0 belongs to curses and cannot be set with init_pair().
          if (pair != 0) init_pair(pair, kCursesColour[foreground], kCursesColour[background]);
        }
      }
    }
  }
}

TerminalBackend::~TerminalBackend() {
  pictures_.end();
  endwin();
  for (const int signal_number : kEndingSignals) std::signal(signal_number, SIG_DFL);
}

// With 16 colours every pair has its own number; with 8, grey on black must be
// pair 0, the terminal's default, so the numbering runs backwards in the
// foreground and the bright half is shown bold.
short TerminalBackend::pairFor(int foreground, int background) const {
  if (depth_ == ColourDepth::kSixteen) return static_cast<short>(1 + background * 16 + foreground);
  // Grey on black gives 0 * 8 + (7 - 7) = 0. Foreground 14 on background 1 gives 8 + (7 - 6) = 9,
  // the same pair as foreground 6.
  return static_cast<short>((background & 7) * 8 + (7 - (foreground & 7)));
}

// Rows and columns count from 1 here, as in the model, and from 0 in curses.
void TerminalBackend::drawCell(int row, int column, const ShownCell& cell) {
  attr_t attributes = cell.blink ? A_BLINK : A_NORMAL;
  short pair = 0;
  if (depth_ != ColourDepth::kNone) {
    pair = pairFor(cell.foreground, cell.background);
    // The pair number drops the bright bit, so bold is what tells foreground 14 from 6.
    if (depth_ == ColourDepth::kEight && cell.foreground >= 8) attributes |= A_BOLD;
  } else if (cell.background != 0) {
    attributes |= A_REVERSE;
  }
  wchar_t glyph[2] = {L' ', 0};
  if (cell.braille) {
    glyph[0] = unicode_ ? static_cast<wchar_t>(0x2800 + cell.braille_dots)
                        : (cell.braille_dots ? L'*' : L' ');
  } else {
    glyph[0] = unicode_ ? static_cast<wchar_t>(Cp437ToUnicode(cell.ch))
                        : static_cast<wchar_t>(Cp437ToAscii(cell.ch));
  }
  cchar_t shown{};
  setcchar(&shown, glyph, attributes, pair, nullptr);
  mvadd_wch(row - 1, column - 1, &shown);
}

// Tells whether the window is too narrow or cuts off rows with something visible in them. With 25
// model rows in 24 lines just row 25 is examined, and if it is blank on black the window will do.
bool TerminalBackend::hidesContent(const DisplayModel& model) {
  if (COLS < kTextColumns) return true;
  for (int row = LINES + 1; row <= model.rows(); ++row) {
    for (int column = 1; column <= kTextColumns; ++column) {
      const ShownCell cell = ShownCellAt(model, row, column);
      const bool blank_glyph = cell.braille ? cell.braille_dots == 0
                                            : (cell.ch == ' ' || cell.ch == 0 || cell.ch == 255);
      if (!blank_glyph || cell.background != 0) return true;
    }
  }
  return false;
}

// Shows a request for a larger window until the user makes it large enough;
// keys typed meanwhile are kept for the program.
void TerminalBackend::askForLargerTerminal(const DisplayModel& model) {
  // Keeps readKey() from calling present() on a resize, which would come back here from inside
  // this loop.
  asking_for_room_ = true;
  while (hidesContent(model)) {
    erase();
    const std::string request =
        "Please enlarge the terminal to 80 x " + std::to_string(model.rows());
    mvaddstr(LINES / 2, std::max(0, (COLS - static_cast<int>(request.size())) / 2),
             request.c_str());
    refresh();
    readKey(-1);
  }
  asking_for_room_ = false;
  erase();
  redraw_all_ = true;
}

void TerminalBackend::present(DisplayModel& model) {
  last_model_ = &model;
  // When the picture side has taken care of the model, the text cells are left alone.
  if (pictures_.present(model, redraw_all_)) return;
  if (hidesContent(model)) askForLargerTerminal(model);
  const size_t cell_count = static_cast<size_t>(model.rows()) * kTextColumns;
  if (model.layoutGeneration() != shown_generation_ || shown_.size() != cell_count) {
    // Rows left over from a taller layout are cleared: going from 43 rows to 25 clears from curses
    // row 25, the 26th line, downwards.
    if (model.rows() < shown_rows_) {
      move(model.rows(), 0);
      clrtobot();
    }
    shown_generation_ = model.layoutGeneration();
    redraw_all_ = true;
  }
  // Foreground 255 is outside the 0 to 15 that cells are drawn with, so the comparison below finds
  // every cell changed.
  if (redraw_all_) shown_.assign(cell_count, ShownCell{.ch = 0, .foreground = 255});
  if (redraw_all_ || model.anyDirty()) {
    const int visible_rows = std::min(model.rows(), LINES);
    for (int row = 1; row <= visible_rows; ++row) {
      for (int column = 1; column <= kTextColumns; ++column) {
        if (!redraw_all_ && !model.dirty(row, column)) continue;
        const ShownCell cell = ShownCellAt(model, row, column);
        ShownCell& before = shown_[(row - 1) * kTextColumns + (column - 1)];
        // A cell can be marked dirty and still look the same; it is not drawn again.
        if (cell == before) continue;
        before = cell;
        drawCell(row, column, cell);
      }
    }
  }
  shown_rows_ = model.rows();
  redraw_all_ = false;
  // Marks on rows below the window go too, which loses nothing: a resize sets redraw_all_ and
  // draws from the model afresh.
  model.clearDirty();
  const bool cursor_shown = model.cursorVisible() && model.cursorRow() <= LINES;
  if (cursor_shown != (cursor_state_ == 1)) {
    curs_set(cursor_shown ? 1 : 0);
    cursor_state_ = cursor_shown ? 1 : 0;
  }
  // Done after the drawing, because adding cells moves the curses cursor as well.
  if (cursor_shown) move(model.cursorRow() - 1, model.cursorColumn() - 1);
  refresh();
}

// Waits up to timeout_ms for input, without limit when negative and not at all when 0. It may
// queue no key, one or several, so callers look at keys_ afterwards.
void TerminalBackend::readKey(int timeout_ms) {
  timeout(timeout_ms);
  wint_t key = 0;
  const int status = get_wch(&key);
  if (status == ERR) return;
  if (status == KEY_CODE_YES && key == KEY_RESIZE) {
    // A new size redraws everything at once; while the enlarge request is up,
    // its own loop looks at the new size.
    redraw_all_ = true;
    if (last_model_ != nullptr && !asking_for_room_) {
      erase();
      present(*last_model_);
    }
    return;
  }
  if (status == OK && pictures_.filtersKeys()) {
    // One character read can yield none or several here, so each is translated and queued by
    // itself.
    for (const char32_t ch : pictures_.keysFrom(key)) {
      std::string pc_key = KeyFromCurses(OK, static_cast<wint_t>(ch));
      if (!pc_key.empty()) keys_.push_back(std::move(pc_key));
    }
    return;
  }
  std::string pc_key = KeyFromCurses(status, key);
  if (!pc_key.empty()) keys_.push_back(std::move(pc_key));
}

// Loops because readKey() can return without a key, for instance after a resize. A queued key
// counts even when the deadline has passed.
bool TerminalBackend::waitForKey(double deadline_s) {
  for (;;) {
    if (!keys_.empty()) return true;
    const double now = monotonicSeconds();
    if (now >= deadline_s) return false;
    int timeout_ms = -1;
    if (deadline_s != kForever) {
      // Rounded up so as not to wake just before the deadline: 1.2345 s becomes 1235 ms. The cap
      // of one hour keeps the value within an int, and the loop waits again for the rest.
      timeout_ms = static_cast<int>(std::min(std::ceil((deadline_s - now) * 1000.0), 3600000.0));
      timeout_ms = std::max(timeout_ms, 1);
    }
    readKey(timeout_ms);
  }
}

// Does not wait; an empty string means that no key is there.
std::string TerminalBackend::takeKey() {
  if (keys_.empty()) readKey(0);
  if (keys_.empty()) return {};
  std::string key = std::move(keys_.front());
  keys_.pop_front();
  return key;
}

// Sleeps by reading keys, so typing is queued and resizes are handled meanwhile. A key ends the
// read early, hence the new look at the clock each time round.
void TerminalBackend::sleepUntil(double deadline_s) {
  for (double now = monotonicSeconds(); now < deadline_s; now = monotonicSeconds()) {
    readKey(std::max(1, static_cast<int>(std::ceil((deadline_s - now) * 1000.0))));
  }
}

// The clock that deadlines are measured on; setting the system time does not make it jump.
double TerminalBackend::monotonicSeconds() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) + now.tv_nsec / 1e9;
}

LocalTime TerminalBackend::localTime() {
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  tm parts{};
  localtime_r(&now.tv_sec, &parts);
  // The C library counts years from 1900 and months from 0, and may report second 60 in a leap
  // second, which is held at 59. Hundredths run from 0 to 99: 123456789 ns gives 12.
  return LocalTime{.year = parts.tm_year + 1900,
                   .month = parts.tm_mon + 1,
                   .day = parts.tm_mday,
                   .hour = parts.tm_hour,
                   .minute = parts.tm_min,
                   .second = std::min(parts.tm_sec, 59),
                   .hundredths = static_cast<int>(now.tv_nsec / 10000000)};
}

}  // namespace

// Returns 2 without touching the terminal when input is not one, otherwise the program's own
// result; the backend's destructor leaves full-screen mode on return.
int RunInTerminal(const std::function<int(Backend&)>& program) {
  if (!isatty(STDIN_FILENO)) {
    std::fprintf(stderr,
                 "arcwinder: standard input is not a terminal; start it from a terminal.\n");
    return 2;
  }
  // The user's locale decides the terminal's character set; numbers are read
  // and printed the program's own way, with a point, whatever it says.
  std::setlocale(LC_ALL, "");
  // Has to follow the LC_ALL call, which would otherwise set the number format again.
  std::setlocale(LC_NUMERIC, "C");
  TerminalBackend backend;
  return program(backend);
}

}  // namespace arcwinder
