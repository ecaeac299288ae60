// Default printers and installed printers through the printers service's spooler calls.
#include "utility/printers.h"

#include <cwchar>
#include <string>
#include <vector>

#include "platform/ui/printers.h"

namespace {

// Whether the printer of that name opens and, with a buffer, its information fits and is read.
bool OpensAndReads(const wchar_t* name, void* info) {
  HPRINTER printer = nullptr;
  if (!OpenPrinter(name, &printer, nullptr)) return false;
  DWORD needed = 0;
  // With no room this call only fills needed, so its result is ignored.
  GetPrinterW(printer, 2, nullptr, 0, &needed);
  // Without a buffer, opening the printer is enough. With one, a need of 0 means that the size
  // could not be learned.
  const bool found = !info || (needed > 0 && needed <= kPrinterInfoCapacity &&
                               GetPrinterW(printer, 2, static_cast<BYTE*>(info), kPrinterInfoCapacity, &needed));
  ClosePrinter(printer);
  return found;
}

}  // namespace

BOOL GetDefaultPrinterName(wchar_t* buffer, DWORD* size) { return GetDefaultPrinterW(buffer, size); }

BOOL SetDefaultPrinterName(const wchar_t* name) {
  if (!name || !SetDefaultPrinterW(name)) return FALSE;
  // Sent only after the default has really changed.
  ui::BroadcastSettingChange();
  return TRUE;
}

bool FindInstalledPrinter(const wchar_t* name, const wchar_t* driver, void* info) {
  if (!name) return false;
  DWORD needed = 0, count = 0;
  // The first call asks for the size, the second fills the buffer.
  EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, nullptr, 0, &needed, &count);
  std::vector<BYTE> buffer(needed, 0);
  if (!EnumPrintersW(PRINTER_ENUM_LOCAL, nullptr, 2, buffer.data(), needed, &needed, &count)) return false;
  // The names are pointers in these records, so buffer has to live as long as they are read.
  const auto* printers = reinterpret_cast<const PRINTER_INFO_2W*>(buffer.data());
  const wchar_t* sought = driver ? driver : name;
  for (DWORD i = 0; i < count; ++i) {
    // wcsstr needs a text; an entry without a driver name ends the search.
    if (!printers[i].pDriverName) break;
    // The entry only has to match by driver name, with case counting; the printer opened is the
    // one called name.
    if (std::wcsstr(printers[i].pDriverName, sought) && OpensAndReads(name, info)) return true;
  }
  return false;
}

bool FindInstalledPrinterNamed(const wchar_t* name, void* info) {
  if (!name) return false;
  const std::wstring copy(name);
  return FindInstalledPrinter(copy.c_str(), nullptr, info);
}
