/*
 * Drives PenCanvas over a scripted console and judges each operation by the pixels it leaves in
 * the console's display model and by the point where the canvas says it stands. A test picks a
 * screen mode first, then draws, then compares pixel sets or single pixels with figures worked out
 * by hand. Pen colour, turn angle and current point outlive a call, so the order of calls inside a
 * test matters. The later tests press the limits: coordinates at the ends of an int, hundreds of
 * fills in a row, and input that has to be refused as an illegal function call.
 */
#include "pictures/pen_canvas.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/failure.h"
#include "support/scripted_session.h"

namespace arcwinder {
namespace {

using Pixels = std::set<std::pair<int, int>>;

// A canvas on a scripted console in a pixel mode, with readers for the picture.
struct CanvasTest : ::testing::Test {
  // Has to stay declared ahead of canvas, which is built from this session's console; members are
  // initialised in the order of declaration.
  testing::ScriptedSession session;
  PenCanvas canvas{session.console};

  // Tests call this again in mid-test to get an empty picture, even when the number stays the
  // same. The pen is a separate matter: where its old colour or angle would disturb a case,
  // resetPen is called as well.
  void mode(int number) { session.console.setScreenMode(number); }
  const DisplayModel& model() const { return session.console.model(); }

  // Counts a pixel as set when its colour is not 0, so the set tells where something was drawn but
  // not in which colour. Tests that care about colour read model().pixel themselves.
  Pixels setPixels() const {
    Pixels pixels;
    for (int y = 0; y < model().heightPx(); ++y) {
      for (int x = 0; x < model().widthPx(); ++x) {
        if (model().pixel(x, y) != 0) pixels.insert({x, y});
      }
    }
    return pixels;
  }

  // The pixels an action adds to the picture.
  Pixels drawnBy(const std::function<void()>& action) {
    // The picture before the action is subtracted from the picture after it. A pixel that was
    // already set and only changes colour is therefore not reported, and neither is one that goes
    // back to 0.
    const Pixels before = setPixels();
    action();
    Pixels added;
    for (const auto& pixel : setPixels()) {
      if (!before.count(pixel)) added.insert(pixel);
    }
    return added;
  }

