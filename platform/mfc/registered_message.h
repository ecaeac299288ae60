// Window messages registered by name within the process: the same name gives the same number for the
// life of the process, numbers start at 0xC000 and are never reused.
#pragma once

#include "platform/win/types.h"

UINT RegisterWindowMessage(const wchar_t* name);
