// The size of a linked file as the linked files list shows it: bytes, then KB, MB or GB with the tenths
// rounded down.
#pragma once

#include <cstdint>

#include "platform/win/cstring.h"

CString FormatLinkedFileSize(uint64_t bytes);
