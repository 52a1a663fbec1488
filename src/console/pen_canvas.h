#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "console/console.h"

namespace arcwinder {

// The three forms of drawLine.
enum class LineForm { kLine, kBox, kFilledBox };

// Pixel drawing in the pixel modes: lines and boxes, circles and ellipses,
// flood fill and the pen-command language. Positions are pixels, x to the
// right and y downwards; points outside the picture are clipped. The canvas
// keeps its state between calls: the current point shared by all operations,
// the pen colour and the pen's turn angle. Drawing in character mode, or with
// a colour the mode does not have, is failure 5.
class PenCanvas {
 public:
  explicit PenCanvas(Console& console);

  // A line from (x1, y1) to (x2, y2), or the box with these corners, outlined
  // or filled; `dash_pattern` is a 16-bit mask applied along the drawn pixels
  // from its top bit. Colour: the foreground colour unless given.
  void drawLine(int x1, int y1, int x2, int y2, std::optional<int> colour = std::nullopt,
                LineForm form = LineForm::kLine,
                std::optional<uint16_t> dash_pattern = std::nullopt);

  // The outline of a circle or ellipse; the aspect defaults to the mode's.
  void drawCircle(int x, int y, double radius, std::optional<int> colour = std::nullopt,
                  std::optional<double> aspect = std::nullopt);

  // Flood fill from (x, y) up to the border colour.
  void paintRegion(int x, int y, int paint_colour, int border_colour);

  // Runs a string of pen commands from the current point.
  void penDraw(std::string_view commands);

  Console& console() { return console_; }

 private:
  Console& console_;
};

}  // namespace arcwinder
