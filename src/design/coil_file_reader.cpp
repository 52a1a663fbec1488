#include <algorithm>
#include <cmath>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "design/coil_file.h"
#include "design/coil_file_keys.h"
#include "design/decimal_text.h"

namespace arcwinder {
namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

// Text from the file quoted in a fault, every byte outside printable ASCII
// shown as '?', at most 40 characters.
std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (size_t i = 0; i < text.size() && i < 40; ++i) {
    const unsigned char c = text[i];
    quoted += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
  }
  if (text.size() > 40) quoted += "...";
  return quoted + "'";
}

// The state of one section while its lines are read.
struct OpenSection {
  SectionName name = SectionName::kSupply;
  int header_line = 0;
  std::vector<bool> seen;  // each key of the section, given (well or badly)
  std::vector<bool> good;  // each key given and read
  std::vector<int> lines;  // the line each key was given on
  FileValues values;
};

class Reader {
 public:
  CoilFileReading Read(std::string_view text) {
    if (text.starts_with("\uFEFF")) text.remove_prefix(3);  // a byte-order mark, in UTF-8
    int line_number = 0;
    while (!text.empty() || line_number == 0) {
      ++line_number;
      const size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      ReadLine(line, line_number);
      if (text.empty()) break;
    }
    CloseSection();
    return std::move(reading_);
  }

 private:
  void Fault(int line, std::string what) { reading_.faults.push_back({line, std::move(what)}); }

  void ReadLine(std::string_view line, int number) {
    const size_t comment = line.find('#');
    if (comment != std::string_view::npos) line = line.substr(0, comment);
    line = Trim(line);
    if (line.empty()) return;
    if (line.front() == '[') {
      ReadHeader(line, number);
      return;
    }
    const size_t equals = line.find('=');
    if (equals == std::string_view::npos) {
      Fault(number, "expected key = value, found " + Quoted(line));
      return;
    }
    const std::string_view key = Trim(line.substr(0, equals));
    const std::string_view value = Trim(line.substr(equals + 1));
    if (!open_) {
      if (!skipping_) Fault(number, "key " + Quoted(key) + " before any [section]");
      return;
    }
    if (skipping_) return;
    ReadKey(key, value, number);
  }

  void ReadHeader(std::string_view line, int number) {
    CloseSection();
    skipping_ = true;
    if (line.back() != ']') {
      Fault(number, "a section header ends with ']': " + Quoted(line));
      return;
    }
    const std::string_view name = Trim(line.substr(1, line.size() - 2));
    const std::optional<SectionName> section = SectionFromName(name);
    if (!section) {
      Fault(number, "unknown section [" + Quoted(name).substr(1, Quoted(name).size() - 2) +
                        "] (known: supply, tank, gap, secondary, toroid, sphere, primary, room)");
      return;
    }
    const bool top_load = *section == SectionName::kToroid || *section == SectionName::kSphere;
    for (const auto& [done, line_of] : sections_seen_) {
      const bool done_top_load = done == SectionName::kToroid || done == SectionName::kSphere;
      if (done == *section) {
        Fault(number, "[" + std::string(SectionWord(*section)) + "] again (first on line " +
                          std::to_string(line_of) + ")");
        return;
      }
      if (top_load && done_top_load) {
        Fault(number, "a coil has one top load: [" + std::string(SectionWord(*section)) +
                          "] after [" + std::string(SectionWord(done)) + "] on line " +
                          std::to_string(line_of));
        return;
      }
    }
    sections_seen_.push_back({*section, number});
    skipping_ = false;
    open_.emplace();
    open_->name = *section;
    open_->header_line = number;
    const size_t count = KeysOf(*section).size();
    open_->seen.assign(count, false);
    open_->good.assign(count, false);
    open_->lines.assign(count, 0);
  }

  void ReadKey(std::string_view key, std::string_view value, int number) {
    const std::span<const FileKey> keys = KeysOf(open_->name);
    size_t index = 0;
    while (index < keys.size() && keys[index].word != key) ++index;
    const std::string section = "[" + std::string(SectionWord(open_->name)) + "]";
    if (index == keys.size()) {
      Fault(number, "unknown key " + Quoted(key) + " in " + section);
      return;
    }
    const FileKey& entry = keys[index];
    if (open_->seen[index]) {
      Fault(number, std::string(entry.word) + " again in " + section + " (first on line " +
                        std::to_string(open_->lines[index]) + ")");
      return;
    }
    open_->seen[index] = true;
    open_->lines[index] = number;
    if (std::optional<std::string> fault = ReadValue(entry, value)) {
      Fault(number, std::string(entry.word) + " " + *fault);
      return;
    }
    open_->good[index] = true;
  }

