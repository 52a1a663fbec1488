#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "display/display_model.h"
#include "pictures/colour_plane.h"
#include "platform/terminal_probe.h"

namespace arcwinder {

// The size at which a picture is shown, in screen pixels, at the top left.
struct PictureSize {
  int width_px = 0;
  int height_px = 0;
  friend bool operator==(const PictureSize&, const PictureSize&) = default;
};

// Where a picture of picture_width_px x picture_height_px fits in a window of
// `columns` x `rows` cells of cell_width_px x cell_height_px: the largest
// whole-number scale that fits (a 640 x 200 picture with its rows doubled
// when there is room, for the proportions of the display it was drawn for),
// never reaching into the last row (a sixel image there scrolls the screen,
// and its last band of six rows may run up to five rows past the picture);
// when even scale 1 does not fit, shrunk to fit. nullopt when the cell size
// is unknown or the window has no room.
std::optional<PictureSize> PlacePicture(int picture_width_px, int picture_height_px, int columns,
                                        int rows, int cell_width_px, int cell_height_px,
                                        PictureProtocol protocol);

// Shows the pixel modes of the display model as one picture in a terminal
// that shows pixels, sending after the first showing only what changed: the
// bands of six pixel rows (sixel), the tiles (kitty) or the text rows
// (iTerm2). It writes its escape sequences through `write` and keeps no other
// state of the terminal; the text cells are the caller's. It samples again
// only the text cells that the model marks as changed, so the caller clears
// the model's marks after each present().
class PixelPresenter {
 public:
  using Writer = std::function<void(std::string_view)>;

  // What the caller does with the text cells after present().
  enum class Outcome {
    kCells,         // no picture: show the cells as usual
    kCellsAnew,     // a picture was removed: clear the screen, show every cell
    kPicture,       // the picture is shown: show no cells
    kFirstPicture,  // the same, and the cells under it were not blank yet
  };

  PixelPresenter(const GraphicsChoice& choice, Writer write);

  // `before_picture` runs just before the first picture is written (the
  // caller blanks its text cells there).
  Outcome present(const DisplayModel& model, int columns, int rows,
                  const std::function<void()>& before_picture = {});
  // Removes the picture from the screen, if one is shown.
  void remove();
  // Sends the whole picture again at the next present() (the screen was
  // cleared or redrawn).
  void invalidate() { shown_ = {}; }
  // A new size of the text cells in screen pixels (the window's font
  // changed): the next present() places the picture anew.
  void setCellSize(int cell_width_px, int cell_height_px);

  bool showing() const { return showing_; }
  PictureProtocol protocol() const { return choice_.protocol; }

 private:
  void sendWhole();
  void sendChanges(const ColourPlane& plane);
  void sendKittyTiles(const ColourPlane& plane);
  void sendItermRows(const ColourPlane& plane);

  GraphicsChoice choice_;
  Writer write_;
  bool showing_ = false;
  int columns_ = 0;
  int rows_ = 0;
  ColourPlane shown_;        // the picture as the terminal shows it
  unsigned generation_ = 0;  // the model's layout when it was shown
  std::set<uint32_t> kitty_ids_;
};

}  // namespace arcwinder
