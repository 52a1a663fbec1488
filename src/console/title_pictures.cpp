#include "console/title_pictures.h"

namespace arcwinder {

void ColourTitlePicture(PenCanvas& canvas) { canvas.console().setScreenMode(8); }

void MonoTitlePicture(PenCanvas& canvas) { canvas.console().setScreenMode(2); }

}  // namespace arcwinder
