// Time for the coil designer to work a design out again, as the form does
// after each accepted field: ComputeCoil whole (median, fastest and slowest of
// REPEATS), and its parts for the typical coil: the field refined to 0.5 %,
// the winding's two resonances, the sensitivities from the coarsest field.
//
//   design_bench [REPEATS]

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <vector>

#include "coil/field_solver.h"
#include "design/coil_field.h"
#include "design/coil_geometry.h"
#include "design/coil_sensitivity.h"
#include "design/compute_coil.h"
#include "design/winding_resonance.h"
#include "support/typical_design.h"

namespace arcwinder {
namespace {

using Clock = std::chrono::steady_clock;

struct Figures {
  double median_ms = 0;
  double fastest_ms = 0;
  double slowest_ms = 0;
};

Figures Time(int repeats, const std::function<void()>& work) {
  std::vector<double> times;
  for (int i = 0; i < repeats; ++i) {
    const Clock::time_point start = Clock::now();
    work();
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  std::sort(times.begin(), times.end());
  return {times[times.size() / 2], times.front(), times.back()};
}

void Print(const char* what, const Figures& figures) {
  std::printf("%-44s %7.2f ms  [%.2f-%.2f]\n", what, figures.median_ms, figures.fastest_ms,
              figures.slowest_ms);
}

int Run(int repeats) {
  const CoilDesign typical = testing::TypicalDesign();
  CoilDesign sphere = typical;
  sphere.top_load = TopLoadSection{TopLoadKind::kSphere, {12, Unit::kInch}, {}, {8, Unit::kInch}};
  CoilDesign conical = typical;
  conical.primary->shape = PrimaryShape::kConical;
  conical.primary->angle = {30, Unit::kDegree};
  conical.room.reset();
  CoilDesign bare;
  bare.secondary = typical.secondary;
  CoilDesign large = typical;  // a 10-inch coil, 40 in tall, 30 × 8 toroid
  large.secondary = SecondarySection{
      {10, Unit::kInch}, {40, Unit::kInch}, 1100, {18, Unit::kAwg}, {36, Unit::kInch}};
  large.top_load =
      TopLoadSection{TopLoadKind::kToroid, {30, Unit::kInch}, {8, Unit::kInch}, {4, Unit::kInch}};
  large.primary->inner = {13, Unit::kInch};
  // Two that need a third refinement: a helical primary close around the
  // winding, and walls and a ceiling close to the coil.
  CoilDesign hugging = typical;
  hugging.primary->shape = PrimaryShape::kHelical;
  hugging.primary->inner = {5, Unit::kInch};
  hugging.primary->turns = 10;
  CoilDesign cramped = typical;
  cramped.room = RoomSection{Quantity{62, Unit::kInch}, Quantity{16, Unit::kInch}};

  const struct {
    const char* name;
    const CoilDesign* design;
  } designs[] = {{"ComputeCoil, typical coil", &typical},
                 {"ComputeCoil, 12 in sphere", &sphere},
                 {"ComputeCoil, conical primary, no room", &conical},
                 {"ComputeCoil, bare secondary", &bare},
                 {"ComputeCoil, 10 x 40 in coil, 30 in toroid", &large},
                 {"ComputeCoil, helical primary close around", &hugging},
                 {"ComputeCoil, walls 16 in, ceiling 62 in", &cramped}};
  for (const auto& entry : designs) {
    const CoilResults results = ComputeCoil(*entry.design);
    char label[96];
    std::snprintf(label, sizeof label, "%s (%d panels)", entry.name, results.field_panels);
    Print(label, Time(repeats, [&] { ComputeCoil(*entry.design); }));
  }

  std::vector<std::string> warnings;
  const CoilGeometry geometry = ResolveGeometry(typical, warnings);
  const FieldProblem problem = CoilFieldProblem(geometry);
  Print("  field refined to 0.5 %", Time(repeats, [&] { SolveRefinedField(problem); }));
  const RefinedField field = SolveRefinedField(problem);
  Print("  winding resonance, bare and loaded", Time(repeats, [&] {
          WindingResonance(field.accepted(), kWindingBody, *geometry.secondary, false);
          WindingResonance(field.accepted(), kWindingBody, *geometry.secondary, true);
        }));
  Print("  sensitivities (first order, coarsest field)",
        Time(repeats, [&] { LoadedFrequencySensitivities(geometry, *field.coarsest); }));
  return 0;
}

}  // namespace
}  // namespace arcwinder

int main(int argc, char** argv) {
  const int repeats = argc > 1 ? std::max(1, std::atoi(argv[1])) : 50;
  return arcwinder::Run(repeats);
}
