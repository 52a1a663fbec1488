#include "screens/show_library_screen.h"

namespace arcwinder {

ScreenDisplay::ScreenDisplay(Console& console) : console_(console) {}

void ShowLibraryScreen(ScreenDisplay&, std::string& library_name, std::string_view, int,
                       int16_t&, int16_t& result) {
  if (library_name.find('.') == std::string::npos) library_name += ".QSL";
  result = -1;
}

}  // namespace arcwinder
