// DEVNAMES: a printer's driver, device and port names in one movable block, each name found at its
// offset (in characters from the block's start) as a zero-terminated UTF-16 text.
#pragma once

#include <string>

#include "platform/win/global_memory.h"
#include "platform/win/types.h"

// The 8-byte header of the block: three offsets in 16-bit units and a flag.
struct DEVNAMES {
  WORD wDriverOffset;
  WORD wDeviceOffset;
  WORD wOutputOffset;
  WORD wDefault;
};
static_assert(sizeof(DEVNAMES) == 8);

inline constexpr WORD DN_DEFAULTPRN = 0x1;

// The three names of a block.
struct DeviceNames {
  std::wstring driver, device, port;
};

// The names of a block, each read only as far as the block reaches (a name that runs off the end is cut
// there); false when the handle cannot be locked or is too small for the header.
bool ReadDevNames(HGLOBAL block, DeviceNames& names);
inline constexpr WORD kDevNamesHeaderUnits = sizeof(DEVNAMES) / sizeof(char16_t);

// A block whose names follow one another from driverOffset (in characters, at least the header's 4), the
// default flag 0; null when it cannot be allocated or the names do not fit 16-bit offsets.
HGLOBAL MakeDevNames(const DeviceNames& names, WORD driverOffset = kDevNamesHeaderUnits);
