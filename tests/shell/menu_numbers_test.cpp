#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "program_session.h"
#include "reference/menu_labels.h"
#include "shell/dispatch_table.h"
#include "support/text_pattern.h"

namespace arcwinder::testing {
namespace {

// Every label's number picks that label's own entry in each presentation.
TEST(MenuNumbers, EveryLabelsNumberDispatchesItsOwnEntry) {
  for (const MenuPresentation presentation :
       {MenuPresentation::kGraphics, MenuPresentation::kText}) {
    for (const MenuLabel& label : MenuLabels()) {
      const int number = MenuNumber(label.item, presentation);
      const Selection selection =
          number == kHelpNumber ? Selection{"H", 0}
                                : Selection{std::to_string(number), static_cast<int16_t>(number)};
      const MenuEntry* entry = FindEntry(selection, presentation);
      ASSERT_NE(entry, nullptr) << label.label;
      EXPECT_EQ(entry->item, label.item) << label.label;
    }
  }
}

struct Presentation {
  const char* name;
  const char* setting;
};

void PrintTo(const Presentation& presentation, std::ostream* out) {
  *out << presentation.name;
}

class HelpNumbersTest : public ProgramTest, public ::testing::WithParamInterface<Presentation> {};

// The help pages describe every entry of the menu they were asked from but
// End Program and Help, by that menu's numbers; End Program's number is read
// from the menu as shown (11 in the graphics menu, 10 on the text menu's
// designed screen), so a help page that numbered the entries of the other
// menu would list End Program's number and miss another.
TEST_P(HelpNumbersTest, HelpNumbersTheEntriesAsTheMenuShowsThem) {
  ASSERT_TRUE(copyScreenLibrary()) << "the build puts ARCUS.QSL into the run directory";
  useSetting(GetParam().setting);
  typeAtMenu("H\r");
  for (int page = 2; page <= 4; ++page) typeAtMenu("x", page * 5);
  run();
  ASSERT_FALSE(ended()) << session.screenText();

  const TextPattern end_program(R"((\d+)\) End Program)");
  const TextPattern described(R"((^|\n)\d+: {7}(\d+)\) )");
  int end_program_number = 0;
  std::set<int> help_numbers;
  int help_screens = 0;
  for (const ShownScreen& screen : shown) {
    if (screen.text.find("Global Help Menu") != std::string::npos) {
      ++help_screens;
      for (const std::vector<std::string>& found : described.matchesIn(screen.text)) {
        help_numbers.insert(std::stoi(found[2]));
      }
    } else if (const auto found = end_program.matchesIn(screen.text); !found.empty()) {
      if (end_program_number == 0) end_program_number = std::stoi(found[0][1]);
    }
  }
  ASSERT_NE(end_program_number, 0) << "the menu shows End Program";
  EXPECT_GE(help_screens, 4);
  std::set<int> expected;
  for (int number = 1; number <= 20; ++number) {
    if (number != end_program_number) expected.insert(number);
  }
  EXPECT_EQ(help_numbers, expected) << "End Program is " << end_program_number;
}

INSTANTIATE_TEST_SUITE_P(Menus, HelpNumbersTest,
                         ::testing::Values(Presentation{"Graphics", "2\r\n"},
                                           Presentation{"Text", "9\r\n"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace arcwinder::testing
