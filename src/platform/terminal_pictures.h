#pragma once

#include <string>

#include "display/display_model.h"
#include "platform/pixel_presenter.h"
#include "platform/terminal_probe.h"

namespace arcwinder {

// The pixel pictures of the ncurses terminal back end. Made before ncurses
// takes the terminal over, it asks the terminal once what it can show; then
// it shows the pixel modes as pictures where the terminal can (the back end
// shows text cells otherwise) and keeps replies to the probe that come late
// from being read as keys.
class TerminalPictures {
 public:
  TerminalPictures();
  TerminalPictures(const TerminalPictures&) = delete;
  TerminalPictures& operator=(const TerminalPictures&) = delete;

  // Shows the model as a picture where it is in a pixel mode and the
  // terminal can show it; true when it did, and the back end then draws no
  // cells. When a picture has just been removed, `redraw_all` is set: the
  // screen is cleared at the next refresh and every cell must be drawn.
  bool present(DisplayModel& model, bool& redraw_all);

  // Whether characters read from the terminal must go through keysFrom().
  bool filtersKeys() const { return late_replies_.expecting(); }
  // The keys among a character just read and the ones right after it that
  // may belong to the same late reply (read here); "" when all were a reply.
  std::u32string keysFrom(wint_t ch);

  // Removes the picture, before the back end gives the terminal back.
  void end();

 private:
  void write(std::string_view bytes);

  GraphicsChoice choice_;
  PixelPresenter presenter_;
  LateReplyFilter late_replies_;
  int cursor_before_ = -1;  // the cursor's visibility before the picture hid it
};

}  // namespace arcwinder
