#include "shell/display_setting.h"

#include "calculators/checked_arithmetic.h"
#include "console/console.h"
#include "console/data_file.h"

namespace arcwinder {

int16_t ReadDisplaySetting(FilePort& files) {
  DataFile file(files, kDisplaySettingFile);
  return RoundToInt16(parseNumber(file.readItem()));
}

}  // namespace arcwinder
