#pragma once

#include "design/coil_design.h"

namespace arcwinder::testing {

// The typical coil the design tests and the designer's benchmark work out:
// the 4.5-inch coil of the design file's example, 4.5 × 20 in, 900 turns of
// 24 AWG on a 30 in base, a 21 × 6.25 in toroid, a flat 15-turn primary,
// 15 kV 60 mA, 20 nF, a static gap, in a room.
inline CoilDesign TypicalDesign() {
  CoilDesign design;
  design.supply =
      SupplySection{{15, Unit::kKilovolt}, {60, Unit::kMilliampere}, {60, Unit::kHertz}};
  TankSection tank;
  tank.capacitance = {20, Unit::kNanofarad};
  design.tank = tank;
  design.gap = GapSection{};
  design.secondary = SecondarySection{
      {4.5, Unit::kInch}, {20, Unit::kInch}, 900, {24, Unit::kAwg}, {30, Unit::kInch}};
  design.top_load = TopLoadSection{
      TopLoadKind::kToroid, {21, Unit::kInch}, {6.25, Unit::kInch}, {3, Unit::kInch}};
  PrimarySection primary;
  primary.inner = {6, Unit::kInch};
  primary.turns = 15;
  primary.spacing = {0.5, Unit::kInch};
  primary.conductor = {0.25, Unit::kInch};
  primary.height = {0, Unit::kInch};
  design.primary = primary;
  design.room = RoomSection{Quantity{120, Unit::kInch}, Quantity{60, Unit::kInch}};
  return design;
}

}  // namespace arcwinder::testing
