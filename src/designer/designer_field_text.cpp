#include "designer/designer_field_text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "design/decimal_text.h"
#include "design/design_text.h"
#include "display/cp437.h"

namespace arcwinder {
namespace {

using F = FieldId;
using D = Dimension;

constexpr double kPi = std::numbers::pi;

// The wire gauges a typed AWG may name: 0000 (written -3) to 56.
constexpr double kThickestGauge = -3;
constexpr double kThinnestGauge = 56;

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
  return text;
}

// A value converted between units, rounded to 10 significant digits so that a
// design file shows 23.62204724 in rather than every digit of a double.
double Converted(double value, Unit from, Unit to) {
  const double exact = value * ToSi({1, from}) / ToSi({1, to});
  const std::optional<DecimalRead> rounded =
      ReadDecimal(SignificantDigitsText(std::abs(exact), 10));
  if (!rounded) return exact;
  return exact < 0 ? -rounded->value : rounded->value;
}

bool BareAllowed(const FormField& field) {
  return field.kind == FieldKind::kMeasure &&
         (field.dimension == Dimension::kRotation || field.dimension == Dimension::kAngle);
}

// The unit a value of the field is shown and typed in.
Unit ShownUnit(const FormField& field, const std::optional<Quantity>& value, LengthSystem lengths) {
  switch (field.kind) {
    case FieldKind::kLength:
      return ShownLengthUnit(lengths);
    case FieldKind::kWire:
      return !value || value->unit == Unit::kAwg ? Unit::kAwg : ShownLengthUnit(lengths);
    case FieldKind::kMeasure:
      return value && value->unit != Unit::kNone ? value->unit : field.default_unit;
    default:
      return Unit::kNone;
  }
}

// A unit's word as the form shows it: micro as the code page 437 µ.
std::string ShownUnitWord(Unit unit) {
  if (unit == Unit::kMicrofarad) return std::string("µF"_cp437);
  return std::string(UnitWord(unit));
}

// The SI value of a quantity of the field (a bare angle is in degrees).
double SiValue(const FormField& field, const Quantity& quantity) {
  if (field.dimension == Dimension::kAngle && quantity.unit == Unit::kNone) {
    return quantity.value * kPi / 180;
  }
  return ToSi(quantity);
}

std::string UnitsOf(const FormField& field) {
  // A wire is a gauge or a diameter, which is not typed in metres or feet.
  if (field.kind == FieldKind::kWire) return "AWG, in, cm or mm";
  const std::string words = UnitWords(field.dimension);
  return words.empty() ? "no unit" : words;
}

std::string Quoted(std::string_view text) {
  std::string quoted = "'";
  for (size_t i = 0; i < text.size() && i < 16; ++i) {
    const unsigned char c = text[i];
    quoted += (c >= 0x20 && c < 0x7F) ? static_cast<char>(c) : '?';
  }
  return quoted + "'";
}

// "must lie from 0.2 to 200 in": the field's range in the unit it is typed in.
std::string RangeRefusal(const FormField& field, Unit shown, double highest_si) {
  std::string lowest_text;
  std::string highest_text;
  std::string unit_text;
  if (shown == Unit::kNone || shown == Unit::kAwg) {
    lowest_text =
        PlainSignificantText(field.kind == FieldKind::kWire ? kThickestGauge : field.lowest, 3);
    highest_text =
        PlainSignificantText(field.kind == FieldKind::kWire ? kThinnestGauge : highest_si, 3);
    if (shown == Unit::kAwg) unit_text = " AWG";
  } else {
    const double unit_si = SiValue(field, {1, shown});
    lowest_text = PlainSignificantText(field.lowest / unit_si, 3);
    highest_text = PlainSignificantText(highest_si / unit_si, 3);
    unit_text = " " + ShownUnitWord(shown);
  }
  return std::string(field.label) + " must lie from " + lowest_text + " to " + highest_text +
         unit_text;
}

}  // namespace

std::string PlainSignificantText(double value, int digits) {
  std::string text = SignificantText(value, digits);
  if (text.find('.') != std::string::npos && text.find_first_of("eE") == std::string::npos) {
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
  }
  return text == "-0" ? "0" : text;
}

Unit ShownLengthUnit(LengthSystem system) {
  return system == LengthSystem::kMetric ? Unit::kCentimetre : Unit::kInch;
}

