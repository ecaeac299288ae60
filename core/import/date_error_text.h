// The error file's name for each reason an event's dates or values are refused.
#pragma once

#include <cstdint>

#include "core/events/event.h"

namespace import {

// By the DATE_ERRORS code of the date check; "Unknown date error" for a code without a name.
const wchar_t* DateErrorText(int32_t code);

// The error file's line for a value the event refused, by the event's import code: a refused date or
// time by its name, any other refusal as the importer's own line.
const wchar_t* RefusalText(IMPORT_CODE code, const wchar_t* otherwise);

}  // namespace import
