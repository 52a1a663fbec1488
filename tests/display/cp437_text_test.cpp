#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "display/cp437.h"
#include "support/text_pattern.h"

namespace arcwinder {
namespace {

// Every character other than ASCII that the program's screen texts hold,
// written as the source writes it, and the code page 437 byte it becomes.
const std::map<std::string, std::string_view> kScreenCharacters = {
    {"µ", "µ"_cp437},  // micro sign
    {"≈", "≈"_cp437},  // almost-equal sign
    {"¼", "¼"_cp437},  // one quarter
    {"║", "║"_cp437},  // double vertical bar
    {"²", "²"_cp437},  // superscript two
    {"π", "π"_cp437},  // pi
    {"√", "√"_cp437},  // square root
    // The coil designer's frames, marks and arrows.
    {"│", "│"_cp437},
    {"─", "─"_cp437},
    {"┌", "┌"_cp437},
    {"┐", "┐"_cp437},
    {"└", "└"_cp437},
    {"┘", "┘"_cp437},
    {"├", "├"_cp437},
    {"┤", "┤"_cp437},
    {"┬", "┬"_cp437},
    {"┴", "┴"_cp437},
    {"►", "►"_cp437},
    {"◄", "◄"_cp437},
    {"♦", "♦"_cp437},
    {"↑", "↑"_cp437},
    {"↓", "↓"_cp437},
    {"←", "←"_cp437},
    {"→", "→"_cp437},
    {"±", "±"_cp437},
};

TEST(Cp437Text, EachCharacterOfTheScreenTextsBecomesItsByte) {
  const std::map<std::string, std::string_view> expected = {
      {"µ", "\xE6"}, {"≈", "\xF7"}, {"¼", "\xAC"}, {"║", "\xBA"}, {"²", "\xFD"},
      {"π", "\xE3"}, {"√", "\xFB"}, {"│", "\xB3"}, {"─", "\xC4"}, {"┌", "\xDA"},
      {"┐", "\xBF"}, {"└", "\xC0"}, {"┘", "\xD9"}, {"├", "\xC3"}, {"┤", "\xB4"},
      {"┬", "\xC2"}, {"┴", "\xC1"}, {"►", "\x10"}, {"◄", "\x11"}, {"♦", "\x04"},
      {"↑", "\x18"}, {"↓", "\x19"}, {"←", "\x1B"}, {"→", "\x1A"}, {"±", "\xF1"},
  };
  EXPECT_EQ(kScreenCharacters, expected);
}

TEST(Cp437Text, AsciiStaysAndAWholeTextConvertsInPlace) {
  static_assert("µH"_cp437 == "\xE6H");
  EXPECT_EQ("LC Product - µH / µF"_cp437,
            "LC Product - \xE6H / \xE6"
            "F");
  EXPECT_EQ("1 / (2 π √(L C))"_cp437, "1 / (2 \xE3 \xFB(L C))");
  EXPECT_EQ("plain text, 0-9 ~\r\n"_cp437, "plain text, 0-9 ~\r\n");
  EXPECT_EQ(""_cp437, "");
  // Adjacent literals are joined first, as for any literal.
  EXPECT_EQ(
      "0.01 µ"
      "F"_cp437,
      "0.01 \xE6"
      "F");
}

// The compile-time conversion and the terminal's read the same table: every
// byte but 0 comes back from the character that shows it.
TEST(Cp437Text, EveryByteComesBackFromItsCharacter) {
  for (int code = 1; code < 256; ++code) {
    const auto byte = static_cast<uint8_t>(code);
    EXPECT_EQ(UnicodeToCp437(Cp437ToUnicode(byte)), byte) << code;
  }
}

// The sources hold their screen texts in UTF-8: no string literal writes a
// code page 437 character above ASCII as a \x escape (an ASCII control such
// as the terminal's \x1b is no screen text), and every character of a
// converted text is in the table above (a new one is added there, with its
// byte).
TEST(Cp437Text, TheSourcesWriteTheirTextsInUtf8WithCharactersOfTheTable) {
  const testing::TextPattern literal(R"re("((?:\\.|[^"\\\n])*)"(_cp437)?)re");
  const testing::TextPattern escape(R"(\\x[89A-Fa-f][0-9A-Fa-f])");
  int converted_texts = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(ARCWINDER_SOURCE_DIR) + "/src")) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || name.rfind("cp437.", 0) == 0) continue;
    std::ifstream file(entry.path());
    std::stringstream content;
    content << file.rdbuf();
    std::istringstream lines(content.str());
    int line_number = 0;
    for (std::string line; std::getline(lines, line);) {
      ++line_number;
      const std::string code = line.substr(0, line.find("//"));
      const std::string where = entry.path().string() + ":" + std::to_string(line_number);
      for (const std::vector<std::string>& found : literal.matchesIn(code)) {
        const std::string& text = found[1];
        EXPECT_FALSE(escape.foundIn(text)) << where << ": " << text;
        if (found[2].empty()) continue;
        ++converted_texts;
        for (size_t i = 0; i < text.size();) {
          const auto lead = static_cast<unsigned char>(text[i]);
          const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
          const std::string character = text.substr(i, length);
          if (length > 1) {
            EXPECT_TRUE(kScreenCharacters.count(character)) << where << ": " << character;
          }
          i += length;
        }
      }
    }
  }
  EXPECT_GT(converted_texts, 0) << "the sources were found";
}

}  // namespace
}  // namespace arcwinder