  std::pair<int, int> current() const { return {canvas.currentX(), canvas.currentY()}; }
};

// The outline of the rectangle with these corners, worked out pixel by pixel.
Pixels Outline(int left, int top, int right, int bottom) {
  // Expects left <= right and top <= bottom, since a reversed pair would leave its loop without a
  // turn. Corners are inserted by both loops and the set keeps them once.
  Pixels pixels;
  for (int x = left; x <= right; ++x) pixels.insert({x, top}), pixels.insert({x, bottom});
  for (int y = top; y <= bottom; ++y) pixels.insert({left, y}), pixels.insert({right, y});
  return pixels;
}

// Passes only if the action throws a Failure with that one error number. No throw and another
// number are both reported under `what`, and the test goes on to its next check.
void ExpectIllegalFunctionCall(const std::function<void()>& action, const std::string& what) {
  try {
    action();
    ADD_FAILURE() << what << ": no failure";
  } catch (const Failure& failure) {
    EXPECT_EQ(failure.error_number, failure::kIllegalFunctionCall) << what;
  }
}

TEST_F(CanvasTest, PenBoxesOfTheBaseStartFromThePreviousBoxCorner) {
  mode(2);
  canvas.drawLine(420, 167, 440, 170, std::nullopt, LineForm::kBox);
  EXPECT_EQ(current(), std::make_pair(440, 170));
  // From (440,170), BL35 and BU3 lead to (405,167) without drawing. R10, D3, L10 and U3 then go
  // round by (415,167), (415,170) and (405,170) back to the start, so the next string sets out
  // from (405,167).
  EXPECT_EQ(drawnBy([&] { canvas.penDraw("BL35 BU3 R10 D3 L10 U3"); }),
            Outline(405, 167, 415, 170));
  EXPECT_EQ(current(), std::make_pair(405, 167));
  EXPECT_EQ(drawnBy([&] { canvas.penDraw("BL30 L10 D3 R10 U3"); }), Outline(365, 167, 375, 170));
  EXPECT_EQ(current(), std::make_pair(375, 167));
}

// All cases run on one canvas without clearing between them. That works because each begins with
// absolute coordinates, so where the case before it ended has no effect.
TEST_F(CanvasTest, EveryOperationLeavesTheCurrentPointWhereItSays) {
  mode(8);
  struct Case {
    const char* what;
    std::function<void(PenCanvas&)> action;
    std::pair<int, int> expected;
  };
  const std::vector<Case> cases = {
      {"line: its second point", [](PenCanvas& c) { c.drawLine(10, 20, 30, 5); }, {30, 5}},
      {"box: its second corner",
       [](PenCanvas& c) { c.drawLine(300, 100, 200, 50, 3, LineForm::kBox); },
       {200, 50}},
      {"filled box off the picture",
       [](PenCanvas& c) { c.drawLine(0, 0, -40, 900, 3, LineForm::kFilledBox); },
       {-40, 900}},
      {"the winding lines: the last one's end",
       [](PenCanvas& c) {
         // y takes the odd values 65, 67 and so on up to 169. The bound of 170 is even and is not
         // reached, hence the expected end at (420,169).
         for (int y = 65; y <= 170; y += 2) c.drawLine(360, y, 420, y);
       },
       {420, 169}},
      {"circle: its centre", [](PenCanvas& c) { c.drawCircle(507, 157, 12); }, {507, 157}},
      {"paint: its start", [](PenCanvas& c) { c.paintRegion(5, 6, 2, 15); }, {5, 6}},
      {"pen: its last position",
       [](PenCanvas& c) { c.penDraw("BM100,100 R5 BD7 L2"); },
       {103, 107}},
      {"pen from the line's end",
       [](PenCanvas& c) {
         c.drawLine(1, 1, 50, 60);
         c.penDraw("U10");
       },
       {50, 50}},
  };
  for (const Case& test : cases) {
    test.action(canvas);
    EXPECT_EQ(current(), test.expected) << test.what;
  }
}

TEST_F(CanvasTest, BlanksAndLetterCaseInPenCommandsChangeNothing) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"BM340, 167 R10", "BM340,167R10"},
      {"BM 390,30 BL30 L10", "BM390,30BL30L10"},
      {"  B M 1 0 0 , 5 0   T A - 9 0   R 1 2  ", "BM100,50TA-90R12"},
      {"bm100,50 c1 u5 e3", "BM100,50C1U5E3"},
  };
  for (const auto& [spaced, packed] : cases) {
    mode(2);
    // The strings carry state beyond their end: the third case leaves a turn of -90 and the fourth
    // sets a colour. Without a reset before each drawing, the packed string could inherit what the
    // spaced one had set and hide a difference.
    canvas.resetPen();
    canvas.penDraw(spaced);
    const Pixels spaced_pixels = setPixels();
    const auto spaced_end = current();
    mode(2);
    canvas.resetPen();
    canvas.penDraw(packed);
    // Guards the comparison below, as two empty pictures would also be equal.
    EXPECT_FALSE(spaced_pixels.empty()) << spaced;
    EXPECT_EQ(spaced_pixels, setPixels()) << spaced;
    EXPECT_EQ(spaced_end, current()) << spaced;
  }
}

TEST_F(CanvasTest, AFullTurnDrawsLikeNoTurn) {
  const std::string stroke = "BM390,30 BL30 L10 G5 L6 G2 F4 D2 F3 D6 G5 D15";
  std::vector<Pixels> pictures;
  for (const char* turn : {"TA-0", "TA-360", "TA360", "TA0"}) {
    mode(2);
    // The turn is given in a string of its own, so this also relies on the angle lasting into the
    // next penDraw. No reset is needed between rounds because each TA replaces the one before.
    canvas.penDraw(turn);
    canvas.penDraw(stroke);
    pictures.push_back(setPixels());
  }
  for (size_t i = 1; i < pictures.size(); ++i) EXPECT_EQ(pictures[0], pictures[i]) << i;
  // The counter-check: a turn of -36 has to change the picture, otherwise the equal pictures above
  // could come from TA being ignored.
  mode(2);
  canvas.penDraw("TA-36");
  canvas.penDraw(stroke);
  EXPECT_NE(pictures[0], setPixels());
}

