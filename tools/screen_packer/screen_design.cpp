#include "screen_design.h"

#include <cctype>
#include <map>
#include <optional>
#include <sstream>

#include "display/cp437.h"

namespace arcwinder::packer {
namespace {

// Decodes UTF-8 into Unicode characters; nothing when the text is not UTF-8.
std::optional<std::u32string> DecodeUtf8(const std::string& text) {
  std::u32string out;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    int extra = 0;
    char32_t ch = 0;
    if (lead < 0x80) {
      ch = lead;
    } else if ((lead & 0xE0) == 0xC0) {
      extra = 1;
      ch = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
      extra = 2;
      ch = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
      extra = 3;
      ch = lead & 0x07;
    } else {
      return std::nullopt;
    }
    if (i + extra >= text.size() && extra > 0) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) return std::nullopt;
      ch = (ch << 6) | (next & 0x3F);
    }
    out += ch;
    i += 1 + extra;
  }
  return out;
}

std::string Trim(const std::string& text) {
  const size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A header or legend line without its comment.
std::string WithoutComment(const std::string& line) {
  return Trim(line.substr(0, line.find('#')));
}

std::vector<std::string> Words(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::string> words;
  for (std::string word; in >> word;) words.push_back(word);
  return words;
}

class DesignReader {
 public:
  DesignReader(const std::string& text, std::string file_name) : file_name_(std::move(file_name)) {
    design_.source = file_name_;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      lines_.push_back(line);
    }
  }

  ScreenDesign read() {
    std::vector<std::u32string> picture;
    std::vector<std::string> attributes;
    int picture_line = 0;
    int attributes_line = 0;
    for (line_ = 1; line_ <= static_cast<int>(lines_.size()); ++line_) {
      const std::vector<std::string> words = Words(WithoutComment(current()));
      if (words.empty()) continue;
      const std::string& keyword = words[0];
      if (keyword == "name") {
        readName(words);
      } else if (keyword == "effect") {
        design_.effect = number(words, 1, 0, 255, "effect code");
        expectWords(words, 2);
        seen_effect_ = true;
      } else if (keyword == "rows") {
        expectWords(words, 2);
        design_.rows = number(words, 1, 25, 50, "wanted rows");
        if (design_.rows != 25 && design_.rows != 43 && design_.rows != 50) {
          fail("wanted rows must be 25, 43 or 50, not " + words[1]);
        }
        seen_rows_ = true;
      } else if (keyword == "window") {
        readWindow(words);
      } else if (keyword == "colours") {
        expectWords(words, 1);
        readColours();
      } else if (keyword == "picture") {
        expectWords(words, 1);
        picture_line = line_;
        picture = readPicture();
      } else if (keyword == "attributes") {
        expectWords(words, 1);
        attributes_line = line_;
        attributes = readAttributes();
      } else {
        fail("unknown keyword \"" + keyword + "\"");
      }
    }
    line_ = static_cast<int>(lines_.size());
    if (design_.name.empty()) fail("the design has no \"name\" line");
    if (!seen_effect_) fail("the design has no \"effect\" line");
    if (!seen_rows_) fail("the design has no \"rows\" line");
    if (window_line_ == 0) fail("the design has no \"window\" line");
    if (design_.bottom > design_.rows) {
      line_ = window_line_;
      fail("the window's bottom row " + std::to_string(design_.bottom) +
           " is below the wanted rows " + std::to_string(design_.rows));
    }
    if (picture_line == 0) fail("the design has no \"picture\" block");
    if (attributes_line == 0) fail("the design has no \"attributes\" block");
    combine(picture, picture_line, attributes, attributes_line);
    return design_;
  }

 private:
  const std::string& current() const { return lines_[line_ - 1]; }

  [[noreturn]] void fail(const std::string& what) const {
    throw DesignError(file_name_ + ":" + std::to_string(line_) + ": " + what);
  }

  void expectWords(const std::vector<std::string>& words, size_t count) const {
    if (words.size() != count) {
      fail("\"" + words[0] + "\" takes " + std::to_string(count - 1) + " value(s), found " +
           std::to_string(words.size() - 1));
    }
  }

  int number(const std::vector<std::string>& words, size_t at, int lowest, int highest,
             const std::string& what) const {
    if (at >= words.size()) fail(what + " missing");
    const std::string& word = words[at];
    if (word.empty() || word.size() > 4 ||
        word.find_first_not_of("0123456789") != std::string::npos) {
      fail(what + " must be a whole number, not \"" + word + "\"");
    }
    const int value = std::stoi(word);
    if (value < lowest || value > highest) {
      fail(what + " must be " + std::to_string(lowest) + " to " + std::to_string(highest) +
           ", not " + word);
    }
    return value;
  }

  void readName(const std::vector<std::string>& words) {
    expectWords(words, 2);
    const std::string& name = words[1];
    if (name.size() > 8) fail("screen name \"" + name + "\" is longer than 8 characters");
    std::string upper;
    for (const char ch : name) {
      const auto byte = static_cast<unsigned char>(ch);
      if (byte < 33 || byte > 126) fail("screen name \"" + name + "\" must be plain ASCII");
      upper += static_cast<char>(std::toupper(byte));
    }
    design_.name = upper;
    design_.name_line = line_;
  }

  void readWindow(const std::vector<std::string>& words) {
    expectWords(words, 5);
    design_.top = number(words, 1, 1, 50, "top row");
    design_.left = number(words, 2, 1, 80, "left column");
    design_.bottom = number(words, 3, 1, 50, "bottom row");
    design_.right = number(words, 4, 1, 80, "right column");
    if (design_.top > design_.bottom) fail("the window's top row is below its bottom row");
    if (design_.left > design_.right) fail("the window's left column is right of its right column");
    window_line_ = line_;
  }

  // Legend lines "X = fg on bg [blink]" up to "end".
  void readColours() {
    for (++line_; line_ <= static_cast<int>(lines_.size()); ++line_) {
      const std::vector<std::string> words = Words(WithoutComment(current()));
      if (words.empty()) continue;
      if (words[0] == "end") return;
      if (words[0].size() != 1 || words[0] == "|") {
        fail("a colour's key must be one character, not \"" + words[0] + "\"");
      }
      if (words.size() < 5 || words.size() > 6 || words[1] != "=" || words[3] != "on" ||
          (words.size() == 6 && words[5] != "blink")) {
        fail("a colour is written \"X = foreground on background\" (optionally \"blink\")");
      }
      const int foreground = number(words, 2, 0, 15, "foreground colour");
      const int background = number(words, 4, 0, 7, "background colour");
      const int blink = words.size() == 6 ? 0x80 : 0;
      if (legend_.count(words[0][0])) fail("colour key '" + words[0] + "' is defined twice");
      legend_[words[0][0]] = static_cast<uint8_t>(blink | (background << 4) | foreground);
    }
    fail("the \"colours\" block has no \"end\"");
  }

  // Rows "|...|" up to "end"; returns the characters between the bars.
  std::vector<std::u32string> readRows(const char* block) {
    std::vector<std::u32string> rows;
    row_lines_.clear();
    for (++line_; line_ <= static_cast<int>(lines_.size()); ++line_) {
      const std::string trimmed = Trim(current());
      if (trimmed == "end") return rows;
      const std::optional<std::u32string> text = DecodeUtf8(trimmed);
      if (!text) fail("the line is not UTF-8 text");
      if (text->size() < 2 || text->front() != U'|' || text->back() != U'|') {
        fail(std::string("a row of the ") + block + " must start and end with '|'");
      }
      rows.push_back(text->substr(1, text->size() - 2));
      row_lines_.push_back(line_);
    }
    fail(std::string("the \"") + block + "\" block has no \"end\"");
  }

  std::vector<std::u32string> readPicture() {
    std::vector<std::u32string> rows = readRows("picture");
    picture_lines_ = row_lines_;
    return rows;
  }

  std::vector<std::string> readAttributes() {
    std::vector<std::string> rows;
    for (const std::u32string& row : readRows("attributes")) {
      std::string keys;
      for (const char32_t ch : row) keys += ch < 128 ? static_cast<char>(ch) : '\x7F';
      rows.push_back(keys);
    }
    attribute_lines_ = row_lines_;
    return rows;
  }

  void checkBlockShape(size_t row_count, int block_line, const char* block) {
    const int window_rows = design_.bottom - design_.top + 1;
    if (static_cast<int>(row_count) != window_rows) {
      line_ = block_line;
      fail(std::string("the ") + block + " has " + std::to_string(row_count) +
           " rows; the window has " + std::to_string(window_rows));
    }
  }

  void combine(const std::vector<std::u32string>& picture, int picture_line,
               const std::vector<std::string>& attributes, int attributes_line) {
    checkBlockShape(picture.size(), picture_line, "picture");
    checkBlockShape(attributes.size(), attributes_line, "attributes");
    const size_t width = static_cast<size_t>(design_.right - design_.left + 1);
    for (size_t r = 0; r < picture.size(); ++r) {
      line_ = picture_lines_[r];
      if (picture[r].size() != width) {
        fail("picture row is " + std::to_string(picture[r].size()) +
             " characters wide; the window has " + std::to_string(width) + " columns");
      }
      line_ = attribute_lines_[r];
      if (attributes[r].size() != width) {
        fail("attribute row is " + std::to_string(attributes[r].size()) +
             " characters wide; the window has " + std::to_string(width) + " columns");
      }
      for (size_t c = 0; c < width; ++c) {
        line_ = attribute_lines_[r];
        const auto colour = legend_.find(attributes[r][c]);
        if (colour == legend_.end()) {
          fail("column " + std::to_string(c + 1) + " uses a colour key that the \"colours\" " +
               "block does not define");
        }
        line_ = picture_lines_[r];
        const std::optional<uint8_t> ch = UnicodeToCp437(picture[r][c]);
        if (!ch) {
          fail("column " + std::to_string(c + 1) + " holds a character that code page 437 lacks");
        }
        design_.cells.push_back(DesignCell{*ch, colour->second});
      }
    }
  }

  std::string file_name_;
  std::vector<std::string> lines_;
  int line_ = 0;
  ScreenDesign design_;
  bool seen_effect_ = false;
  bool seen_rows_ = false;
  int window_line_ = 0;
  std::map<char, uint8_t> legend_;
  std::vector<int> row_lines_;
  std::vector<int> picture_lines_;
  std::vector<int> attribute_lines_;
};

}  // namespace

ScreenDesign ParseScreenDesign(const std::string& text, const std::string& file_name) {
  return DesignReader(text, file_name).read();
}

}  // namespace arcwinder::packer
