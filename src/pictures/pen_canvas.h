#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "console/console.h"

namespace arcwinder {

// The three forms of drawLine.
enum class LineForm { kLine, kBox, kFilledBox };

// Pixel drawing in the pixel modes: lines and boxes, circles and ellipses,
// flood fill and the pen-command language. Positions are pixels, x to the
// right and y downwards; points outside the picture are clipped. The canvas
// keeps its state between calls: the current point shared by all operations,
// the pen colour and the pen's turn angle. Drawing in character mode, or with
// a colour the mode does not have, is failure 5. Every operation shows its
// result at once, so a picture appears element by element.
class PenCanvas {
 public:
  explicit PenCanvas(Console& console);

  // A line from (x1, y1) to (x2, y2), or the box with these corners, outlined
  // or filled; `dash_pattern` is a 16-bit mask applied along the drawn pixels
  // from its top bit (a filled box is always solid). Colour: the foreground
  // colour unless given.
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

  // Turn angle 0 and the pen colour following the foreground colour again, as
  // at the program's start; a picture that begins with this looks the same
  // every time it is drawn.
  void resetPen();

  // The current point (the pen's position rounded to pixels).
  int currentX() const;
  int currentY() const;
  int turnAngle() const { return turn_angle_; }

  // The mode's default circle aspect, 4/3 x vertical / horizontal pixels, so
  // that circles look round on a 4:3 display.
  double defaultAspect() const;

  Console& console() { return console_; }

 private:
  void requirePixelMode() const;
  uint8_t checkedColour(int colour) const;
  uint8_t colourOrDefault(std::optional<int> colour) const;
  void plot(int64_t x, int64_t y, uint8_t colour);
  int64_t rasterLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t colour,
                     uint16_t pattern, int64_t phase);
  void drawBox(int x1, int y1, int x2, int y2, uint8_t colour, uint16_t pattern);
  void fillBox(int x1, int y1, int x2, int y2, uint8_t colour);
  void setCurrentPoint(int x, int y);

  Console& console_;
  // The pen keeps fractions, so turned moves do not gather rounding errors.
  double pen_x_ = 0;
  double pen_y_ = 0;
  std::optional<int> pen_colour_;  // none: the foreground colour
  int turn_angle_ = 0;
  // The pixels a fill has reached, each marked with the number of the fill
  // that reached it, so that a fill starts without clearing a whole
  // picture's worth of marks (they are cleared once every 255 fills).
  std::vector<uint8_t> fill_marks_;
  uint8_t fill_number_ = 0;
};

}  // namespace arcwinder
