#pragma once

#include <memory>
#include <string>
#include <vector>

namespace arcwinder::testing {

// A regular expression (std::regex's ECMAScript grammar) over a test's text.
// std::regex costs every file that compiles it seconds of compile time, so it
// is compiled here once, in the test support library, for every test binary.
class TextPattern {
 public:
  explicit TextPattern(const std::string& pattern);
  ~TextPattern();
  TextPattern(const TextPattern&) = delete;
  TextPattern& operator=(const TextPattern&) = delete;

  // Whether some part of `text` matches.
  bool foundIn(const std::string& text) const;
  // Every match in `text`, from the left, each as the whole match followed by
  // its groups (a group that took no part in the match is empty).
  std::vector<std::vector<std::string>> matchesIn(const std::string& text) const;

 private:
  struct Compiled;
  std::unique_ptr<const Compiled> compiled_;
};

}  // namespace arcwinder::testing
