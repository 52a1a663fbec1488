#include "platform/terminal.h"
#include "shell/program.h"

int main() {
  return arcwinder::RunInTerminal(arcwinder::RunProgram);
}
