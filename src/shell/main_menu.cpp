#include "shell/main_menu.h"

#include "shell/dispatch_table.h"
#include "shell/graphics_menu.h"
#include "shell/selection_editor.h"
#include "shell/text_menu.h"

namespace arcwinder {
namespace {

// The text menu from its start (kMenu) or from its screen (kShowMenuAgain),
// until a selection is taken.
Selection TextMenu(ShellState& state, AfterEntry entered_as) {
  Console& console = state.console;
  if (entered_as != AfterEntry::kShowMenuAgain) {
    console.clearScreen();
    console.setColours(7, 0);
  }
  for (;;) {
    ShowTextMenuScreen(state);
    if (const auto selection = RunSelectionEditor(state, MenuPresentation::kText)) {
      LeaveTextMenu(state);
      return *selection;
    }
  }
}

Selection GraphicsMenu(ShellState& state) {
  DrawGraphicsMenu(state);
  // The graphics menu's editor always takes a selection.
  return *RunSelectionEditor(state, MenuPresentation::kGraphics);
}

}  // namespace

void MainMenu(ShellState& state) {
  const MenuPresentation presentation =
      state.display_mode == kColourDisplay ? MenuPresentation::kText : MenuPresentation::kGraphics;
  AfterEntry next = AfterEntry::kMenuWithModeSwitch;
  for (;;) {
    if (next == AfterEntry::kMenuWithModeSwitch) state.console.setScreenMode(state.display_mode);
    const Selection selection =
        presentation == MenuPresentation::kText ? TextMenu(state, next) : GraphicsMenu(state);
    next = Dispatch(state, selection, presentation);
    if (next == AfterEntry::kEndProgram) return;
  }
}

}  // namespace arcwinder
