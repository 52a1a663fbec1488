#include "support/text_pattern.h"

#include <regex>

namespace arcwinder::testing {

struct TextPattern::Compiled {
  std::regex regex;
};

TextPattern::TextPattern(const std::string& pattern)
    : compiled_(std::make_unique<const Compiled>(Compiled{std::regex(pattern)})) {}

TextPattern::~TextPattern() = default;

bool TextPattern::foundIn(const std::string& text) const {
  return std::regex_search(text, compiled_->regex);
}

std::vector<std::vector<std::string>> TextPattern::matchesIn(const std::string& text) const {
  std::vector<std::vector<std::string>> matches;
  for (auto match = std::sregex_iterator(text.begin(), text.end(), compiled_->regex);
       match != std::sregex_iterator(); ++match) {
    std::vector<std::string> groups;
    for (const auto& group : *match) groups.push_back(group.str());
    matches.push_back(std::move(groups));
  }
  return matches;
}

}  // namespace arcwinder::testing
