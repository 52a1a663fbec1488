// The coil designer from the main menu, as a user meets it: entry 18, then 2,
// in the colour presentation (setting 9) and the graphics one (setting 2),
// with the shipped designs and the saved ones on an in-memory shelf.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <sstream>
#include <variant>

#include "design/coil_file.h"
#include "program_session.h"
#include "support/memory_design_shelf.h"

namespace arcwinder::testing {
namespace {

using Press = std::variant<std::string_view, NamedKey>;

// A text with each run of blanks made one blank, to find "label value unit"
// in the results' columns.
std::string Squeezed(const std::string& text) {
  std::string squeezed;
  for (const char c : text) {
    if (c == ' ' && !squeezed.empty() && squeezed.back() == ' ') continue;
    squeezed += c;
  }
  return squeezed;
}

struct DesignerSetting {
  const char* file;  // KSCRSET.CHR
  int mode;          // the designer's mode
  const char* name;
};

std::string ShippedDesign(const std::string& name) {
  std::ifstream file(std::string(ARCWINDER_SOURCE_DIR) + "/data/designs/" + name + ".coil");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

class DesignerSessionTest : public ProgramTest,
                            public ::testing::WithParamInterface<DesignerSetting> {
 protected:
  DesignerSessionTest() {
    useSetting(GetParam().file);
    if (GetParam().mode == 9) copyScreenLibrary();
    start_options.skip_opening = true;
    start_options.design_shelf = &shelf;
    for (const char* name : {"bench-coil", "medium-coil", "large-coil"}) {
      shelf.shipped[name] = ShippedDesign(name);
    }
  }

  // Keys from the main menu on: entry 18, the designer, then `keys`.
  void inDesigner(std::initializer_list<Press> keys) {
    const double at = firstKeyTime();
    session.backend.typeAt(at, "18\r2");
    for (const Press& press : keys) {
      if (const auto* text = std::get_if<std::string_view>(&press)) {
        session.backend.typeAt(at, *text);
      } else {
        session.backend.pressAt(at, std::get<NamedKey>(press));
      }
    }
    run();
    ASSERT_FALSE(ended()) << session.screenText();
  }

  bool rowHas(int row, const std::string& text) const {
    return session.rowText(row).find(text) != std::string::npos;
  }
  // The row of the results box (or of any box) holding `text`, from its
  // start; empty when no row holds it.
  std::string lineWith(const std::string& text) const {
    for (int row = 4; row <= 21; ++row) {
      for (const int column : {2, 42}) {
        const std::string line = session.textAt(row, column, 38);
        if (line.find(text) != std::string::npos) return line;
      }
    }
    return "";
  }
  // The inputs box's line of a field, by its label.
  std::string fieldLine(const std::string& label) const {
    for (int row = 4; row <= 21; ++row) {
      if (session.textAt(row, 4, static_cast<int>(label.size()) + 1) == label + " ") {
        return session.textAt(row, 2, 38);
      }
    }
    return "";
  }
  std::string keyLine() const { return session.textAt(23, 2, 78); }

  MemoryDesignShelf shelf;
};

// The designer runs in the calculators' mode of the colour presentation (the
// 640 x 350 mode in yellow on blue) and in the graphics presentation's own.
TEST_P(DesignerSessionTest, OpensFromTheMenuInTheCalculatorsMode) {
  inDesigner({});
  EXPECT_TRUE(startedEntry("Designs of working Tesla coils"));
  EXPECT_TRUE(rowHas(2, "Coil designer: new design")) << session.screenText();
  EXPECT_EQ(session.console.model().mode().number, GetParam().mode);
  if (GetParam().mode == 9) {
    EXPECT_EQ(session.console.model().background(), 1);
  }
}

// Bang energy = 1/2 C (sqrt 2 V)^2 with the bench coil's 10 x 0.2 uF in
// series (20 nF): 1.62 J at 9000 V, 4.5 J at 15000 V.
TEST_P(DesignerSessionTest, AnAcceptedFieldChangesTheResults) {
  inDesigner({NamedKey::kPageDown, "15000\r"});
  const ShownScreen* before = firstShowing("Bang energy");
  ASSERT_NE(before, nullptr) << session.screenText();
  EXPECT_NE(Squeezed(before->text).find("Bang energy 1.620 J"), std::string::npos) << before->text;
  EXPECT_EQ(Squeezed(lineWith("Bang energy")), " Bang energy 4.500 J ") << session.screenText();
  EXPECT_NE(fieldLine("Voltage").find("15000 V"), std::string::npos);
  EXPECT_TRUE(rowHas(2, "(changed)"));
  EXPECT_NE(fieldLine("Current")[0], ' ') << "Enter went on to the next field";
}

TEST_P(DesignerSessionTest, ARefusedFieldSaysWhyAndKeepsItsValue) {
  inDesigner({"abc\r"});
  EXPECT_NE(keyLine().find("Voltage needs a number, not 'abc'"), std::string::npos) << keyLine();
  EXPECT_NE(fieldLine("Voltage").find("9000 V"), std::string::npos) << fieldLine("Voltage");
  EXPECT_FALSE(rowHas(2, "(changed)"));
  EXPECT_GE(session.backend.bellCount(), 1);
}

TEST_P(DesignerSessionTest, AValueOutOfRangeSaysTheRangeUntilTheNextKey) {
  inDesigner({"50\r", NamedKey::kDown});
  EXPECT_TRUE(showed("Voltage must lie from 100 to 1000000 V"));
  EXPECT_NE(keyLine().find("F3 Save"), std::string::npos) << keyLine();
  EXPECT_NE(fieldLine("Voltage").find("9000 V"), std::string::npos);
}

// F2 shows and takes every length in centimetres; the file keeps inches.
TEST_P(DesignerSessionTest, LengthsSwitchToCentimetresAndTheFileKeepsItsUnits) {
  // Voltage, current, line, tank kind, series, strings, each, rating, gap
  // kind, then the secondary's diameter: nine down.
  std::initializer_list<Press> keys = {
      NamedKey::kF2,   NamedKey::kDown, NamedKey::kDown, NamedKey::kDown, NamedKey::kDown,
      NamedKey::kDown, NamedKey::kDown, NamedKey::kDown, NamedKey::kDown, NamedKey::kDown,
      "10\r",          NamedKey::kF3,   "metric\r"};
  inDesigner(keys);
  EXPECT_TRUE(rowHas(2, "Lengths in centimetres"));
  EXPECT_NE(fieldLine("Diameter").find("10 cm"), std::string::npos) << session.screenText();
  EXPECT_NE(fieldLine("Base height").find("15.24 cm"), std::string::npos) << "6 in";
  ASSERT_TRUE(shelf.saved.contains("metric")) << keyLine();
  const CoilDesign saved = ReadCoilFile(shelf.saved["metric"]).design;
  ASSERT_TRUE(saved.secondary);
  EXPECT_EQ(saved.secondary->diameter.unit, Unit::kInch);
  EXPECT_DOUBLE_EQ(saved.secondary->diameter.value, 3.937007874);  // 10 / 2.54
  EXPECT_EQ(saved.secondary->base, (Quantity{6, Unit::kInch}));
  EXPECT_NE(shelf.saved["metric"].find("diameter = 3.937007874 in"), std::string::npos);
}

// Saved, then changed, then opened again from the list (after saying y to
// losing the change): the saved design comes back as it was saved.
TEST_P(DesignerSessionTest, SavedThenOpened) {
  inDesigner({NamedKey::kF3, "my-coil\r", "15000\r", NamedKey::kF4, "y", NamedKey::kEnd, "\r"});
  EXPECT_TRUE(showed("Saved as my-coil.coil"));
  EXPECT_EQ(shelf.saved["my-coil"], WriteCoilFile(ReadCoilFile(ShippedDesign("bench-coil")).design))
      << "the designer starts with the bench coil";
  EXPECT_TRUE(showed("The changes are not saved. Open another design anyway? y/N"));
  EXPECT_TRUE(rowHas(2, "Coil designer: my-coil (saved)")) << session.screenText();
  EXPECT_FALSE(rowHas(2, "(changed)"));
  EXPECT_NE(keyLine().find("Opened my-coil.coil"), std::string::npos) << keyLine();
  EXPECT_NE(fieldLine("Voltage").find("9000 V"), std::string::npos) << fieldLine("Voltage");
}

TEST_P(DesignerSessionTest, OpensAShippedDesignAndASavedOne) {
  shelf.saved["mine"] =
      "[secondary]\ndiameter = 8 cm\nheight = 30 cm\nturns = 900\n"
      "wire = 0.3 mm\nbase = 20 cm\n";
  // The list: the three shipped designs in name order, then the saved one.
  inDesigner({NamedKey::kF4, NamedKey::kDown, "\r", NamedKey::kF4, NamedKey::kEnd, "\r"});
  const ShownScreen* list = firstShowing("Open a design");
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(TextAt(*list, 4, 42, 38),
            "\x10"
            "bench-coil                    shipped");
  EXPECT_EQ(TextAt(*list, 5, 42, 38), " large-coil                    shipped");
  EXPECT_EQ(TextAt(*list, 6, 42, 38), " medium-coil                   shipped");
  EXPECT_EQ(TextAt(*list, 7, 42, 38), " mine                            saved");
  const ShownScreen* large = firstShowing("Coil designer: large-coil (shipped)");
  ASSERT_NE(large, nullptr);
  EXPECT_NE(large->text.find("Opened large-coil.coil"), std::string::npos);
  EXPECT_NE(Squeezed(large->text).find("Current 240 mA"), std::string::npos) << large->text;
  EXPECT_TRUE(rowHas(2, "Coil designer: mine (saved)")) << session.screenText();
  EXPECT_TRUE(rowHas(2, "Lengths in centimetres")) << "a metric design shows centimetres";
  EXPECT_EQ(Squeezed(fieldLine("Wire")), " Wire 0.03 cm ") << fieldLine("Wire");
}

TEST_P(DesignerSessionTest, ADesignWithFaultsIsNotOpened) {
  shelf.saved["broken"] =
      "[secondary]\ndiameter = 3 in\nheight = ten in\nturns = 100\nwire = 24 AWG\nbase = 0 in\n";
  inDesigner({NamedKey::kF4, NamedKey::kEnd, "\r"});
  EXPECT_NE(keyLine().find("broken.coil:3: height needs a number, not 'ten in'"), std::string::npos)
      << keyLine();
  EXPECT_TRUE(rowHas(2, "Coil designer: new design")) << "the form keeps its design";
}

TEST_P(DesignerSessionTest, ASavedDesignIsKeptWithoutYes) {
  shelf.saved["mine"] = "old";
  inDesigner({"15000\r", NamedKey::kF3, "mine\r", "n"});
  EXPECT_TRUE(showed("There is a saved mine.coil already. Replace it? y/N"));
  EXPECT_NE(keyLine().find("Not saved: mine.coil is kept as it was"), std::string::npos);
  EXPECT_EQ(shelf.saved["mine"], "old");
  EXPECT_EQ(shelf.writes, 0);
  EXPECT_TRUE(rowHas(2, "(changed)"));
}

TEST_P(DesignerSessionTest, ASavedDesignIsReplacedOnYes) {
  shelf.saved["mine"] = "old";
  inDesigner({"15000\r", NamedKey::kF3, "mine\r", "y"});
  EXPECT_NE(shelf.saved["mine"].find("voltage = 15000 V"), std::string::npos);
  EXPECT_FALSE(rowHas(2, "(changed)"));
}

// The name becomes a file name: only a plain one is taken.
TEST_P(DesignerSessionTest, OnlyAPlainNameIsTaken) {
  inDesigner({NamedKey::kF3, "../evil\r", NamedKey::kF3, ".hidden\r", NamedKey::kF3, "a/b\r",
              NamedKey::kF3, "two words\r", NamedKey::kF3, "caf\x82\r", NamedKey::kF3, "\r",
              NamedKey::kF3, "x", NamedKey::kEscape});
  int refusals = 0;
  bool refused = false;
  for (const ShownScreen& screen : shown) {
    const bool now = screen.text.find(
                         "Not saved: a name has only letters, digits, - _ and . "
                         "(not first)") != std::string::npos;
    refusals += now && !refused;
    refused = now;
  }
  EXPECT_EQ(refusals, 5);
  EXPECT_TRUE(showed("Not saved: the design needs a name"));
  EXPECT_NE(keyLine().find("Not saved"), std::string::npos) << "Escape at the name";
  EXPECT_EQ(shelf.writes, 0);
}

TEST_P(DesignerSessionTest, ANameTypedWithItsEndingIsTheSameName) {
  inDesigner({NamedKey::kF3, "coil-2.v3.coil\r"});
  EXPECT_TRUE(shelf.saved.contains("coil-2.v3")) << keyLine();
}

TEST_P(DesignerSessionTest, AFailedSaveSaysSoAndTheFormKeepsTheDesign) {
  shelf.failing_writes = "No space left on device";
  inDesigner({"15000\r", NamedKey::kF3, "full\r"});
  EXPECT_NE(keyLine().find("Could not save full.coil: No space left on device"), std::string::npos)
      << keyLine();
  EXPECT_NE(fieldLine("Voltage").find("15000 V"), std::string::npos);
  EXPECT_TRUE(rowHas(2, "Coil designer: new design (changed)"));
  EXPECT_TRUE(shelf.saved.empty());
}

// Escape leaves for the main menu, drawn afresh in the setting's mode.
TEST_P(DesignerSessionTest, EscapeReturnsToTheMenu) {
  inDesigner({NamedKey::kEscape});
  const std::string menu_text =
      GetParam().mode == 9 ? "10) End Program" : std::string(kGraphicsPrompt);
  const ShownScreen& last = shown.back();
  EXPECT_NE(last.text.find(menu_text), std::string::npos) << last.text;
  EXPECT_FALSE(rowHas(2, "Coil designer"));
}

// After a change, Escape asks; y leaves.
TEST_P(DesignerSessionTest, EscapeAfterAChangeLeavesOnYes) {
  const std::string menu_text =
      GetParam().mode == 9 ? "10) End Program" : std::string(kGraphicsPrompt);
  inDesigner({"15000\r", NamedKey::kEscape, "y"});
  EXPECT_NE(shown.back().text.find(menu_text), std::string::npos) << shown.back().text;
}

INSTANTIATE_TEST_SUITE_P(Settings, DesignerSessionTest,
                         ::testing::Values(DesignerSetting{"9\r\n", 9, "Colour"},
                                           DesignerSetting{"2\r\n", 2, "Graphics"}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace arcwinder::testing