  // Reads the value into the open section's values; the fault's text if any.
  std::optional<std::string> ReadValue(const FileKey& key, std::string_view value) {
    FileValues& values = open_->values;
    if (value.empty()) return "has no value";
    if (key.kind == ValueKind::kWord) {
      const std::optional<int> choice = ChoiceOf(key, value);
      if (!choice) return "must be " + ChoiceList(key) + ", not " + Quoted(value);
      values.choices[key.slot] = *choice;
      return std::nullopt;
    }
    const SignedRead read = ReadSignedNumber(value);
    if (!read.number) return "needs a number, not " + Quoted(value);
    const double number = *read.number;
    const std::string_view unit_word = read.rest;
    if (key.kind == ValueKind::kCount || key.kind == ValueKind::kNumber) {
      if (!unit_word.empty()) return "is a bare number, without a unit: " + Quoted(unit_word);
      if (key.kind == ValueKind::kCount) {
        if (number != std::floor(number) || std::abs(number) > 1e9) {
          return "must be a whole number, not " + Quoted(value);
        }
        values.counts[key.slot] = static_cast<int>(number);
      } else {
        values.numbers[key.slot] = number;
      }
      return std::nullopt;
    }
    Unit unit = Unit::kNone;
    if (!unit_word.empty()) {
      const std::optional<Unit> named = UnitFromWord(unit_word);
      if (!named) return "has an unknown unit " + Quoted(unit_word);
      unit = *named;
    }
    const Dimension dimension = DimensionOf(unit);
    const bool fits = dimension == key.dimension ||
                      (key.kind == ValueKind::kWire && dimension == Dimension::kWireGauge) ||
                      (key.kind == ValueKind::kMeasureOrBare && unit == Unit::kNone);
    if (!fits) {
      std::string units = UnitWords(key.dimension);
      if (key.kind == ValueKind::kWire) units += ", or AWG";
      if (unit == Unit::kNone) return "needs a unit: " + units;
      return "needs " + units + ", not " + std::string(UnitWord(unit));
    }
    values.quantities[key.slot] = Quantity{number, unit};
    return std::nullopt;
  }

  void CloseSection() {
    if (!open_) return;
    const std::span<const FileKey> keys = KeysOf(open_->name);
    std::vector<std::string> missing;
    bool complete = true;
    const std::vector<bool> needed = NeededKeys(open_->name, open_->values, open_->seen);
    for (size_t i = 0; i < keys.size(); ++i) {
      if (needed[i] && !open_->seen[i]) missing.push_back(std::string(keys[i].word));
      if (needed[i] && !open_->good[i]) complete = false;
      if (!needed[i] && open_->good[i]) {
        if (const std::optional<std::string> why =
                Unwanted(open_->name, i, open_->values, open_->seen)) {
          Fault(open_->lines[i], std::string(keys[i].word) + " " + *why);
          complete = false;
        }
      }
    }
    if (!missing.empty()) {
      std::string list;
      for (size_t i = 0; i < missing.size(); ++i) {
        list += (i == 0 ? "" : i + 1 == missing.size() ? " and " : ", ") + missing[i];
      }
      Fault(open_->header_line, "[" + std::string(SectionWord(open_->name)) + "] has no " + list);
    }
    if (complete) StoreSection(open_->name, open_->values, open_->good, reading_.design);
    open_.reset();
  }

  CoilFileReading reading_;
  std::optional<OpenSection> open_;
  bool skipping_ = false;  // inside a section that could not be opened
  std::vector<std::pair<SectionName, int>> sections_seen_;
};

}  // namespace

std::string FaultText(const CoilFileFault& fault) {
  return "line " + std::to_string(fault.line) + ": " + fault.what;
}

CoilFileReading ReadCoilFile(std::string_view text) {
  Reader reader;
  CoilFileReading reading = reader.Read(text);
  std::stable_sort(reading.faults.begin(), reading.faults.end(),
                   [](const CoilFileFault& a, const CoilFileFault& b) { return a.line < b.line; });
  return reading;
}

}  // namespace arcwinder
