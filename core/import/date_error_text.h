// The error file's name for each reason an event's dates are refused.
#pragma once

#include <cstdint>

namespace import {

// By the DATE_ERRORS code of the date check; "Unknown date error" for a code without a name.
const wchar_t* DateErrorText(int32_t code);

}  // namespace import
