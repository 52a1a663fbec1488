#include "platform/terminal_pictures.h"

#include <curses.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

namespace arcwinder {

TerminalPictures::TerminalPictures()
    : choice_(ChooseGraphics(STDIN_FILENO, STDOUT_FILENO)),
      presenter_(choice_, [this](std::string_view bytes) { write(bytes); }),
      late_replies_(choice_.replies_may_follow) {
  // A reply the probe saw only the start of goes on in the first keys.
  for (const char ch : choice_.received) late_replies_.feed(static_cast<unsigned char>(ch));
}

void TerminalPictures::write(std::string_view bytes) {
  // Whatever ncurses still holds goes first, so that nothing it sends later
  // lands on the picture.
  refresh();
  while (!bytes.empty()) {
    const ssize_t written = ::write(STDOUT_FILENO, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return;  // the terminal is gone; the key reads notice
    bytes.remove_prefix(static_cast<size_t>(written));
  }
}

bool TerminalPictures::present(DisplayModel& model, bool& redraw_all) {
  if (choice_.protocol == PictureProtocol::kBraille) return false;
  // A window that gives its size in pixels tells the cell size anew after
  // every resize.
  winsize window{};
  if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &window) == 0 && window.ws_xpixel > 0 &&
      window.ws_ypixel > 0 && window.ws_col > 0 && window.ws_row > 0) {
    presenter_.setCellSize(window.ws_xpixel / window.ws_col, window.ws_ypixel / window.ws_row);
  }
  const PixelPresenter::Outcome outcome = presenter_.present(model, COLS, LINES, [this] {
    // The text cells under the picture are blank and the cursor is hidden
    // while it is shown.
    erase();
    refresh();
    cursor_before_ = curs_set(0);
  });
  switch (outcome) {
    case PixelPresenter::Outcome::kCells:
      return false;
    case PixelPresenter::Outcome::kCellsAnew:
      clearok(curscr, TRUE);
      if (cursor_before_ >= 0) curs_set(cursor_before_);
      cursor_before_ = -1;
      redraw_all = true;
      return false;
    case PixelPresenter::Outcome::kPicture:
    case PixelPresenter::Outcome::kFirstPicture:
      model.clearDirty();
      return true;
  }
  return false;
}

std::u32string TerminalPictures::keysFrom(wint_t ch) {
  std::u32string keys = late_replies_.feed(static_cast<char32_t>(ch));
  // The rest of a reply follows at once; a lone Escape key does not.
  while (late_replies_.holding()) {
    timeout(50);
    wint_t next = 0;
    const int status = get_wch(&next);
    if (status == OK) {
      keys += late_replies_.feed(static_cast<char32_t>(next));
      continue;
    }
    keys += late_replies_.flush();
    if (status == KEY_CODE_YES) ungetch(static_cast<int>(next));
  }
  return keys;
}

void TerminalPictures::end() {
  presenter_.remove();
}

}  // namespace arcwinder
