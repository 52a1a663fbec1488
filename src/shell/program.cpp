#include "shell/program.h"

#include "calculators/calculator_screen.h"
#include "calculators/wavelength.h"
#include "console/console.h"

namespace arcwinder {

int RunProgram(Backend& backend) {
  Console console(backend);
  double speed_of_light = 0;
  do {
    speed_of_light = 300000000.0;
    WavelengthScreen(console, speed_of_light);
  } while (AskAnother(console));
  console.clearScreen();
  console.present();
  return 0;
}

}  // namespace arcwinder
