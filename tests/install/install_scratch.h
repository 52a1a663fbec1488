#pragma once

// What the installed program's tests share: a scratch folder that holds
// none of the program's files and none of the machine's settings, and the
// runs to the end without a terminal.

#include <stdlib.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>

#include "support/shell_text.h"
#include "support/temporary_folder.h"

namespace arcwinder::testing {

// A scratch folder with an empty working directory, an empty home and an
// empty configuration directory, so nothing of the machine's own is found.
class InstallScratch {
 public:
  InstallScratch() {
    for (const char* folder : {"work", "home", "config"}) {
      std::filesystem::create_directory(root() / folder);
    }
  }

  const std::filesystem::path& root() const { return folder_.path(); }
  std::filesystem::path work() const { return root() / "work"; }
  std::filesystem::path config() const { return root() / "config" / "arcwinder"; }
  std::filesystem::path savedDesigns() const {
    return root() / "home" / ".local/share/arcwinder/designs";
  }

  // The command line that runs `program` with this folder's home and
  // configuration, without a data directory or a data home from the
  // caller's environment.
  std::string command(const std::filesystem::path& program, const std::string& arguments) const {
    return "env -u ARCWINDER_DATA -u XDG_DATA_HOME HOME=" +
           ShellQuoted((root() / "home").string()) +
           " XDG_CONFIG_HOME=" + ShellQuoted((root() / "config").string()) + " " +
           ShellQuoted(program.string()) + " " + arguments;
  }

 private:
  TemporaryFolder folder_{"install"};
};

// How a command run to its end ended: its exit status and what it wrote.
struct Finished {
  int status;
  std::string out;
  std::string error;
};

// Runs a command to its end from the scratch work folder, without a
// terminal: standard output and error to files, standard input from `input`.
inline Finished RunToEnd(const InstallScratch& scratch, const std::string& command,
                         const std::string& input = "/dev/null") {
  const std::filesystem::path out = scratch.root() / "out.txt";
  const std::filesystem::path error = scratch.root() / "error.txt";
  const std::string whole = "cd " + ShellQuoted(scratch.work().string()) + " && " + command + " >" +
                            ShellQuoted(out.string()) + " 2>" + ShellQuoted(error.string()) + " <" +
                            ShellQuoted(input);
  const int status = system(whole.c_str());
  return Finished{WEXITSTATUS(status), ReadWholeFile(out), ReadWholeFile(error)};
}

}  // namespace arcwinder::testing
