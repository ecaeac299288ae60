// Reading and making DEVNAMES blocks.
#include "platform/win/dev_names.h"

#include <cstring>

namespace {

// Converts between three printer names and a DEVNAMES block, whose header gives each name's offset
// in 16-bit units from the block's start. Reading stops at the block's end, so an offset beyond it
// gives an empty name. Making lays out driver, device and port in that order, each with a closing
// zero.
std::wstring NameAt(const char16_t* units, size_t unitCount, WORD offset) {
  std::wstring name;
  for (size_t i = offset; i < unitCount && units[i] != 0; ++i) name += static_cast<wchar_t>(units[i]);
  return name;
}

void PutName(char16_t* units, size_t offset, const std::wstring& name) {
  for (size_t i = 0; i < name.size(); ++i) units[offset + i] = static_cast<char16_t>(name[i]);
  units[offset + name.size()] = 0;
}

}  // namespace

bool ReadDevNames(HGLOBAL block, DeviceNames& names) {
  GlobalLocked<char16_t> units(block);
  if (!units.Holds(sizeof(DEVNAMES))) return false;
  DEVNAMES header;
  // The header is copied out because the block is locked as characters.
  std::memcpy(&header, units.get(), sizeof header);
  const size_t count = GlobalSize(block) / sizeof(char16_t);
  names.driver = NameAt(units.get(), count, header.wDriverOffset);
  names.device = NameAt(units.get(), count, header.wDeviceOffset);
  names.port = NameAt(units.get(), count, header.wOutputOffset);
  return true;
}

HGLOBAL MakeDevNames(const DeviceNames& names, WORD driverOffset) {
  // An offset inside the header is raised to just past it. From offset 10, driver "ab" and device
  // "cd" put the device at 13 and the port at 16.
  const size_t driver = driverOffset < kDevNamesHeaderUnits ? kDevNamesHeaderUnits : driverOffset;
  const size_t device = driver + names.driver.size() + 1, port = device + names.device.size() + 1;
  const size_t units = port + names.port.size() + 1;
  // Offsets are stored as WORDs, and a larger block would cut them short.
  if (units > 0xFFFF) return nullptr;
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, units * sizeof(char16_t));
  GlobalLocked<char16_t> data(block);
  if (!data) return nullptr;
  const DEVNAMES header{static_cast<WORD>(driver), static_cast<WORD>(device), static_cast<WORD>(port), 0};
  std::memcpy(data.get(), &header, sizeof header);
  PutName(data.get(), driver, names.driver);
  PutName(data.get(), device, names.device);
  PutName(data.get(), port, names.port);
  return block;
}