TEST_F(CanvasTest, TurnAngleReplacesThePreviousOne) {
  mode(12);  // square pixels: a quarter turn keeps lengths exactly
  // Were the two turns added, they would make -180 and R10 would end at (90,100). Replacing leaves
  // -90, and the stroke ends at (100,110).
  canvas.penDraw("BM100,100 TA-90 TA-90 R10");
  EXPECT_EQ(current(), std::make_pair(100, 110)) << "a quarter turn clockwise: right becomes down";
  canvas.penDraw("BM100,100 TA90 R10");
  EXPECT_EQ(current(), std::make_pair(100, 90)) << "anticlockwise: right becomes up";
  // E10 is 10 right and 10 up, or (+10,-10). Half a turn reverses both signs, so from (100,100)
  // the pen comes to (90,110).
  canvas.penDraw("BM100,100 TA-180 E10");
  EXPECT_EQ(current(), std::make_pair(90, 110));
  EXPECT_EQ(canvas.turnAngle(), -180);
}

// M with plain numbers names a place on the picture and not a direction, so the angle of -72 must
// not bend the stroke. The BM before it draws nothing, which is why the starting pixel (10,10)
// counts as newly drawn.
TEST_F(CanvasTest, AbsoluteMovesAreNeverTurned) {
  mode(2);
  canvas.penDraw("TA-72 BM10,10");
  const Pixels line = drawnBy([&] { canvas.penDraw("M20,10"); });
  Pixels expected;
  for (int x = 10; x <= 20; ++x) expected.insert({x, 10});
  EXPECT_EQ(line, expected);
  EXPECT_EQ(current(), std::make_pair(20, 10));
}

// The sparks' B moves are written for the unturned picture; turned, they
// must still end on the rim of the top load (radius 30, drawn with the mode's
// aspect, so 12.5 pixels high in 640 x 200).
TEST_F(CanvasTest, TurnedMovesKeepTheirLengthOnTheDisplay) {
  mode(2);
  for (int angle = -360; angle <= 0; angle += 36) {
    for (const char* rim_move : {"BL30", "BR30", "BE12", "BH12", "BG12", "BF12"}) {
      canvas.penDraw("TA" + std::to_string(angle) + " BM390,30 " + rim_move);
      // Each distance is divided by the rim's radius in its own direction, which turns the ellipse
      // into a circle of radius 1. Unturned, BE12 gives 12/30 = 0.4 across and 12/12.5 = 0.96 up,
      // and the root of 0.16 + 0.92 is 1.04. The tolerance of 0.1 leaves room for that and for
      // rounding to whole pixels, where one row alone is 0.08.
      const double across = (canvas.currentX() - 390) / 30.0;
      const double down = (canvas.currentY() - 30) / 12.5;
      const double on_rim = std::sqrt(across * across + down * down);
      EXPECT_NEAR(on_rim, 1.0, 0.1) << angle << " " << rim_move;
    }
  }
}

TEST_F(CanvasTest, AMoveWithBDrawsNothingButMovesThePen) {
  mode(8);
  canvas.penDraw("BM50,50");
  EXPECT_TRUE(drawnBy([&] { canvas.penDraw("BR10 BD4"); }).empty());
  EXPECT_EQ(current(), std::make_pair(60, 54));
  // A stroke includes both of its ends, so R2 sets three pixels. The first of them, (60,54), is
  // new because the B moves arrived there without marking it.
  EXPECT_EQ(drawnBy([&] { canvas.penDraw("R2"); }), (Pixels{{60, 54}, {61, 54}, {62, 54}}));
  EXPECT_TRUE(drawnBy([&] { canvas.penDraw("BM5,5"); }).empty());
  EXPECT_EQ(current(), std::make_pair(5, 5));
}

TEST_F(CanvasTest, PenColourFollowsTheForegroundUntilAStringSetsOne) {
  mode(8);
  canvas.penDraw("BM10,10 R3");
  EXPECT_EQ(model().pixel(12, 10), 15) << "the foreground of the 16-colour modes";
  canvas.penDraw("C9 D3");
  // Goes from (13,13) to (10,13) without naming a colour, so the 9 found there can only come from
  // the string before.
  canvas.penDraw("L3");
  EXPECT_EQ(model().pixel(12, 13), 9) << "the pen colour carries over to the next string";
  EXPECT_EQ(model().pixel(10, 13), 9);
  mode(2);
  // Drops the 9 that the last strings left in the pen, so that the colour is again taken from the
  // mode's foreground, here 1.
  canvas.resetPen();
  canvas.penDraw("BM10,10 R3");
  EXPECT_EQ(model().pixel(12, 10), 1) << "the foreground of the two-colour mode";
}

