// Packs readable screen designs into a screen library:
//   screen_packer OUTPUT.QSL DESIGN.txt...
// The screens go into the directory in the order given. A design that breaks
// the format is refused with "<design file>:<line>: <what>" on standard error
// and no library is written.
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "library_image.h"
#include "screen_design.h"

int main(int argc, char** argv) {
  using arcwinder::packer::DesignError;
  using arcwinder::packer::ScreenDesign;
  if (argc < 3) {
    std::cerr << "usage: screen_packer OUTPUT.QSL DESIGN.txt...\n";
    return 2;
  }
  try {
    std::vector<ScreenDesign> screens;
    for (int i = 2; i < argc; ++i) {
      std::ifstream in(argv[i], std::ios::binary);
      if (!in) throw DesignError(std::string(argv[i]) + ": cannot be read");
      std::ostringstream text;
      text << in.rdbuf();
      screens.push_back(arcwinder::packer::ParseScreenDesign(text.str(), argv[i]));
    }
    const std::vector<uint8_t> library = arcwinder::packer::BuildLibrary(screens);
    std::ofstream out(argv[1], std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(library.data()),
              static_cast<std::streamsize>(library.size()));
    if (!out.flush()) throw DesignError(std::string(argv[1]) + ": cannot be written");
  } catch (const DesignError& error) {
    std::cerr << "screen_packer: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
