#include "platform/posix_file_port.h"
#include "platform/terminal.h"
#include "shell/program.h"

int main() {
  // The data files of the current directory.
  arcwinder::PosixFilePort files;
  return arcwinder::RunInTerminal(
      [&files](arcwinder::Backend& backend) { return arcwinder::RunProgram(backend, files); });
}
