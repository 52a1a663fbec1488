#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/posix_file_port.h"
#include "shell/start_up.h"
#include "support/scripted_session.h"

namespace arcwinder::testing {

// One presentation of the screen, as the user saw it.
struct ShownScreen {
  double at_s;
  int mode;
  int rows;
  unsigned layout;   // moves on with every mode or row switch
  std::string text;  // ScriptedSession::screenText() at that moment
};

// Where a program test's data files are: in memory (the session's `files`),
// or, for what only a real file system does (folders, permissions), in a
// fresh folder of its own read through the POSIX file port.
enum class DataFiles { kInMemory, kInFolder };

// The whole program on the scripted back end, run from start-up with data
// files of its own.
class ProgramTest : public ::testing::Test {
 protected:
  explicit ProgramTest(DataFiles data_files = DataFiles::kInMemory);
  ~ProgramTest() override;

  void writeFile(const std::string& name, std::string_view content);
  void useSetting(std::string_view content) { writeFile("KSCRSET.CHR", content); }
  // Copies a data file the build put into the run directory; false when it is missing.
  bool copyRunFile(const std::string& name);
  // Copies the screen library of the build's run directory; false when the
  // build has not made it.
  bool copyScreenLibrary();

  // Runs the program until it ends or until the script is over (the program
  // waits for keys that never come). Every change of the screen is recorded
  // in `shown`.
  void run();

  // The virtual time at which the menu first shows, found by running the
  // program once without keys in a fresh session with the same files.
  double menuReadyTime();

  // Types keys from `after_s` seconds after the menu first shows.
  void typeAtMenu(std::string_view keys, double after_s = 1);
  // The time at which typeAtMenu types by default.
  double firstKeyTime();

  bool ended() const { return exit_status.has_value(); }
  // Whether the screen of a menu entry (named as in the dispatch table) was
  // started: its heading at its place.
  bool startedEntry(std::string_view entry_name) const;
  // Whether any recorded screen held the text.
  bool showed(std::string_view text) const;
  // The first recorded screen that holds the text, or nullptr.
  const ShownScreen* firstShowing(std::string_view text) const;

  std::filesystem::path folder;  // empty when the files are in memory
  std::unique_ptr<PosixFilePort> folder_files;
  ScriptedSession session;
  StartOptions start_options;  // as the command line would give them
  std::optional<int> exit_status;
  std::vector<ShownScreen> shown;     // changes of the text on the screen
  std::vector<double> present_times;  // every presentation, pictures included

 private:
  double menu_ready_s_ = -1;
};

// The text of `length` cells from (row, column) of a recorded screen.
std::string TextAt(const ShownScreen& screen, int row, int column, int length);

// The menu's prompt line in the graphics presentation, at row 23 column 14.
inline constexpr std::string_view kGraphicsPrompt = "Please enter the number of your selection ?";

// What the menu's clock shows at a virtual time, for the scripted back end's
// default start at 13:05:09.00.
std::string ClockAt(double at_s);

}  // namespace arcwinder::testing
