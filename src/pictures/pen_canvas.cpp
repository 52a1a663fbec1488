#include "pictures/pen_canvas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "console/failure.h"
#include "pictures/pen_commands.h"

namespace arcwinder {
namespace {

constexpr uint16_t kSolid = 0xFFFF;
// Far enough outside any picture that clipping stays exact, small enough for
// pixel arithmetic in 64 bits.
constexpr double kFarAway = 1e12;

[[noreturn]] void Refuse() {
  throw Failure(failure::kIllegalFunctionCall);
}

int64_t ToPixel(double coordinate) {
  return std::llround(std::clamp(coordinate, -kFarAway, kFarAway));
}

struct Offset {
  double dx = 0;
  double dy = 0;
};

// A relative move turned by `degrees` (positive anticlockwise on the screen).
// The turn is made in square units, so that on a display whose pixels are
// taller than wide the move keeps its length and shape; `aspect` is the
// number of pixels down that are as long as one pixel across.
Offset Turned(int dx, int dy, int degrees, double aspect) {
  const int angle = (degrees % 360 + 360) % 360;
  double cosine = 1;
  double sine = 0;
  switch (angle) {
    case 0:
      return Offset{static_cast<double>(dx), static_cast<double>(dy)};
    case 90:
      cosine = 0, sine = 1;
      break;
    case 180:
      cosine = -1, sine = 0;
      break;
    case 270:
      cosine = 0, sine = -1;
      break;
    default: {
      const double radians = angle * std::atan(1.0) / 45.0;
      cosine = std::cos(radians);
      sine = std::sin(radians);
    }
  }
  const double square_x = dx;
  const double square_y = dy / aspect;
  return Offset{square_x * cosine + square_y * sine,
                (square_y * cosine - square_x * sine) * aspect};
}

}  // namespace

PenCanvas::PenCanvas(Console& console) : console_(console) {}

void PenCanvas::requirePixelMode() const {
  if (console_.model().characterMode()) Refuse();
}

uint8_t PenCanvas::checkedColour(int colour) const {
  if (colour < 0 || colour >= console_.model().mode().colours) Refuse();
  return static_cast<uint8_t>(colour);
}

uint8_t PenCanvas::colourOrDefault(std::optional<int> colour) const {
  return checkedColour(colour.value_or(console_.model().foreground()));
}

double PenCanvas::defaultAspect() const {
  const DisplayModel& model = console_.model();
  if (model.characterMode()) return 1;
  return (4.0 * model.heightPx()) / (3.0 * model.widthPx());
}

int PenCanvas::currentX() const {
  return static_cast<int>(ToPixel(pen_x_));
}
int PenCanvas::currentY() const {
  return static_cast<int>(ToPixel(pen_y_));
}

void PenCanvas::setCurrentPoint(int x, int y) {
  pen_x_ = x;
  pen_y_ = y;
}

void PenCanvas::resetPen() {
  turn_angle_ = 0;
  pen_colour_.reset();
}

void PenCanvas::plot(int64_t x, int64_t y, uint8_t colour) {
  DisplayModel& model = console_.model();
  if (x < 0 || y < 0 || x >= model.widthPx() || y >= model.heightPx()) return;
  model.setPixel(static_cast<int>(x), static_cast<int>(y), colour);
}

// Draws the pixels of a line from its first point, pixel i only where bit
// 15 - (phase + i) % 16 of the pattern is set; only the part inside the
// picture is walked. Returns how many pixels the whole line has.
int64_t PenCanvas::rasterLine(int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t colour,
                              uint16_t pattern, int64_t phase) {
  const int64_t dx = x2 - x1;
  const int64_t dy = y2 - y1;
  const bool x_major = std::llabs(dx) >= std::llabs(dy);
  const int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
  // Along the major axis one pixel per step; the minor axis follows, rounded
  // to the nearest pixel.
  const int64_t major_start = x_major ? x1 : y1;
  const int64_t major_sign = (x_major ? dx : dy) < 0 ? -1 : 1;
  const int64_t minor_start = x_major ? y1 : x1;
  const int64_t minor_length = std::llabs(x_major ? dy : dx);
  const int64_t minor_sign = (x_major ? dy : dx) < 0 ? -1 : 1;
  const int64_t extent = x_major ? console_.model().widthPx() : console_.model().heightPx();
  // The steps whose major coordinate lies inside the picture.
  int64_t first = major_sign > 0 ? -major_start : major_start - (extent - 1);
  int64_t last = major_sign > 0 ? extent - 1 - major_start : major_start;
  first = std::max<int64_t>(first, 0);
  last = std::min(last, steps);
  if (first > last) return steps + 1;
  // The minor offset of step i is (2 i minor_length + steps) / (2 steps),
  // rounded down: worked out in full for the first step walked, then kept
  // as a quotient and remainder that each step adds 2 minor_length to (at
  // most one carry, since minor_length <= steps).
  const int64_t divisor = 2 * std::max<int64_t>(steps, 1);
  const __int128 first_scaled = static_cast<__int128>(2) * first * minor_length + steps;
  int64_t minor_offset = steps == 0 ? 0 : static_cast<int64_t>(first_scaled / divisor);
  int64_t remainder = steps == 0 ? 0 : static_cast<int64_t>(first_scaled % divisor);
  for (int64_t i = first; i <= last; ++i) {
    if ((pattern & (0x8000 >> ((phase + i) % 16))) != 0) {
      const int64_t major = major_start + major_sign * i;
      const int64_t minor = minor_start + minor_sign * minor_offset;
      if (x_major) {
        plot(major, minor, colour);
      } else {
        plot(minor, major, colour);
      }
    }
    remainder += 2 * minor_length;
    if (remainder >= divisor) {
      remainder -= divisor;
      ++minor_offset;
    }
  }
  return steps + 1;
}

// The outline clockwise from the top left corner, each pixel once, the
// pattern running on from side to side.
void PenCanvas::drawBox(int x1, int y1, int x2, int y2, uint8_t colour, uint16_t pattern) {
  const int64_t left = std::min(x1, x2);
  const int64_t right = std::max(x1, x2);
  const int64_t top = std::min(y1, y2);
  const int64_t bottom = std::max(y1, y2);
  int64_t phase = rasterLine(left, top, right, top, colour, pattern, 0);
  if (bottom == top) return;
  phase += rasterLine(right, top + 1, right, bottom, colour, pattern, phase);
  if (right == left) return;
  phase += rasterLine(right - 1, bottom, left, bottom, colour, pattern, phase);
  if (bottom > top + 1) rasterLine(left, bottom - 1, left, top + 1, colour, pattern, phase);
}

void PenCanvas::fillBox(int x1, int y1, int x2, int y2, uint8_t colour) {
  const DisplayModel& model = console_.model();
  const int left = std::max(std::min(x1, x2), 0);
  const int right = std::min(std::max(x1, x2), model.widthPx() - 1);
  const int top = std::max(std::min(y1, y2), 0);
  const int bottom = std::min(std::max(y1, y2), model.heightPx() - 1);
  for (int y = top; y <= bottom; ++y) {
    for (int x = left; x <= right; ++x) plot(x, y, colour);
  }
}

void PenCanvas::drawLine(int x1, int y1, int x2, int y2, std::optional<int> colour, LineForm form,
                         std::optional<uint16_t> dash_pattern) {
  requirePixelMode();
  const uint8_t shown = colourOrDefault(colour);
  const uint16_t pattern = dash_pattern.value_or(kSolid);
  switch (form) {
    case LineForm::kLine:
      rasterLine(x1, y1, x2, y2, shown, pattern, 0);
      break;
    case LineForm::kBox:
      drawBox(x1, y1, x2, y2, shown, pattern);
      break;
    case LineForm::kFilledBox:
      fillBox(x1, y1, x2, y2, shown);
      break;
  }
  setCurrentPoint(x2, y2);
  console_.present();
}

// The outline is sampled once per pixel column and once per pixel row, so it
// has no gaps however flat or tall the ellipse is; only the columns and rows
// inside the picture are visited.
void PenCanvas::drawCircle(int x, int y, double radius, std::optional<int> colour,
                           std::optional<double> aspect) {
  requirePixelMode();
  const uint8_t shown = colourOrDefault(colour);
  const double ratio = aspect.value_or(defaultAspect());
  if (!std::isfinite(radius) || radius < 0 || !std::isfinite(ratio) || ratio < 0) Refuse();
  const double radius_x = ratio < 1 ? radius : radius / ratio;
  const double radius_y = ratio < 1 ? radius * ratio : radius;
  const DisplayModel& model = console_.model();
  // How far from the centre the outline is across at `along` from it.
  const auto across = [](double along, double radius_along, double radius_across) {
    if (radius_along <= 0) return ToPixel(radius_across);
    const double t = along / radius_along;
    return ToPixel(radius_across * std::sqrt(std::max(0.0, 1.0 - t * t)));
  };
  const double reach_x = std::min(std::floor(radius_x), kFarAway);
  const auto first_column = static_cast<int64_t>(std::max(-reach_x, -static_cast<double>(x)));
  const auto last_column =
      static_cast<int64_t>(std::min(reach_x, static_cast<double>(model.widthPx() - 1) - x));
  for (int64_t dx = first_column; dx <= last_column; ++dx) {
    const int64_t dy = across(static_cast<double>(dx), radius_x, radius_y);
    plot(x + dx, y - dy, shown);
    plot(x + dx, y + dy, shown);
  }
  const double reach_y = std::min(std::floor(radius_y), kFarAway);
  const auto first_row = static_cast<int64_t>(std::max(-reach_y, -static_cast<double>(y)));
  const auto last_row =
      static_cast<int64_t>(std::min(reach_y, static_cast<double>(model.heightPx() - 1) - y));
  for (int64_t dy = first_row; dy <= last_row; ++dy) {
    const int64_t dx = across(static_cast<double>(dy), radius_y, radius_x);
    plot(x - dx, y + dy, shown);
    plot(x + dx, y + dy, shown);
  }
  setCurrentPoint(x, y);
  console_.present();
}

// Scan-line flood fill with a stack of its own (no recursion), so even the
// whole 640 x 480 picture is one fill; a visited map lets the paint colour
// itself be crossed like any other colour but the border.
void PenCanvas::paintRegion(int x, int y, int paint_colour, int border_colour) {
  requirePixelMode();
  const uint8_t paint = checkedColour(paint_colour);
  const uint8_t border = checkedColour(border_colour);
  setCurrentPoint(x, y);
  DisplayModel& model = console_.model();
  if (!model.insidePicture(x, y)) return;
  const int width = model.widthPx();
  const int height = model.heightPx();
  const size_t pixel_count = static_cast<size_t>(width) * height;
  if (fill_marks_.size() != pixel_count || fill_number_ == 255) {
    fill_marks_.assign(pixel_count, 0);
    fill_number_ = 0;
  }
  const uint8_t fill = ++fill_number_;
  const auto open = [&](int px, int py) {
    return fill_marks_[static_cast<size_t>(py) * width + px] != fill &&
           model.pixel(px, py) != border;
  };
  struct Seed {
    int x;
    int y;
  };
  std::vector<Seed> seeds = {{x, y}};
  while (!seeds.empty()) {
    const Seed seed = seeds.back();
    seeds.pop_back();
    if (!open(seed.x, seed.y)) continue;
    int left = seed.x;
    int right = seed.x;
    while (left > 0 && open(left - 1, seed.y)) --left;
    while (right < width - 1 && open(right + 1, seed.y)) ++right;
    for (int px = left; px <= right; ++px) {
      fill_marks_[static_cast<size_t>(seed.y) * width + px] = fill;
      model.setPixel(px, seed.y, paint);
    }
    for (const int row : {seed.y - 1, seed.y + 1}) {
      if (row < 0 || row >= height) continue;
      bool in_run = false;
      for (int px = left; px <= right; ++px) {
        const bool here = open(px, row);
        if (here && !in_run) seeds.push_back({px, row});
        in_run = here;
      }
    }
  }
  console_.present();
}

void PenCanvas::penDraw(std::string_view commands) {
  requirePixelMode();
  for (const PenCommand& command : ParsePenCommands(commands)) {
    double to_x = pen_x_;
    double to_y = pen_y_;
    switch (command.verb) {
      case PenVerb::kColour:
        checkedColour(command.value);
        pen_colour_ = command.value;
        continue;
      case PenVerb::kTurnAngle:
        turn_angle_ = command.value;
        continue;
      case PenVerb::kStep: {
        const Offset move = Turned(command.dx, command.dy, turn_angle_, defaultAspect());
        to_x += move.dx;
        to_y += move.dy;
        break;
      }
      case PenVerb::kMoveTo:
        to_x = command.x;
        to_y = command.y;
        break;
    }
    if (!command.without_drawing) {
      rasterLine(ToPixel(pen_x_), ToPixel(pen_y_), ToPixel(to_x), ToPixel(to_y),
                 colourOrDefault(pen_colour_), kSolid, 0);
    }
    pen_x_ = to_x;
    pen_y_ = to_y;
  }
  console_.present();
}

}  // namespace arcwinder
