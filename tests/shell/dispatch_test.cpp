#include <gtest/gtest.h>

#include "program_session.h"

namespace arcwinder::testing {
namespace {

using DispatchTest = ProgramTest;

const std::string kQuestion = "Do you want to do another Calculation - y / N ?";

// How many recorded screens after `from` show the text for the first time
// since it was last absent.
int Appearances(const std::vector<ShownScreen>& shown, std::string_view text) {
  int count = 0;
  bool there = false;
  for (const ShownScreen& screen : shown) {
    const bool now_there = screen.text.find(text) != std::string::npos;
    count += now_there && !there;
    there = now_there;
  }
  return count;
}

TEST_F(DispatchTest, WavelengthAgainOnYesAndBackToTheMenuOnNo) {
  useSetting("2\r\n");
  typeAtMenu("1\r1000000\ry2000000\rn");
  run();
  ASSERT_FALSE(ended());
  EXPECT_TRUE(showed(" 300 meters"));
  EXPECT_TRUE(showed(" 150 meters"));
  EXPECT_EQ(Appearances(shown, kQuestion), 2);
  const ShownScreen* question = firstShowing(kQuestion);
  ASSERT_NE(question, nullptr);
  EXPECT_EQ(TextAt(*question, 23, 16, static_cast<int>(kQuestion.size())), kQuestion);
  // After n the menu, waiting with its clock running.
  EXPECT_EQ(session.textAt(23, 14, static_cast<int>(kGraphicsPrompt.size())), kGraphicsPrompt);
  EXPECT_EQ(session.console.model().mode().number, 2);
}

TEST_F(DispatchTest, CoilVoltageAgainOnYesAndBackToTheMenuOnNo) {
  useSetting("2\r\n");
  typeAtMenu("7\r0.01\r10000\r0.00001\ry1\r5000\r1\rn");
  run();
  ASSERT_FALSE(ended());
  EXPECT_TRUE(startedEntry("Coil voltage"));
  EXPECT_TRUE(showed("316,228"));
  EXPECT_TRUE(showed("5,000")) << "equal capacitances give the spark-gap voltage";
  EXPECT_EQ(Appearances(shown, kQuestion), 2);
  EXPECT_EQ(session.textAt(23, 14, static_cast<int>(kGraphicsPrompt.size())), kGraphicsPrompt);
}

TEST_F(DispatchTest, CapitalYAlsoRepeatsAndEnterLeaves) {
  useSetting("2\r\n");
  typeAtMenu("1\r1000000\rY1000000\r\r");
  run();
  EXPECT_EQ(Appearances(shown, kQuestion), 2);
  EXPECT_EQ(session.textAt(23, 14, static_cast<int>(kGraphicsPrompt.size())), kGraphicsPrompt);
}

TEST_F(DispatchTest, RefusedFrequencyGoesStraightToTheQuestion) {
  useSetting("2\r\n");
  typeAtMenu("1\r0\r");
  run();
  EXPECT_EQ(session.textAt(23, 16, static_cast<int>(kQuestion.size())), kQuestion);
  EXPECT_EQ(session.rowText(10), "");
}

TEST_F(DispatchTest, FailureInsideAScreenEndsInTheErrorScreen) {
  // The smallest single makes a wavelength beyond the single range.
  useSetting("2\r\n");
  typeAtMenu("1\r1E-45\r");
  run();
  ASSERT_TRUE(ended());
  EXPECT_EQ(*exit_status, 1) << "a failure does not end as a success";
  EXPECT_EQ(session.textAt(11, 29, 8), "Overflow");
  EXPECT_EQ(session.textAt(19, 30, 22), "Please Restart Program");
  EXPECT_EQ(session.console.model().mode().number, 2) << "shown in the mode of the moment";
}

TEST_F(DispatchTest, TitlePictureAgainThenTheMenuWithModeSwitch) {
  useSetting("2\r\n");
  typeAtMenu("20\r");
  run();
  EXPECT_EQ(Appearances(shown, kGraphicsPrompt), 2);
  // The picture clears the menu and stays for its pause.
  double left_menu_s = -1;
  double back_s = -1;
  bool seen_menu = false;
  for (const ShownScreen& screen : shown) {
    const bool menu = screen.text.find(kGraphicsPrompt) != std::string::npos;
    if (menu && !seen_menu) seen_menu = true;
    if (seen_menu && !menu && left_menu_s < 0) left_menu_s = screen.at_s;
    if (left_menu_s >= 0 && menu) {
      back_s = screen.at_s;
      break;
    }
  }
  ASSERT_GE(back_s, 0);
  EXPECT_GE(back_s - left_menu_s, 10);
}

TEST_F(DispatchTest, SettingTwelveRedrawsTheMenuForTheTitlePicture) {
  useSetting("12\r\n");
  typeAtMenu("20\r");
  run();
  EXPECT_EQ(Appearances(shown, kGraphicsPrompt), 2);
  const ShownScreen* menu = firstShowing(kGraphicsPrompt);
  for (const ShownScreen* screen = menu; screen != shown.data() + shown.size(); ++screen) {
    EXPECT_EQ(screen->mode, 12) << "no picture at " << screen->at_s;
  }
}

struct Ending {
  const char* setting;
  int mode;
};

class DisclaimerTest : public ProgramTest, public ::testing::WithParamInterface<Ending> {};

TEST_P(DisclaimerTest, EndProgramShowsTheDisclaimerAndEndsAtAKey) {
  useSetting(GetParam().setting);
  typeAtMenu("11\r");
  typeAtMenu("x", 600);  // no time limit: the closing text waits for it
  run();
  ASSERT_TRUE(ended());
  EXPECT_EQ(*exit_status, 0);
  const ShownScreen* closing = firstShowing("Disclaimer:");
  ASSERT_NE(closing, nullptr);
  EXPECT_EQ(TextAt(*closing, 17, 4, 11), "Disclaimer:");
  for (const int row : {18, 19, 20}) {
    EXPECT_EQ(TextAt(*closing, row, 1, 6), "      ");
    EXPECT_NE(TextAt(*closing, row, 7, 1), " ") << row;
  }
  EXPECT_EQ(session.screenText(), "") << "the screen is cleared at the end";
  EXPECT_EQ(session.console.model().mode().number, GetParam().mode);
  EXPECT_DOUBLE_EQ(session.backend.now(), firstKeyTime() - 1 + 600);
}

INSTANTIATE_TEST_SUITE_P(Settings, DisclaimerTest,
                         ::testing::Values(Ending{"2\r\n", 2}, Ending{"12\r\n", 12}),
                         [](const auto& info) { return "Mode" + std::to_string(info.param.mode); });

TEST_F(DispatchTest, OtherSettingsNeverEndTheProgram) {
  useSetting("7\r\n");
  typeAtMenu("11\r1\r");
  run();
  ASSERT_FALSE(ended());
  EXPECT_FALSE(showed("Disclaimer:"));
  EXPECT_EQ(Appearances(shown, kGraphicsPrompt), 2);
  EXPECT_TRUE(startedEntry("Wavelength"));
}

TEST_F(DispatchTest, DesignsReturnToTheMenuInTheSettingsMode) {
  useSetting("7\r\n");
  // Blanks end the pages of the designs screen; the menu ignores the others.
  typeAtMenu("18\r        ");
  run();
  EXPECT_EQ(Appearances(shown, kGraphicsPrompt), 2);
  EXPECT_EQ(session.console.model().mode().number, 7);
}

TEST_F(DispatchTest, ReferenceTablesReadTheShippedDataFiles) {
  useSetting("2\r\n");
  ASSERT_TRUE(copyRunFile("LC.LIB"));
  ASSERT_TRUE(copyRunFile("KWIRE.LIB"));
  typeAtMenu("16\r1000\r 15\r10\r ");
  run();
  ASSERT_FALSE(ended()) << session.screenText();
  EXPECT_TRUE(startedEntry("Product values of LC"));
  EXPECT_TRUE(showed("1,000,000.00")) << "the 1000-kilocycle record in hertz";
  EXPECT_TRUE(startedEntry("Wire data library"));
  EXPECT_TRUE(showed(" 101.9 ")) << "AWG 10 is 101.9 mils across";
  EXPECT_EQ(Appearances(shown, kGraphicsPrompt), 3);
}

}  // namespace
}  // namespace arcwinder::testing
