#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/file_port.h"

namespace arcwinder::testing {

// A random-key soak: the whole program on the scripted back end with virtual
// time, fed keys from a fixed seed, run again whenever it ends, until the
// keys are spent, reading its data files from `files`.
struct SoakPlan {
  int16_t display_setting = 9;
  long keys = 20000;
  uint64_t seed = 1;
};

// What the soak saw.
struct SoakReport {
  long keys_typed = 0;
  int runs = 0;  // program starts
  int ended_by_end_program = 0;
  // Runs that ended at the error screen, by error number and the entry
  // whose screen was shown last ("the menu" when none).
  std::map<std::pair<int, std::string>, int> error_screens;
  // Menu entries (named as in the dispatch table) whose screens were shown.
  std::set<std::string> entries_reached;
  // Rules the program broke, the first few with the screen of the moment.
  std::vector<std::string> broken_rules;
  double virtual_seconds = 0;
};

SoakReport RunRandomKeySoak(const SoakPlan& plan, FilePort& files);

// The report as a few lines for people.
std::string Describe(const SoakReport& report);

}  // namespace arcwinder::testing
