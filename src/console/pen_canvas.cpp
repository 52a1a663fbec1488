#include "console/pen_canvas.h"

namespace arcwinder {

PenCanvas::PenCanvas(Console& console) : console_(console) {}

void PenCanvas::drawLine(int, int, int, int, std::optional<int>, LineForm, std::optional<uint16_t>) {}

void PenCanvas::drawCircle(int, int, double, std::optional<int>, std::optional<double>) {}

void PenCanvas::paintRegion(int, int, int, int) {}

void PenCanvas::penDraw(std::string_view) {}

}  // namespace arcwinder