std::string FieldValueText(const FormField& field, const std::optional<Quantity>& value,
                           LengthSystem lengths) {
  if (!value) {
    if (field.id == F::kPrimaryTap) return "found";
    return field.optional ? "none" : "--";
  }
  switch (field.kind) {
    case FieldKind::kChoice:
      return std::string(field.choices[static_cast<size_t>(value->value)]);
    case FieldKind::kWhole:
      return std::to_string(static_cast<long long>(value->value));
    case FieldKind::kNumber:
      return PlainSignificantText(value->value, 6);
    case FieldKind::kLength:
    case FieldKind::kWire: {
      const Unit shown = ShownUnit(field, value, lengths);
      if (shown == Unit::kAwg || value->unit == Unit::kNone) {
        return PlainSignificantText(value->value, 5);
      }
      return PlainSignificantText(value->value * ToSi({1, value->unit}) / ToSi({1, shown}), 5);
    }
    case FieldKind::kMeasure:
      return PlainSignificantText(value->value, 5);
  }
  return "";
}

std::string FieldUnitText(const FormField& field, const std::optional<Quantity>& value,
                          LengthSystem lengths) {
  if (field.kind == FieldKind::kChoice || field.kind == FieldKind::kWhole ||
      field.kind == FieldKind::kNumber) {
    const bool turns = field.id == F::kPrimaryTap || field.id == F::kPrimaryTurns ||
                       field.id == F::kSecondaryTurns;
    return turns ? "turns" : "";
  }
  return ShownUnitWord(ShownUnit(field, value, lengths));
}

FieldEntry ReadFieldText(const FormField& field, std::string_view typed, const DesignForm& form,
                         LengthSystem lengths) {
  const std::string label(field.label);
  const std::string_view text = Trimmed(typed);
  const SignedRead read = ReadSignedNumber(text);
  if (!read.number) return {std::nullopt, label + " needs a number, not " + Quoted(text)};
  const double number = *read.number;
  double highest = field.highest;
  if (field.id == F::kPrimaryTap && form[F::kPrimaryTurns]) {
    highest = form[F::kPrimaryTurns]->value;
  }

  if (field.kind == FieldKind::kWhole || field.kind == FieldKind::kNumber) {
    if (!read.rest.empty()) {
      return {std::nullopt, label + " is a plain number, without " + Quoted(read.rest)};
    }
    if (field.kind == FieldKind::kWhole && number != std::floor(number)) {
      return {std::nullopt, label + " must be a whole number"};
    }
    if (!(number >= field.lowest && number <= highest)) {
      return {std::nullopt, RangeRefusal(field, Unit::kNone, highest)};
    }
    return {Quantity{number, Unit::kNone}, ""};
  }

  const std::optional<Quantity>& current = form[field.id];
  const Unit shown = ShownUnit(field, current, lengths);
  Quantity quantity;
  if (!read.rest.empty()) {
    const std::optional<Unit> unit = UnitFromWord(read.rest);
    const Dimension dimension = unit ? DimensionOf(*unit) : Dimension::kNumber;
    const bool fits = unit && (dimension == field.dimension ||
                               (field.kind == FieldKind::kWire && dimension == D::kWireGauge));
    if (!fits) {
      return {std::nullopt, label + " takes " + UnitsOf(field) + ", not " + Quoted(read.rest)};
    }
    quantity = Quantity{number, *unit};
  } else if (shown == Unit::kAwg) {
    quantity = Quantity{number, Unit::kAwg};
  } else if (current && BareAllowed(field) && current->unit == Unit::kNone) {
    quantity = Quantity{number, Unit::kNone};
  } else if (current && current->unit != shown &&
             DimensionOf(current->unit) == DimensionOf(shown)) {
    quantity = Quantity{Converted(number, shown, current->unit), current->unit};
  } else {
    quantity = Quantity{number, shown};
  }

  if (quantity.unit == Unit::kAwg) {
    if (!(quantity.value >= kThickestGauge && quantity.value <= kThinnestGauge)) {
      return {std::nullopt, RangeRefusal(field, Unit::kAwg, highest)};
    }
    return {quantity, ""};
  }
  const double si = SiValue(field, quantity);
  // A little room at the ends for a value converted between units.
  const double slack = 1e-9 * std::max(std::abs(field.lowest), std::abs(highest));
  if (!(si >= field.lowest - slack && si <= highest + slack)) {
    const Unit range_unit = read.rest.empty() ? shown : quantity.unit;
    return {std::nullopt, RangeRefusal(field, range_unit, highest)};
  }
  return {quantity, ""};
}

}  // namespace arcwinder
