#pragma once

#include <optional>
#include <string_view>

#include "console/console.h"
#include "console/failure.h"

namespace arcwinder {

// The message for an error number; none for a number the program has no text
// for.
std::optional<std::string_view> ErrorMessage(int error_number);

// The message for a device's critical-error code; none for 0 and the codes
// without a text.
std::optional<std::string_view> DeviceErrorMessage(int device_error);

// The one error trap's screen: the failure's messages, the device concerned
// and the request to start again, shown in whatever mode the display is in,
// for 3 seconds or until a key is pressed. The program ends after it.
void ErrorScreen(Console& console, const Failure& failure);

}  // namespace arcwinder
