#include "design/units.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "coil/wire_gauge.h"

namespace arcwinder {
namespace {

struct UnitEntry {
  Unit unit;
  std::string_view word;
  Dimension dimension;
  double to_si;  // factor to SI (a wire gauge's is unused)
};

constexpr std::array kUnits = {
    UnitEntry{Unit::kNone, "", Dimension::kNumber, 1},
    UnitEntry{Unit::kInch, "in", Dimension::kLength, 0.0254},
    UnitEntry{Unit::kCentimetre, "cm", Dimension::kLength, 0.01},
    UnitEntry{Unit::kMillimetre, "mm", Dimension::kLength, 0.001},
    UnitEntry{Unit::kMetre, "m", Dimension::kLength, 1},
    UnitEntry{Unit::kFoot, "ft", Dimension::kLength, 0.3048},
    UnitEntry{Unit::kAwg, "AWG", Dimension::kWireGauge, 1},
    UnitEntry{Unit::kPicofarad, "pF", Dimension::kCapacitance, 1e-12},
    UnitEntry{Unit::kNanofarad, "nF", Dimension::kCapacitance, 1e-9},
    UnitEntry{Unit::kMicrofarad, "uF", Dimension::kCapacitance, 1e-6},
    UnitEntry{Unit::kVolt, "V", Dimension::kVoltage, 1},
    UnitEntry{Unit::kKilovolt, "kV", Dimension::kVoltage, 1e3},
    UnitEntry{Unit::kMilliampere, "mA", Dimension::kCurrent, 1e-3},
    UnitEntry{Unit::kAmpere, "A", Dimension::kCurrent, 1},
    UnitEntry{Unit::kHertz, "Hz", Dimension::kFrequency, 1},
    UnitEntry{Unit::kKilohertz, "kHz", Dimension::kFrequency, 1e3},
    UnitEntry{Unit::kWatt, "W", Dimension::kPower, 1},
    UnitEntry{Unit::kRpm, "rpm", Dimension::kRotation, 1},
    UnitEntry{Unit::kDegree, "degrees", Dimension::kAngle, std::numbers::pi / 180},
};

const UnitEntry& EntryOf(Unit unit) {
  for (const UnitEntry& entry : kUnits) {
    if (entry.unit == unit) return entry;
  }
  return kUnits[0];
}

char Lower(char c) {
  return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

}  // namespace

Dimension DimensionOf(Unit unit) {
  return EntryOf(unit).dimension;
}

std::string_view UnitWord(Unit unit) {
  return EntryOf(unit).word;
}

std::string UnitWords(Dimension dimension) {
  std::vector<std::string_view> words;
  for (const UnitEntry& entry : kUnits) {
    if (entry.dimension == dimension && !entry.word.empty()) words.push_back(entry.word);
  }
  std::string text;
  for (size_t at = 0; at < words.size(); ++at) {
    if (at > 0) text += at + 1 == words.size() ? " or " : ", ";
    text += words[at];
  }
  return text;
}

std::optional<Unit> UnitFromWord(std::string_view word) {
  if (word.empty()) return std::nullopt;
  // The micro sign (U+00B5) and the Greek mu (U+03BC) for the u of uF.
  for (const std::string_view mu : {std::string_view("µ"), std::string_view("μ")}) {
    if (word.starts_with(mu) && SameLetters(word.substr(mu.size()), "F")) return Unit::kMicrofarad;
  }
  for (const UnitEntry& entry : kUnits) {
    if (!entry.word.empty() && SameLetters(word, entry.word)) return entry.unit;
  }
  return std::nullopt;
}

double ToSi(const Quantity& quantity) {
  if (quantity.unit == Unit::kAwg) return AwgDiameter(quantity.value);
  return quantity.value * EntryOf(quantity.unit).to_si;
}

double FromSi(double value, Unit unit) {
  if (unit == Unit::kAwg) return 36 - 39 * std::log(value / 0.127e-3) / std::log(92.0);
  return value / EntryOf(unit).to_si;
}

bool IsMetricLength(Unit unit) {
  return unit == Unit::kCentimetre || unit == Unit::kMillimetre || unit == Unit::kMetre;
}

}  // namespace arcwinder
