#pragma once

#include <string>

namespace arcwinder {

// The built program in its run directory, as the terminal tests start it.
inline const std::string kProgram = std::string(ARCWINDER_RUN_DIR) + "/arcwinder";
// The menu's prompt, shown once the menu waits for a selection.
inline const std::string kMenuPrompt = "Please enter the number of your selection";
// xterm-256color's string that enters the alternate screen.
inline const std::string kFullScreen = "\x1b[?1049h";

}  // namespace arcwinder
