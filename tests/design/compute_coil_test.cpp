#include "design/compute_coil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "design/coil_report.h"
#include "support/typical_design.h"

namespace arcwinder {
namespace {

using testing::TypicalDesign;

bool HasWarning(const CoilResults& results, const std::string& part) {
  for (const std::string& warning : results.warnings) {
    if (warning.find(part) != std::string::npos) return true;
  }
  return false;
}

TEST(ComputeCoil, TheTypicalCoilHasEveryResult) {
  const CoilResults results = ComputeCoil(TypicalDesign());
  for (const auto& value : {results.secondary_inductance,
                            results.wire_length,
                            results.wire_mass,
                            results.self_capacitance,
                            results.bare_capacitance,
                            results.bare_frequency,
                            results.top_load_free_capacitance,
                            results.top_load_capacitance,
                            results.loaded_capacitance,
                            results.loaded_frequency,
                            results.loaded_frequency_low,
                            results.loaded_frequency_high,
                            results.tap,
                            results.primary_inductance,
                            results.primary_frequency,
                            results.primary_lowest_frequency,
                            results.primary_highest_frequency,
                            results.mutual_inductance,
                            results.coupling,
                            results.half_cycles,
                            results.transfer_time,
                            results.tank_capacitance,
                            results.resonant_capacitance,
                            results.static_capacitance,
                            results.synchronous_capacitance,
                            results.tank_ratio,
                            results.bang_energy,
                            results.break_rate,
                            results.power,
                            results.spark_length}) {
    EXPECT_TRUE(value.has_value());
  }
  EXPECT_FALSE(results.mmc_rating.has_value());
  EXPECT_EQ(results.lengths, LengthSystem::kImperial);
  // The loaded frequency lies below the bare one, inside its band.
  EXPECT_LT(*results.loaded_frequency, *results.bare_frequency);
  EXPECT_LT(*results.loaded_frequency_low, *results.loaded_frequency);
  EXPECT_GT(*results.loaded_frequency_high, *results.loaded_frequency);
  // The top load adds less in place than it has in free space.
  EXPECT_LT(*results.top_load_capacitance, *results.top_load_free_capacitance);
  EXPECT_GT(*results.top_load_capacitance, 0.7 * *results.top_load_free_capacitance);
  // 900 turns of 2π × 56.895 mm: 321.7 m, 0.591 kg of 24 AWG copper.
  EXPECT_NEAR(*results.wire_length, 321.74, 0.05);
  EXPECT_NEAR(*results.wire_mass, 0.5905, 0.001);
  // A spark-gap coil's usual coupling, and its transfer: 1/k half-cycles,
  // 1/(2 f k).
  EXPECT_GT(*results.coupling, 0.08);
  EXPECT_LT(*results.coupling, 0.2);
  EXPECT_DOUBLE_EQ(*results.half_cycles, 1 / *results.coupling);
  EXPECT_DOUBLE_EQ(*results.transfer_time, 1 / (2 * *results.loaded_frequency * *results.coupling));
  EXPECT_DOUBLE_EQ(*results.coupling,
                   *results.mutual_inductance /
                       std::sqrt(*results.primary_inductance * *results.secondary_inductance));
}

TEST(ComputeCoil, SupplyTankAndGapByHand) {
  CoilDesign design = TypicalDesign();
  design.gap = GapSection{GapKind::kSynchronous, {}, 0};
  CoilResults results = ComputeCoil(design);
  EXPECT_NEAR(*results.resonant_capacitance, 10.610e-9, 0.001e-9);
  EXPECT_NEAR(*results.tank_ratio, 20 / 10.610, 0.001);
  EXPECT_NEAR(*results.bang_energy, 4.5, 1e-9);  // ½ · 20 nF · (√2 · 15 kV)²
  EXPECT_EQ(*results.break_rate, 120);
  EXPECT_NEAR(*results.power, 540, 1e-6);
  EXPECT_NEAR(*results.spark_length, 1.7 * std::sqrt(540.0) * 0.0254, 1e-9);

  design.gap = GapSection{GapKind::kAsynchronous, {3600, Unit::kRpm}, 4};
  design.tank =
      TankSection{TankKind::kMmc, {}, 8, 2, {150, Unit::kNanofarad}, {2, Unit::kKilovolt}};
  results = ComputeCoil(design);
  EXPECT_EQ(*results.break_rate, 240);
  EXPECT_NEAR(*results.tank_capacitance, 37.5e-9, 1e-15);
  EXPECT_EQ(*results.mmc_rating, 16000);
  EXPECT_NEAR(*results.mmc_needed_rating, 2 * std::sqrt(2.0) * 15000, 1e-6);
  EXPECT_TRUE(HasWarning(results, "below twice the transformer's peak"));
}

// A section's results are there when its inputs are, and only then.
TEST(ComputeCoil, AbsentSectionsLeaveTheirResultsOut) {
  const CoilDesign full = TypicalDesign();
  CoilDesign supply_only;
  supply_only.supply = full.supply;
  CoilResults results = ComputeCoil(supply_only);
  EXPECT_TRUE(results.resonant_capacitance && results.synchronous_capacitance);
  EXPECT_FALSE(results.tank_ratio || results.bang_energy || results.power ||
               results.secondary_inductance || results.tap);
  EXPECT_TRUE(results.sensitivities.empty());

  CoilDesign secondary_only;
  secondary_only.secondary = full.secondary;
  results = ComputeCoil(secondary_only);
  EXPECT_TRUE(results.secondary_inductance && results.bare_frequency && results.loaded_frequency);
  EXPECT_DOUBLE_EQ(*results.loaded_frequency, *results.bare_frequency);
  EXPECT_FALSE(results.top_load_capacitance || results.top_load_free_capacitance ||
               results.coupling || results.resonant_capacitance);
  EXPECT_FALSE(results.sensitivities.empty());

  CoilDesign top_load_only;
  top_load_only.top_load = full.top_load;
  results = ComputeCoil(top_load_only);
  EXPECT_TRUE(results.top_load_free_capacitance);
  EXPECT_FALSE(results.top_load_capacitance || results.loaded_frequency);

  CoilDesign no_secondary = full;
  no_secondary.secondary.reset();
  results = ComputeCoil(no_secondary);
  EXPECT_TRUE(results.primary_lowest_frequency && results.primary_highest_frequency);
  EXPECT_FALSE(results.tap || results.coupling || results.loaded_frequency);

  CoilDesign no_tank = full;
  no_tank.tank.reset();
  results = ComputeCoil(no_tank);
  EXPECT_FALSE(results.tap || results.primary_lowest_frequency || results.bang_energy);

  EXPECT_TRUE(ComputeCoil(CoilDesign{}).warnings.empty());
}

TEST(ComputeCoil, FindsTheTapThatTunesThePrimary) {
  const CoilResults results = ComputeCoil(TypicalDesign());
  ASSERT_TRUE(results.tap);
  EXPECT_TRUE(results.tap_found);
  EXPECT_NEAR(*results.tap * 10, std::round(*results.tap * 10), 1e-9);
  // To a tenth of a turn, within a percent of the secondary.
  EXPECT_NEAR(*results.primary_frequency, *results.loaded_frequency,
              0.01 * *results.loaded_frequency);
  EXPECT_GT(*results.primary_lowest_frequency, 0);
  EXPECT_LT(*results.primary_lowest_frequency, *results.primary_frequency);
  EXPECT_GT(*results.primary_highest_frequency, *results.primary_frequency);

  CoilDesign given = TypicalDesign();
  given.primary->tap = 5.5;
  const CoilResults tapped = ComputeCoil(given);
  EXPECT_EQ(*tapped.tap, 5.5);
  EXPECT_FALSE(tapped.tap_found);
  EXPECT_LT(*tapped.primary_inductance, *results.primary_inductance);
  EXPECT_GT(*tapped.primary_frequency, *results.primary_frequency);
}

// Each warning from the design that calls for it.
TEST(ComputeCoil, WarnsWhereTheDesignCallsForIt) {
  const struct {
    const char* name;
    std::function<void(CoilDesign&)> change;
    const char* warning;
  } cases[] = {
      {"too few primary turns", [](CoilDesign& d) { d.primary->turns = 4; },
       "cannot reach the secondary's frequency: with all its turns it needs"},
      {"a tank far too large",
       [](CoilDesign& d) {
         d.tank->capacitance = {2, Unit::kMicrofarad};
       },
       "even one turn is too many"},
      {"a tap at the end", [](CoilDesign& d) { d.primary->tap = 14.5; }, "within one turn"},
      {"a resonant tank",
       [](CoilDesign& d) {
         d.tank->capacitance = {11, Unit::kNanofarad};
       },
       "resonates with the transformer"},
      {"a primary wound around the winding",
       [](CoilDesign& d) {
         d.primary->shape = PrimaryShape::kHelical;
         d.primary->inner = {5.2, Unit::kInch};
         d.primary->height = {4, Unit::kInch};
         d.primary->tap = 12;
       },
       "is above 0.2"},
      {"a primary far below",
       [](CoilDesign& d) {
         d.primary->height = {-12, Unit::kInch};
       },
       "is below 0.08"},
      {"a big supply",
       [](CoilDesign& d) {
         d.supply->current = {400, Unit::kMilliampere};
       },
       "reaches the primary's outer turn"},
      {"a negative diameter",
       [](CoilDesign& d) {
         d.secondary->diameter = {-4.5, Unit::kInch};
       },
       "secondary diameter must be more than zero"},
      {"a diameter in kilovolts",
       [](CoilDesign& d) {
         d.secondary->diameter = {4.5, Unit::kKilovolt};
       },
       "secondary diameter has no unit of its kind"},
      {"a height not a number",
       [](CoilDesign& d) {
         d.secondary->height = {std::numeric_limits<double>::quiet_NaN(), Unit::kInch};
       },
       "secondary height"},
      {"a toroid sitting on the winding",
       [](CoilDesign& d) {
         d.top_load->diameter = {14, Unit::kInch};
         d.top_load->elevation = {1, Unit::kInch};
       },
       "the top load touches the secondary winding"},
      {"a toroid without a hole",
       [](CoilDesign& d) {
         d.top_load->tube = {11, Unit::kInch};
       },
       "toroid tube must be less than half the diameter"},
      {"wire too thick for the turns",
       [](CoilDesign& d) {
         d.secondary->wire = {18, Unit::kAwg};
       },
       "turns do not fit"},
      {"overlapping primary turns",
       [](CoilDesign& d) {
         d.primary->conductor = {0.6, Unit::kInch};
       },
       "turns overlap"},
      {"a low ceiling",
       [](CoilDesign& d) {
         d.room->ceiling = {40, Unit::kInch};
       },
       "the ceiling is lower than the coil's top"},
      {"a tap past the end", [](CoilDesign& d) { d.primary->tap = 20; },
       "primary tap lies outside the primary's turns"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CoilDesign design = TypicalDesign();
    c.change(design);
    const CoilResults results = ComputeCoil(design);
    EXPECT_TRUE(HasWarning(results, c.warning)) << ::testing::PrintToString(results.warnings);
  }
  // The typical coil's 540 W would strike its flat primary, and that is all.
  const CoilResults typical = ComputeCoil(TypicalDesign());
  ASSERT_EQ(typical.warnings.size(), 1u) << ::testing::PrintToString(typical.warnings);
  EXPECT_TRUE(HasWarning(typical, "the expected spark (39.5 in) reaches the primary's outer turn"));
}

TEST(ComputeCoil, SensitivitiesLargestFirst) {
  const CoilDesign design = TypicalDesign();
  const CoilResults results = ComputeCoil(design);
  ASSERT_GE(results.sensitivities.size(), 10u);
  for (size_t i = 1; i < results.sensitivities.size(); ++i) {
    EXPECT_GE(std::abs(results.sensitivities[i - 1].percent_per_percent),
              std::abs(results.sensitivities[i].percent_per_percent));
  }
  const auto find = [&](const std::string& input) {
    for (const FrequencySensitivity& s : results.sensitivities) {
      if (s.input == input) return s.percent_per_percent;
    }
    ADD_FAILURE() << input;
    return 0.0;
  };
  // The turns set L ∝ N² and nothing of the field: f ∝ 1/N, 1/1.01 − 1.
  EXPECT_NEAR(find("secondary.turns"), -0.990099, 1e-4);
  // The others against working the whole coil out again with the input 1 %
  // larger.
  const struct {
    const char* input;
    std::function<void(CoilDesign&)> change;
  } moves[] = {
      {"secondary.diameter", [](CoilDesign& d) { d.secondary->diameter.value *= 1.01; }},
      {"secondary.height", [](CoilDesign& d) { d.secondary->height.value *= 1.01; }},
      {"toroid.diameter", [](CoilDesign& d) { d.top_load->diameter.value *= 1.01; }},
  };
  for (const auto& move : moves) {
    SCOPED_TRACE(move.input);
    CoilDesign moved = design;
    move.change(moved);
    const double change =
        100 * (*ComputeCoil(moved).loaded_frequency / *results.loaded_frequency - 1);
    EXPECT_NEAR(find(move.input), change, 0.1 * std::abs(change));
  }
}

TEST(ComputeCoil, MetricDesignsAndSameResultsEachTime) {
  CoilDesign design = TypicalDesign();
  design.secondary->diameter = {11.43, Unit::kCentimetre};
  design.supply->current = {400, Unit::kMilliampere};
  const CoilResults results = ComputeCoil(design);
  EXPECT_EQ(results.lengths, LengthSystem::kMetric);
  EXPECT_TRUE(HasWarning(results, " cm)")) << ::testing::PrintToString(results.warnings);
  EXPECT_EQ(CoilReportLines(ComputeCoil(design)), CoilReportLines(results));
}

}  // namespace
}  // namespace arcwinder
