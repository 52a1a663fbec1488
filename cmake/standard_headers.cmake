# The standard library headers nearly every file of the program includes,
# compiled once as a precompiled header (by the main build and by the fuzzing
# project), since reading them is most of what compiling one file costs.
set(ARCWINDER_STANDARD_HEADERS <algorithm> <array> <cmath> <cstdint> <functional> <memory>
  <numbers> <optional> <span> <string> <string_view> <utility> <vector>)