TEST_F(CanvasTest, DashPatternSetsExactlyTheBitsItNames) {
  mode(8);
  // 0xE724 = 1110 0111 0010 0100: pixels 0-2, 5-7, 10 and 13 of every 16.
  const std::set<int> of_sixteen = {0, 1, 2, 5, 6, 7, 10, 13};
  Pixels forwards;
  Pixels backwards;
  // Forty pixels run through the sixteen-bit pattern twice and half a third time, so its repeats
  // at pixels 16 and 32 are tested too. Backwards, pixel i lies at 139 - i, as the pattern counts
  // from the first point given and not from the left.
  for (int i = 0; i < 40; ++i) {
    if (!of_sixteen.count(i % 16)) continue;
    forwards.insert({100 + i, 20});
    backwards.insert({139 - i, 30});
  }
  EXPECT_EQ(drawnBy([&] { canvas.drawLine(100, 20, 139, 20, 14, LineForm::kLine, 0xE724); }),
            forwards);
  EXPECT_EQ(drawnBy([&] { canvas.drawLine(139, 30, 100, 30, 14, LineForm::kLine, 0xE724); }),
            backwards)
      << "the pattern starts at the line's first point";
  // A box outline runs the pattern on round its corners from the top left.
  const Pixels box =
      drawnBy([&] { canvas.drawLine(200, 100, 209, 105, 14, LineForm::kBox, 0xE724); });
  // Top: pixels 0-9 (x 200-209); right side: pixels 10-14 (y 101-105).
  const Pixels shown = {{200, 100}, {201, 100}, {202, 100}, {205, 100},
                        {206, 100}, {207, 100}, {209, 101}, {209, 104}};
  for (const auto& pixel : shown) {
    EXPECT_TRUE(box.count(pixel)) << pixel.first << "," << pixel.second;
  }
  // The pattern's zero bits 3, 4, 8, 9, 11, 12 and 14. With the set above they settle pixels 0 to
  // 14 of the run, which takes in the turn from the top edge into the right side.
  for (const auto& pixel :
       Pixels{{203, 100}, {204, 100}, {208, 100}, {209, 100}, {209, 102}, {209, 103}, {209, 105}}) {
    EXPECT_FALSE(box.count(pixel)) << pixel.first << "," << pixel.second;
  }
  EXPECT_EQ(drawnBy([&] { canvas.drawLine(300, 10, 310, 10, 14); }).size(), 11u)
      << "no pattern: solid";
}

TEST_F(CanvasTest, FloodFillStopsAtItsBorderColour) {
  mode(8);
  canvas.drawLine(10, 10, 50, 30, 15, LineForm::kBox);
  canvas.drawLine(20, 12, 20, 28, 4);                  // another colour inside: painted over
  canvas.drawLine(60, 10, 90, 30, 2, LineForm::kBox);  // not the border: crossed
  // Only colour 15 stops this fill. The line in colour 4 inside the box has to vanish under colour
  // 3, which the loop checks by reading the whole inside, x 11 to 49 and y 11 to 29.
  canvas.paintRegion(30, 20, 3, 15);
  for (int y = 11; y <= 29; ++y) {
    for (int x = 11; x <= 49; ++x) ASSERT_EQ(model().pixel(x, y), 3) << x << "," << y;
  }
  EXPECT_EQ(model().pixel(10, 10), 15);
  EXPECT_EQ(model().pixel(50, 20), 15);
  EXPECT_EQ(model().pixel(51, 20), 0) << "outside the border";
  EXPECT_EQ(model().pixel(75, 20), 0);
  // From outside the box the fill goes everywhere else, over the other box too.
  canvas.paintRegion(0, 0, 1, 15);
  EXPECT_EQ(model().pixel(75, 20), 1);
  EXPECT_EQ(model().pixel(60, 10), 1);
  EXPECT_EQ(model().pixel(639, 199), 1);
  EXPECT_EQ(model().pixel(30, 20), 3) << "the inside stays as it was";
  // Starting on the border colour paints nothing.
  EXPECT_TRUE(drawnBy([&] { canvas.paintRegion(10, 10, 6, 15); }).empty());
  // Read directly because drawnBy does not see a set pixel change its colour.
  EXPECT_EQ(model().pixel(10, 10), 15);
}

