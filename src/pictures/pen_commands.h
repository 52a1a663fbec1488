#pragma once

#include <string_view>
#include <vector>

namespace arcwinder {

// What one pen command does.
enum class PenVerb {
  kStep,       // U D L R E F G H: a relative move, turned by the turn angle
  kMoveTo,     // M x,y: a move to an absolute point, never turned
  kColour,     // C n: the pen colour for this and later strings
  kTurnAngle,  // TA n: the turn angle in degrees, replacing the previous one
};

// One decoded command of a pen string.
struct PenCommand {
  PenVerb verb = PenVerb::kStep;
  bool without_drawing = false;  // the B prefix: move, but draw nothing
  int dx = 0;                    // kStep: the move before turning, y downwards
  int dy = 0;
  int x = 0;  // kMoveTo
  int y = 0;
  int value = 0;  // kColour, kTurnAngle
};

// Decodes a pen string. Blanks anywhere are ignored and letters may be of
// either case; a step without a number moves 1. Anything else (an unknown
// letter, a missing number, a number beyond 32767, a turn angle outside
// -360 ... 360) is failure 5, and nothing of the string is drawn.
std::vector<PenCommand> ParsePenCommands(std::string_view text);

}  // namespace arcwinder
