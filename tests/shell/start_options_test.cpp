#include <gtest/gtest.h>

#include "program_session.h"

namespace arcwinder::testing {
namespace {

using StartOptionsTest = ProgramTest;

// --display: the setting file is not read at all, so one that cannot be read
// does not matter.
TEST_F(StartOptionsTest, DisplaySettingReplacesTheFile) {
  session.files.refuse("KSCRSET.CHR", 70);
  start_options.display_setting = 2;
  run();
  ASSERT_FALSE(ended()) << session.screenText();
  ASSERT_NE(firstShowing(kGraphicsPrompt), nullptr) << session.screenText();
  EXPECT_EQ(session.console.model().mode().number, 2);
}

TEST_F(StartOptionsTest, DisplaySettingWinsOverTheFile) {
  useSetting("9\r\n");
  start_options.display_setting = 12;
  run();
  ASSERT_NE(firstShowing(kGraphicsPrompt), nullptr) << session.screenText();
  EXPECT_EQ(session.console.model().mode().number, 12);
}

// A setting the display cannot show fails as one from the file would.
TEST_F(StartOptionsTest, ImpossibleDisplaySettingEndsInTheErrorScreen) {
  start_options.display_setting = 14;
  run();
  ASSERT_TRUE(ended());
  EXPECT_EQ(*exit_status, 1);
  EXPECT_EQ(session.rowText(11), std::string(28, ' ') + "Illegal function call");
}

// --no-intro: the menu at once, without the notice, the picture or their pauses.
TEST_F(StartOptionsTest, SkippingTheOpeningGoesStraightToTheMenu) {
  useSetting("2\r\n");
  start_options.skip_opening = true;
  run();
  const ShownScreen* menu = firstShowing(kGraphicsPrompt);
  ASSERT_NE(menu, nullptr) << session.screenText();
  EXPECT_EQ(menu->at_s, 0);
  EXPECT_FALSE(showed("A R C W I N D E R"));
  for (const ShownScreen& screen : shown) EXPECT_NE(screen.mode, 0) << screen.at_s;
}

TEST_F(StartOptionsTest, SkippingTheOpeningStillReadsTheSetting) {
  start_options.skip_opening = true;
  run();
  ASSERT_TRUE(ended());
  EXPECT_EQ(session.rowText(11), std::string(28, ' ') + "File not found");
}

// The colour presentation's menu follows at once too, and the menu's
// digits work as ever.
TEST_F(StartOptionsTest, SkippingTheOpeningOfTheColourPresentation) {
  useSetting("9\r\n");
  ASSERT_TRUE(copyScreenLibrary());
  start_options.skip_opening = true;
  typeAtMenu("10\r");
  typeAtMenu("x", 30);
  run();
  ASSERT_TRUE(ended()) << session.screenText();
  EXPECT_EQ(*exit_status, 0);
  EXPECT_LT(menuReadyTime(), 6) << "no opening screens before the menu";
}

}  // namespace
}  // namespace arcwinder::testing