TEST_F(CanvasTest, FloodFillCoversAWholeWindingPicture) {
  mode(12);
  // Walls from alternate ends leave one long winding path through the picture.
  for (int x = 2; x < 640; x += 2) {
    // Walls at x = 2, 6, 10 and so on leave a gap at the bottom row, those at 4, 8, 12 at the top
    // row. The way from (0,0) thus goes down, through (2,479), up column 3, through (4,0) and down
    // again, across all 319 walls.
    if (x % 4 == 2)
      canvas.drawLine(x, 0, x, 478, 15);
    else
      canvas.drawLine(x, 1, x, 479, 15);
  }
  canvas.paintRegion(0, 0, 9, 15);
  int unpainted = 0;
  for (int y = 0; y < 480; ++y) {
    for (int x = 0; x < 640; ++x) {
      // Either the fill's 9 or a wall's 15 is right; anything else is a part of the path that the
      // fill did not reach.
      const uint8_t pixel = model().pixel(x, y);
      if (pixel != 9 && pixel != 15) ++unpainted;
    }
  }
  EXPECT_EQ(unpainted, 0);
  EXPECT_EQ(model().pixel(639, 479), 9);
  mode(12);
  canvas.paintRegion(320, 240, 5, 15);
  EXPECT_EQ(model().pixel(0, 0), 5) << "an empty picture fills whole";
  EXPECT_EQ(model().pixel(639, 479), 5);
}

// Each fill marks the pixels it reached with its own number, so the marks of
// earlier fills (and of a picture of another size) must never stop one.
TEST_F(CanvasTest, EveryFillReachesItsRegionHoweverManyCameBefore) {
  mode(8);
  canvas.drawLine(10, 10, 50, 30, 15, LineForm::kBox);
  for (int fill = 1; fill <= 600; ++fill) {
    // The colour alternates so that a fill which stops at once is noticed: the inside would still
    // show the colour of the fill before.
    const int colour = fill % 2 == 0 ? 3 : 4;
    canvas.paintRegion(30, 20, colour, 15);
    ASSERT_EQ(model().pixel(11, 11), colour) << "fill " << fill;
    ASSERT_EQ(model().pixel(49, 29), colour) << "fill " << fill;
    if (fill % 255 == 0) {  // around where the fills' numbers come round again
      // Happens after fills 255 and 510, in colours 2 and 1. The outside was last reached long ago
      // or not at all, so marks left there by an old fill would show up here.
      canvas.paintRegion(0, 0, fill % 2 == 0 ? 1 : 2, 15);
      ASSERT_EQ(model().pixel(639, 199), fill % 2 == 0 ? 1 : 2) << "outside, after fill " << fill;
    }
  }
  mode(12);
  canvas.paintRegion(0, 0, 6, 15);
  EXPECT_EQ(model().pixel(639, 479), 6) << "a larger picture after the fills in a smaller one";
}

