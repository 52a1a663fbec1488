#include "web/web_backend.h"

#include <emscripten.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "display/bitmap_font.h"
#include "display/cp437.h"
#include "pictures/display_render.h"

namespace arcwinder {
namespace {

// The page's side of the back end, written in the page's own language
// (kept as written: the formatter does not know JavaScript).
// clang-format off

// Gives the canvas `width` x `height` pixels, each pixel row shown
// `row_stretch` times, and clears it.
EM_JS(void, SizeCanvas, (int width, int height, int row_stretch),
      { Module.arcwinderSizeCanvas(width, height, row_stretch); });

// Puts `width` x `height` pixels (RGBA bytes, row by row) on the canvas with
// their top left corner at (x, y).
EM_JS(void, PutOnCanvas, (const uint32_t* pixels, int x, int y, int width, int height), {
  Module.arcwinderPut(HEAPU8.subarray(pixels, pixels + width * height * 4), x, y, width, height);
});

// The text of screen row `row` (0 the top), `length` bytes of UTF-8.
EM_JS(void, ShowRowText, (int row, const char* text, int length),
      { Module.arcwinderRowText(row, UTF8ToString(text, length)); });

// The cursor: an underline `height` pixel rows high from (x, y) of the
// canvas in the colour 0xRRGGBB, or none.
EM_JS(void, ShowCursor, (bool visible, int x, int y, int height, int colour),
      { Module.arcwinderCursor(visible, x, y, height, colour); });

// Asks the page to draw at its next animation frame.
EM_JS(void, RequestPageFrame, (), { Module.arcwinderRequestFrame(); });

// Gives the page a turn: it draws what is due and handles its events, then
// the program goes on.
EM_JS(void, YieldToPage, (), {
  Asyncify.handleSleep(function(wakeUp) { Module.arcwinderNextTurn(wakeUp); });
});

// Yields to the browser until a key arrives or `timeout_ms` have passed
// (a negative timeout: no limit).
EM_JS(void, WaitForPageKey, (double timeout_ms), {
  Asyncify.handleSleep(function(wakeUp) { Module.arcwinderWaitForKey(timeout_ms, wakeUp); });
});

// Yields to the browser for `ms` milliseconds; keys keep arriving meanwhile.
EM_JS(void, SleepOnPage, (double ms),
      { Asyncify.handleSleep(function(wakeUp) { setTimeout(wakeUp, ms); }); });

EM_JS(void, ReadPageClock, (int* fields), {
  const now = new Date();
  const values = [
    now.getFullYear(), now.getMonth() + 1, now.getDate(), now.getHours(), now.getMinutes(),
    now.getSeconds(), Math.floor(now.getMilliseconds() / 10)
  ];
  for (let i = 0; i < values.length; ++i) HEAP32[(fields >> 2) + i] = values[i];
});

// True when a key waits in the page's queue.
EM_JS(bool, PageKeyWaiting, (), { return Module.arcwinderKeys.length > 0; });

// Takes the next key of the page's queue into `key` (at most two bytes);
// returns its length, 0 when none waits.
EM_JS(int, TakePageKey, (uint8_t * key), {
  const next = Module.arcwinderKeys.shift();
  if (!next) return 0;
  HEAPU8.set(next, key);
  return next.length;
});

EM_JS(void, SoundBell, (), { Module.arcwinderBell(); });

EM_JS(double, PageMilliseconds, (), { return performance.now(); });
// clang-format on

// The start of the virtual clock in test mode, the same as the scripted back
// end's, so that a test screen and a snapshot of the same keys agree.
constexpr LocalTime kTestStart{
    .year = 1995, .month = 3, .day = 7, .hour = 13, .minute = 5, .second = 9};

// How long the program works through waiting keys before the page gets a
// turn: half a frame at 60 frames a second.
constexpr double kLongestTurnMs = 8;

// The page's timers keep whole milliseconds and may end a fraction of one
// before the page's clock reaches their time: a wait with less than that
// left is over, rather than a second wake-up for the fraction.
constexpr double kTimerGrainS = 0.001;

// The pixel rows of one text row on the canvas.
int CellHeight(const DisplayModel& model) {
  return model.characterMode() ? CharacterCellHeight(model.rows()) : model.mode().cell_height_px;
}

// A colour number of the palette as the canvas's pixel: red, green, blue
// and an opaque alpha, in memory order.
uint32_t CanvasPixel(int colour) {
  const std::array<uint8_t, 3> rgb = PaletteRgb(colour);
  return rgb[0] | (rgb[1] << 8) | (rgb[2] << 16) | 0xFF000000u;
}

}  // namespace

WebBackend::WebBackend(bool test_mode) : test_mode_(test_mode) {
  startTurn();
}

void WebBackend::present(DisplayModel& model) {
  model_ = &model;
  if (frame_due_) return;
  if (!model.anyDirty() && cursorLook(model, CellHeight(model)) == cursor_) return;
  frame_due_ = true;
  // The first frame at once, so that the page shows something as early as
  // it can; the others at the page's next animation frame.
  if (canvas_width_px_ < 0) {
    draw();
  } else {
    RequestPageFrame();
  }
}

void WebBackend::release(DisplayModel& model) {
  if (model_ != &model) return;
  draw();
  model_ = nullptr;
}

void WebBackend::draw() {
  if (!frame_due_ || model_ == nullptr) return;
  frame_due_ = false;
  DisplayModel& model = *model_;
  const int cell_height = CellHeight(model);
  const int width_px = model.characterMode() ? model.columns() * 8 : model.widthPx();
  const int height_px = model.characterMode() ? model.rows() * cell_height : model.heightPx();
  const bool whole = model.layoutGeneration() != layout_generation_ ||
                     width_px != canvas_width_px_ || height_px != canvas_height_px_ ||
                     model.rows() != canvas_rows_;
  if (whole) {
    layout_generation_ = model.layoutGeneration();
    canvas_width_px_ = width_px;
    canvas_height_px_ = height_px;
    canvas_rows_ = model.rows();
    SizeCanvas(width_px, height_px, PixelRowRepeat(model));
    drawBand(model, cell_height, 0, height_px, 0, width_px);
    row_texts_.assign(model.rows(), std::string(1, '\0'));
    for (int row = 1; row <= model.rows(); ++row) sendRowText(model, row);
  } else {
    // Each text row's changed cells from the first to the last, rows of the
    // same span drawn as one rectangle.
    int band_first_row = 0;
    int band_columns[2] = {0, 0};
    const auto put_band = [&](int last_row) {
      if (band_first_row == 0) return;
      drawBand(model, cell_height, (band_first_row - 1) * cell_height, last_row * cell_height,
               (band_columns[0] - 1) * 8, band_columns[1] * 8);
      band_first_row = 0;
    };
    for (int row = 1; row <= model.rows(); ++row) {
      int first = 0;
      int last = 0;
      for (int column = 1; column <= model.columns(); ++column) {
        if (!model.dirty(row, column)) continue;
        if (first == 0) first = column;
        last = column;
      }
      if (first != 0) sendRowText(model, row);
      if (band_first_row != 0 && (first != band_columns[0] || last != band_columns[1])) {
        put_band(row - 1);
      }
      if (first != 0 && band_first_row == 0) {
        band_first_row = row;
        band_columns[0] = first;
        band_columns[1] = last;
      }
    }
    put_band(model.rows());
  }
  const CursorLook cursor = cursorLook(model, cell_height);
  if (whole || !(cursor == cursor_)) {
    cursor_ = cursor;
    ShowCursor(cursor.visible, cursor.x_px, cursor.y_px, cursor.height_px,
               static_cast<int>(CanvasPixel(cursor.colour) & 0xFFFFFF));
  }
  model.clearDirty();
}

void WebBackend::drawBand(const DisplayModel& model, int cell_height, int y0_px, int y1_px,
                          int x0_px, int x1_px) {
  const int width = x1_px - x0_px;
  const int height = y1_px - y0_px;
  if (width <= 0 || height <= 0) return;
  band_.resize(static_cast<size_t>(width) * height);
  uint32_t* out = band_.data();
  if (!model.characterMode()) {
    // The canvas pixel of each palette index as the mode shows it.
    std::array<uint32_t, 256> shown{};
    for (int index = 0; index < 256; ++index) {
      shown[index] = CanvasPixel(model.shownColour(static_cast<uint8_t>(index)));
    }
    for (int y = y0_px; y < y1_px; ++y) {
      const uint8_t* in = model.pixelRow(y) + x0_px;
      for (int x = 0; x < width; ++x) *out++ = shown[in[x]];
    }
  } else {
    for (int y = y0_px; y < y1_px; ++y) {
      const int row = y / cell_height + 1;
      const int line = y % cell_height;
      for (int column = x0_px / 8 + 1; column <= x1_px / 8; ++column) {
        const Cell cell = model.cellAt(row, column);
        const uint8_t bits = GlyphRows(cell.ch, cell_height)[line];
        const uint32_t stroke = CanvasPixel(cell.attr & 0x0F);
        const uint32_t ground = CanvasPixel((cell.attr >> 4) & 7);
        for (int x = 0; x < 8; ++x) *out++ = (bits & (0x80 >> x)) != 0 ? stroke : ground;
      }
    }
  }
  PutOnCanvas(band_.data(), x0_px, y0_px, width, height);
}

void WebBackend::sendRowText(const DisplayModel& model, int row) {
  std::string text;
  text.reserve(model.columns());
  for (int column = 1; column <= model.columns(); ++column) {
    uint8_t ch = ' ';
    if (model.characterMode()) {
      ch = model.cellAt(row, column).ch;
    } else if (const PrintedChar printed = model.printedAt(row, column); printed.present) {
      ch = printed.ch;
    }
    AppendUtf8(text, ch == 0 ? U' ' : Cp437ToUnicode(ch));
  }
  std::string& shown = row_texts_[row - 1];
  if (text == shown) return;
  shown = text;
  ShowRowText(row - 1, shown.data(), static_cast<int>(shown.size()));
}

WebBackend::CursorLook WebBackend::cursorLook(const DisplayModel& model, int cell_height) const {
  const int row = model.cursorRow();
  const int column = model.cursorColumn();
  if (!model.cursorVisible() || row < 1 || row > model.rows() || column < 1 ||
      column > model.columns()) {
    return CursorLook{};
  }
  // The adapters' underline: the two scan lines above the cell's last
  // (lines 13-14 of 16, 11-12 of 14), the last two of an 8-line cell.
  const int first_line = cell_height - (cell_height == 8 ? 2 : 3);
  const int colour = model.characterMode() ? model.cellAt(row, column).attr & 0x0F
                                           : model.shownColour(model.foreground());
  return CursorLook{.visible = true,
                    .x_px = (column - 1) * 8,
                    .y_px = (row - 1) * cell_height + first_line,
                    .height_px = 2,
                    .colour = colour};
}

void WebBackend::startTurn() {
  turn_start_ms_ = PageMilliseconds();
}

void WebBackend::yieldWhenTurnIsLong() {
  if (PageMilliseconds() - turn_start_ms_ < kLongestTurnMs) return;
  YieldToPage();
  startTurn();
}

bool WebBackend::waitForKey(double deadline_s) {
  yieldWhenTurnIsLong();
  if (test_mode_) {
    // Let the page deliver what was typed, then move the virtual clock.
    if (!PageKeyWaiting()) {
      SleepOnPage(0);
      startTurn();
    }
    while (!PageKeyWaiting() && deadline_s == kForever) {
      WaitForPageKey(-1);
      startTurn();
    }
    if (PageKeyWaiting()) return true;
    virtual_now_s_ = std::max(virtual_now_s_, deadline_s);
    return false;
  }
  while (!PageKeyWaiting()) {
    const double left_s = deadline_s - monotonicSeconds();
    if (left_s < kTimerGrainS) return false;
    WaitForPageKey(deadline_s == kForever ? -1 : left_s * 1000);
    startTurn();
  }
  return true;
}

Key WebBackend::takeKey() {
  yieldWhenTurnIsLong();
  uint8_t key[2] = {};
  const int length = TakePageKey(key);
  if (length == 0) {
    // A polling loop must let the page deliver keys, and in test mode move on.
    if (test_mode_) {
      virtual_now_s_ += 0.001;
    } else {
      SleepOnPage(0);
      startTurn();
    }
    return {};
  }
  return Key::FromPcBytes(std::string_view(reinterpret_cast<const char*>(key), length));
}

void WebBackend::sleepUntil(double deadline_s) {
  if (test_mode_) {
    virtual_now_s_ = std::max(virtual_now_s_, deadline_s);
    return;
  }
  const double left_s = deadline_s - monotonicSeconds();
  if (left_s > 0) {
    SleepOnPage(left_s * 1000);
    startTurn();
  }
}

double WebBackend::monotonicSeconds() {
  return test_mode_ ? virtual_now_s_ : PageMilliseconds() / 1000;
}

LocalTime WebBackend::localTime() {
  if (!test_mode_) {
    int fields[7] = {};
    ReadPageClock(fields);
    return LocalTime{.year = fields[0],
                     .month = fields[1],
                     .day = fields[2],
                     .hour = fields[3],
                     .minute = fields[4],
                     .second = fields[5],
                     .hundredths = fields[6]};
  }
  // The virtual clock within the test's day (a test never runs past it).
  const auto hundredths = static_cast<long long>(std::floor(
      (((kTestStart.hour * 60.0 + kTestStart.minute) * 60.0 + kTestStart.second) + virtual_now_s_) *
          100.0 +
      1e-6));
  LocalTime time = kTestStart;
  time.hour = static_cast<int>(hundredths / 360000 % 24);
  time.minute = static_cast<int>(hundredths / 6000 % 60);
  time.second = static_cast<int>(hundredths / 100 % 60);
  time.hundredths = static_cast<int>(hundredths % 100);
  return time;
}

void WebBackend::bell() {
  SoundBell();
}

}  // namespace arcwinder
