// The texts the session log gives HTTP status codes.
#pragma once

#include "platform/win/types.h"

// "request completed" for 200, ... ; "Unknown" for a code without a text.
const char* HttpStatusText(DWORD status);