TEST_F(CanvasTest, EllipseRadiiFollowTheAspect) {
  struct Case {
    const char* what;
    int mode;
    // Without a value the mode's own aspect applies, 4/3 x height / width. For 640 x 200 that is
    // 4/3 x 200/640 = 5/12, and for 640 x 480 it is 1.
    std::optional<double> aspect;
    double radius;
    int half_width;   // expected horizontal radius, rounded
    int half_height;  // expected vertical radius, rounded
  };
  const std::vector<Case> cases = {
      {"mono gap motor: 12 x 0.7 = 8.4 high", 2, 0.7, 12, 12, 8},
      {"colour gap motor: default 5/12 gives 5 high", 8, std::nullopt, 12, 12, 5},
      {"640 x 350: 48 x 4/3 x 350/640 = 35 high", 9, std::nullopt, 48, 48, 35},
      {"640 x 480 is square", 12, std::nullopt, 10, 10, 10},
      {"aspect 1 or more: r high, r / aspect wide", 12, 2.0, 10, 5, 10},
  };
  for (const Case& test : cases) {
    // Also clears the circle of the case before, which would otherwise widen the extent measured
    // below.
    mode(test.mode);
    canvas.drawCircle(320, 100, test.radius, std::nullopt, test.aspect);
    // The limits start the wrong way round so that the first pixel sets all four. If nothing was
    // drawn they stay that way and the checks fail.
    int left = 640, right = -1, top = 480, bottom = -1;
    for (const auto& [x, y] : setPixels()) {
      left = std::min(left, x), right = std::max(right, x);
      top = std::min(top, y), bottom = std::max(bottom, y);
    }
    EXPECT_EQ(left, 320 - test.half_width) << test.what;
    EXPECT_EQ(right, 320 + test.half_width) << test.what;
    EXPECT_EQ(top, 100 - test.half_height) << test.what;
    EXPECT_EQ(bottom, 100 + test.half_height) << test.what;
  }
}

// Tests for gaps by filling the inside with 3 and then the outside with 2. Through a gap the first
// fill would run out over the picture, and the second would then flow back in and turn the centre
// to 2. The largest radius, 57 around row 100, stays clear of the picture's edges, so the outline
// alone has to hold the fill.
TEST_F(CanvasTest, CircleOutlinesAreClosed) {
  for (const double radius : {4.0, 12.0, 30.0, 57.0}) {
    for (const double aspect : {0.2, 5.0 / 12, 0.7, 1.0, 1.6, 4.0}) {
      mode(8);
      canvas.drawCircle(320, 100, radius, 15, aspect);
      canvas.paintRegion(320, 100, 3, 15);
      canvas.paintRegion(0, 0, 2, 15);
      int unfilled = 0;
      // Pixels still 0 lie in pockets that neither fill could enter, such as corners cut off by a
      // doubled outline.
      for (int y = 0; y < 200; ++y) {
        for (int x = 0; x < 640; ++x) unfilled += model().pixel(x, y) == 0;
      }
      EXPECT_EQ(unfilled, 0) << radius << " " << aspect;
      EXPECT_EQ(model().pixel(320, 100), 3) << "the inside leaked: " << radius << " " << aspect;
    }
  }
}

TEST_F(CanvasTest, PointsOutsideThePictureAreClipped) {
  mode(2);
  canvas.drawLine(-100, -100, 700, 300);
  // From INT_MIN to INT_MAX is 2^32 - 1, more than a 32-bit int holds, so differences between
  // coordinates need a wider type. A line this long also cannot sensibly be walked pixel by pixel
  // from its far end.
  canvas.drawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX);
  canvas.drawLine(INT_MAX, 5, INT_MIN, 5);
  canvas.drawLine(INT_MIN, INT_MIN, INT_MAX, INT_MAX, std::nullopt, LineForm::kBox);
  canvas.drawCircle(320, 100, 1e9);
  // The rightmost point is at -5000 + 5010 = 10, on the centre's row 90.
  canvas.drawCircle(-5000, 90, 5010);
  canvas.penDraw("BM-30000,-30000 F32767 F32767 M32767,-32767");
  canvas.paintRegion(-1, 700, 1, 1);
  const Pixels pixels = setPixels();
  EXPECT_TRUE(pixels.count({0, 5})) << "the long level line crosses the picture";
  EXPECT_TRUE(pixels.count({639, 5}));
  EXPECT_TRUE(pixels.count({100, 0})) << "(-100,-100)-(700,300) passes (100,0) and (200,50)";
  EXPECT_TRUE(pixels.count({200, 50}));
  EXPECT_TRUE(pixels.count({10, 90})) << "the far circle's rim reaches x = 10";
  // The paint was the last operation, and its start becomes the current point even though it lies
  // outside the picture.
  EXPECT_EQ(current(), std::make_pair(-1, 700));
}

