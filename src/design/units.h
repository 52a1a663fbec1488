#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace arcwinder {

// The unit words a design is written in. A value keeps the unit it was given
// in, so that a design read from a file is written back as it was.
enum class Unit {
  kNone,  // a bare number (a count, or rpm and degrees left unwritten)
  kInch,
  kCentimetre,
  kMillimetre,
  kMetre,
  kFoot,
  kAwg,
  kPicofarad,
  kNanofarad,
  kMicrofarad,
  kVolt,
  kKilovolt,
  kMilliampere,
  kAmpere,
  kHertz,
  kKilohertz,
  kWatt,
  kRpm,
  kDegree,
};

// What a unit measures.
enum class Dimension {
  kNumber,
  kLength,
  kWireGauge,
  kCapacitance,
  kVoltage,
  kCurrent,
  kFrequency,
  kPower,
  kRotation,
  kAngle,
};

// A number with the unit it was given in.
struct Quantity {
  double value = 0;
  Unit unit = Unit::kNone;

  friend bool operator==(const Quantity&, const Quantity&) = default;
};

Dimension DimensionOf(Unit unit);

// The word a unit is written as ("in", "kV", "uF"; empty for kNone).
std::string_view UnitWord(Unit unit);

// The words of the units a dimension is written in, in the order of the
// unit table, for a message: "in, cm, mm, m or ft"; empty for a bare number.
std::string UnitWords(Dimension dimension);

// The unit a word names, letters in either case ("KV" is kV; "µF" and "μF"
// are uF), or nothing.
std::optional<Unit> UnitFromWord(std::string_view word);

// The value in SI units: metres, farads, volts, amperes, hertz, watts,
// revolutions per minute, radians; a wire gauge gives its diameter in metres;
// a bare number stays as it is (rpm and degrees when left unwritten are turned
// by the caller, who knows which it is).
double ToSi(const Quantity& quantity);

// An SI value in `unit` (the inverse of ToSi; a wire gauge from its diameter:
// n = 36 − 39 log₉₂(d / 0.127 mm)).
double FromSi(double value, Unit unit);

// Lengths shown in inches and feet or in centimetres and metres, as a design
// is written.
enum class LengthSystem { kImperial, kMetric };

bool IsMetricLength(Unit unit);

}  // namespace arcwinder
