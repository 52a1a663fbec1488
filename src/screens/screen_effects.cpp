#include "screens/screen_effects.h"

#include <algorithm>

#include "screens/screen_rectangles.h"

namespace arcwinder {
namespace {

// What a progressive effect works with: the display, the composite buffer N
// (rows 1-R as they must look at the end), the old-screen buffer O (what
// rows 1-R showed before) and the pacing.
struct EffectRun {
  Console& console;
  DisplayModel& screen;
  const EffectPacing& pacing;
  const ScreenWindow& window;
  int rows;  // R, the window's bottom row
  CellBuffer composite;
  CellBuffer old_screen;

  void delayUnits(int units) {
    if (units > 0) {
      console.delay(units * pacing.unitSeconds());
    } else {
      console.present();
    }
  }
  void waitTicks(int ticks) { console.delay(ticks * pacing.tick_s); }
  void show() { console.present(); }

  // Puts buffer columns from `from_column` on at screen columns left-right of
  // rows 1-R.
  void putColumns(const CellBuffer& buffer, int from_column, int left, int right) {
    PutRectangle(screen, buffer, CellRect{1, left, rows, right}, 1, from_column);
  }
  void putAll() { putColumns(composite, 1, 1, kTextColumns); }
  void scroll(int top, int left, int bottom, int right, ScrollDirection direction, int k) {
    ScrollRectangle(screen, CellRect{top, left, bottom, right}, direction, k);
  }
};

// Code 2: the old screen splits between columns 40 and 41 and both halves
// slide outwards.
void OpeningDoors(EffectRun& run) {
  for (int k = 40; k >= 2; --k) {
    run.delayUnits(k);
    run.putColumns(run.old_screen, 42 - k, 1, k - 1);
    run.putColumns(run.old_screen, 41, 82 - k, 80);
    run.putColumns(run.composite, k, k, 81 - k);
    run.show();
  }
  run.putAll();
}

// Code 3: four diagonal passes over blocks of four rows; every cell once.
void DiagonalDissolve(EffectRun& run) {
  for (int a = 3; a >= 0; --a) {
    for (int b = 1; b <= run.rows; b += 4) {
      for (int c = 3; c >= 0; --c) {
        const int row = b + c;
        if (row > run.rows) continue;
        for (int d = 1; d <= 77; d += 4) {
          int column = d + a + c;
          if (column > 80) column -= 80;
          run.screen.setCell(row, column, run.composite.cellAt(row, column));
        }
      }
      run.show();
    }
  }
}

// Code 4: the window grows from its centre; nothing outside it is touched.
void GrowingWindow(EffectRun& run) {
  const ScreenWindow& w = run.window;
  const int m = w.top + (w.bottom - w.top) / 2;
  const int n = w.left + (w.right - w.left) / 2;
  const int step_units = std::min(150 / m, 480 / n);
  for (int c = n; c >= w.left; c -= 2) {
    const int r1 = std::max(c * m / n, w.top);
    PutRectangle(run.screen, run.composite, CellRect{r1, c, 2 * m - r1, 2 * n - c}, r1, c);
    run.delayUnits(step_units);
  }
  PutRectangle(run.screen, run.composite, CellRect{w.top, w.left, w.bottom, w.right}, w.top,
               w.left);
}

// Code 5: the new screen slides down from the top, pushing the old one down.
void SlideDown(EffectRun& run) {
  const int r = run.rows;
  for (int c = 1; c <= r - 1; ++c) {
    run.scroll(c, 1, r, 80, ScrollDirection::kDown, 1);
    PutRectangle(run.screen, run.composite, CellRect{1, 1, c, 80}, r - c + 1, 1);
    run.waitTicks(1);
  }
  run.putAll();
}

// Code 6: the new screen slides in from the left, pushing the old one right.
void PushRight(EffectRun& run) {
  for (int c = 1; c <= 79; c += 2) {
    run.scroll(1, c, run.rows, 80, ScrollDirection::kRight, 1);
    run.putColumns(run.composite, 81 - c, 1, c);
    run.show();
  }
  run.putAll();
}

// Code 7: the new screen slides in from the right, pushing the old one left;
// the last step puts all of it.
void PushLeft(EffectRun& run) {
  for (int c = 77; c >= 1; c -= 2) {
    run.scroll(1, 1, run.rows, c + 2, ScrollDirection::kLeft, 1);
    run.putColumns(run.composite, 1, c, 80);
    run.show();
  }
}

// Code 8: the new screen rises from the bottom, pushing the old one up.
void RiseUp(EffectRun& run) {
  const int r = run.rows;
  for (int c = r; c >= 2; --c) {
    run.scroll(1, 1, c, 80, ScrollDirection::kUp, 1);
    PutRectangle(run.screen, run.composite, CellRect{c, 1, r, 80}, 1, 1);
    run.waitTicks(1);
  }
  run.putAll();
}

// Code 9: a right-to-left wipe that squeezes a band of the old screen ahead
// of it; the last step leaves every column from the new screen.
void SqueezingWipe(EffectRun& run) {
  for (int d = 79; d >= 1; --d) {
    run.putColumns(run.old_screen, d + 1, d, d);
    run.delayUnits(9);
    if (d > 2) {
      const int e = std::clamp(80 - d, 1, 10);
      run.scroll(1, std::max(1, d - e), run.rows, d, ScrollDirection::kLeft, 2);
    }
    run.putColumns(run.composite, d, d, d + 1);
    run.show();
  }
}

// Code 10: eight vertical blinds, ten columns apart, open together.
void Blinds(EffectRun& run) {
  for (int b = 0; b <= 9; ++b) {
    for (int c = 1; c <= 71; c += 10) run.putColumns(run.composite, c, c, c + b);
    run.waitTicks(1);
  }
}

// Code 11: the new screen slides in from the left over the old one.
void SlideOver(EffectRun& run) {
  for (int b = 2; b <= 80; b += 2) {
    run.putColumns(run.composite, 81 - b, 1, b);
    run.show();
  }
}

bool FitsDisplay(const ScreenRecord& record, const DisplayModel& screen) {
  const ScreenWindow& w = record.window;
  if (w.top < 1 || w.top > w.bottom || w.bottom > screen.rows()) return false;
  if (w.left < 1 || w.left > w.right || w.right > kTextColumns) return false;
  CellStream cells(record.stream);
  for (int i = 0; i < w.cellCount(); ++i) {
    if (!cells.next()) return false;
  }
  return true;
}

}  // namespace

void PlayScreenEffect(ScreenDisplay& display, const ScreenRecord& record, int attribute_mode,
                      int effect_code) {
  Console& console = display.console();
  DisplayModel& screen = console.model();
  if (!FitsDisplay(record, screen)) return;

  if (effect_code == 0 || effect_code == 1 || effect_code >= 12 || effect_code < 0) {
    if (effect_code != 0) console.clearScreen();
    DecodeRecord(record, attribute_mode, screen);
    console.present();
    return;
  }

  const int rows = record.window.bottom;
  EffectRun run{console,     screen, display.pacing(), record.window, rows, SaveRows(screen, rows),
                CellBuffer()};
  DecodeRecord(record, attribute_mode, run.composite);
  if (effect_code == 2 || effect_code == 9) run.old_screen = SaveRows(screen, rows);

  switch (effect_code) {
    case 2:
      OpeningDoors(run);
      break;
    case 3:
      DiagonalDissolve(run);
      break;
    case 4:
      GrowingWindow(run);
      break;
    case 5:
      SlideDown(run);
      break;
    case 6:
      PushRight(run);
      break;
    case 7:
      PushLeft(run);
      break;
    case 8:
      RiseUp(run);
      break;
    case 9:
      SqueezingWipe(run);
      break;
    case 10:
      Blinds(run);
      break;
    case 11:
      SlideOver(run);
      break;
    default:
      break;
  }
  console.present();
}

}  // namespace arcwinder