// A centre as far out as an int goes, with a radius that reaches just into
// the picture: a flat ellipse's outline lies along row 100 from its end at
// x = 100 leftwards, a tall one's along column 320 from its end at y = 100
// upwards.
TEST_F(CanvasTest, AFarCentreStillDrawsTheOutlineThatReachesIn) {
  mode(12);
  // This is 2^31 + 100, worked out as a double because -INT_MIN does not fit in an int. Added to a
  // centre at INT_MIN, it puts the end of the outline at exactly 100.
  const double reach = -static_cast<double>(INT_MIN) + 100;
  canvas.drawCircle(INT_MIN, 100, reach, 15, 1e-9);
  for (const int x : {0, 50, 100}) EXPECT_EQ(model().pixel(x, 100), 15) << "flat, x " << x;
  mode(12);
  // With an aspect above 1 the radius given is the vertical one. The horizontal one is 2147483748
  // / 1e9, about 2.1 pixels, so near its end the outline keeps to column 320.
  canvas.drawCircle(320, INT_MIN, reach, 15, 1e9);
  for (const int y : {0, 50, 100}) EXPECT_EQ(model().pixel(320, y), 15) << "tall, y " << y;
}

TEST_F(CanvasTest, PixelWorkInCharacterModeIsIllegal) {
  mode(0);
  ExpectIllegalFunctionCall([&] { canvas.drawLine(0, 0, 10, 10); }, "line");
  ExpectIllegalFunctionCall([&] { canvas.drawCircle(10, 10, 5); }, "circle");
  ExpectIllegalFunctionCall([&] { canvas.paintRegion(10, 10, 1, 1); }, "paint");
  // Even a string that only sets the angle and draws nothing is refused in character mode.
  ExpectIllegalFunctionCall([&] { canvas.penDraw("TA-0"); }, "pen");
}

TEST_F(CanvasTest, ColoursOutsideTheModeAndBadPenStringsAreIllegal) {
  mode(2);
  ExpectIllegalFunctionCall([&] { canvas.drawLine(0, 0, 10, 10, 2); }, "colour 2 in mode 2");
  ExpectIllegalFunctionCall([&] { canvas.drawCircle(10, 10, 5, 15); }, "colour 15 in mode 2");
  // The border colour is held to the mode's range just as the paint colour is; here the paint
  // colour 1 is valid and only the border is at fault.
  ExpectIllegalFunctionCall([&] { canvas.paintRegion(10, 10, 1, 7); }, "border 7 in mode 2");
  ExpectIllegalFunctionCall([&] { canvas.penDraw("C2 R5"); }, "pen colour 2 in mode 2");
  mode(8);
  ExpectIllegalFunctionCall([&] { canvas.drawLine(0, 0, 10, 10, 16); }, "colour 16");
  // An omitted colour is std::nullopt, so -1 is not taken as "use the default" but refused like
  // any other number out of range.
  ExpectIllegalFunctionCall([&] { canvas.drawLine(0, 0, 10, 10, -1); }, "colour -1");
  ExpectIllegalFunctionCall([&] { canvas.drawCircle(10, 10, -1); }, "negative radius");
  for (const char* bad :
       {"X5", "M10", "M10,", "R5 Q", "TA400", "TA-361", "T5", "C", "TA", "U99999", "N R5"}) {
    ExpectIllegalFunctionCall([&] { canvas.penDraw(bad); }, bad);
  }
  // Matters most for "R5 Q", whose first command is good: the whole string has to be checked
  // before anything is drawn. The picture was last cleared by mode(8), so this covers the refusals
  // since then.
  EXPECT_TRUE(setPixels().empty()) << "a refused string draws nothing";
  canvas.penDraw("TA360");
  canvas.penDraw("TA-360");
  // 360 and -360 are the last angles accepted, 400 and -361 having been refused above. The angle
  // is kept as given and not reduced to 0.
  EXPECT_EQ(canvas.turnAngle(), -360);
}

TEST_F(CanvasTest, EachElementIsShownAsItIsDrawn) {
  mode(8);
  // Taken after the mode is set, so that only what the four drawing calls present is counted, one
  // for each.
  const int before = session.backend.presentCount();
  canvas.drawLine(0, 0, 5, 5);
  canvas.drawCircle(50, 50, 5);
  canvas.paintRegion(50, 50, 3, 15);
  canvas.penDraw("R5");
  EXPECT_EQ(session.backend.presentCount() - before, 4);
}

}  // namespace
}  // namespace arcwinder
