// The printers service registry, the machine without printers, and the Win32-style calls.
#include "platform/ui/printers.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/ui/message_box.h"
#include "platform/win/last_error.h"
#include "platform/win/print_flags.h"

namespace ui {
namespace {

class NoPrinters : public PrinterService {
 public:
  std::optional<DeviceNames> DefaultPrinter() override { return std::nullopt; }
  std::vector<DeviceNames> LocalPrinters() override { return {}; }
  std::optional<DeviceNames> FindPrinter(const std::wstring&) override { return std::nullopt; }
  size_t DevModeSize(const std::wstring&) override { return 0; }
  bool GetDevMode(const std::wstring&, DEVMODEW&) override { return false; }
  bool MergeDevMode(const std::wstring&, DEVMODEW&) override { return false; }
  std::optional<PageMetrics> Metrics(const std::wstring&, const DEVMODEW*) override { return std::nullopt; }
};

PrinterService* g_printers = nullptr;
PrinterService* g_standIn = nullptr;
std::optional<std::wstring> g_processDefault;
std::function<void()> g_settingChangeBroadcaster;

PrinterService& SystemPrinters() {
  static NoPrinters none;
  return g_printers ? *g_printers : none;
}

// The system's printers and the stand-in's as one machine: a device name is the stand-in's when the
// stand-in knows it.
class WithStandIn : public PrinterService {
 public:
  std::optional<DeviceNames> DefaultPrinter() override {
    std::optional<DeviceNames> system = SystemPrinters().DefaultPrinter();
    return system ? system : g_standIn->DefaultPrinter();
  }
  std::vector<DeviceNames> LocalPrinters() override {
    std::vector<DeviceNames> all = SystemPrinters().LocalPrinters();
    for (DeviceNames& names : g_standIn->LocalPrinters()) all.push_back(std::move(names));
    return all;
  }
  std::optional<DeviceNames> FindPrinter(const std::wstring& device) override { return Owner(device).FindPrinter(device); }
  size_t DevModeSize(const std::wstring& device) override { return Owner(device).DevModeSize(device); }
  bool GetDevMode(const std::wstring& device, DEVMODEW& out) override { return Owner(device).GetDevMode(device, out); }
  bool MergeDevMode(const std::wstring& device, DEVMODEW& dm) override { return Owner(device).MergeDevMode(device, dm); }
  std::optional<PageMetrics> Metrics(const std::wstring& device, const DEVMODEW* dm) override {
    return Owner(device).Metrics(device, dm);
  }

 private:
  static PrinterService& Owner(const std::wstring& device) {
    return g_standIn->FindPrinter(device) ? *g_standIn : SystemPrinters();
  }
};

}  // namespace

void SetPrinterService(PrinterService* service) { g_printers = service; }

void SetStandInPrinters(PrinterService* standIn) { g_standIn = standIn; }

PrinterService& Printers() {
  static WithStandIn both;
  return g_standIn ? both : SystemPrinters();
}

std::optional<DeviceNames> DefaultPrinter() {
  // The chosen name is looked up again each time. If that printer is gone the service's default
  // answers, but the choice stays and applies again once the printer is back.
  if (g_processDefault)
    if (std::optional<DeviceNames> chosen = Printers().FindPrinter(*g_processDefault)) return chosen;
  return Printers().DefaultPrinter();
}

bool SetProcessDefaultPrinter(const std::wstring& device) {
  // An unknown name is refused and the earlier choice remains.
  if (!Printers().FindPrinter(device)) return false;
  g_processDefault = device;
  return true;
}

void ClearProcessDefaultPrinter() { g_processDefault.reset(); }

void SetSettingChangeBroadcaster(std::function<void()> broadcaster) { g_settingChangeBroadcaster = std::move(broadcaster); }

void BroadcastSettingChange() {
  if (g_settingChangeBroadcaster) g_settingChangeBroadcaster();
}

// On success the caller owns both handles and frees them with GlobalFree. On failure both are
// null, whatever they held on entry, so a caller with live handles must pass fresh variables, as
// ApplyPrinterChoice does.
bool MakePrinterHandles(const std::wstring& device, HGLOBAL& devMode, HGLOBAL& devNames) {
  devMode = devNames = nullptr;
  const std::optional<DeviceNames> names = Printers().FindPrinter(device);
  const size_t size = Printers().DevModeSize(device);
  // The size may exceed DEVMODEW, since drivers append private data, but a smaller one, such as
  // the 0 of a machine without printers, cannot hold the structure.
  if (!names || size < sizeof(DEVMODEW)) return false;
  HGLOBAL mode = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  bool filled = false;
  {
    // The inner scope ends the lock before the block is freed or handed to the caller.
    GlobalLocked<DEVMODEW> dm(mode);
    filled = dm && Printers().GetDevMode(device, *dm.get());
  }
  // Null both when the device mode could not be filled and when the names block could not be made,
  // so one branch frees the device mode for either failure.
  HGLOBAL block = filled ? MakeDevNames(*names) : nullptr;
  if (!block) {
    GlobalFree(mode);
    return false;
  }
  devMode = mode;
  devNames = block;
  return true;
}

}  // namespace ui

// What an HPRINTER points to: OpenPrinter allocates it and ClosePrinter deletes it, so each handle
// is closed once and not used afterwards.
struct PRINTER__ {
  std::wstring device;
};

BOOL OpenPrinter(const wchar_t* device, HPRINTER* printer, void*) {
  if (!printer) return FALSE;
  *printer = nullptr;
  if (!device || !ui::Printers().FindPrinter(device)) return FALSE;
  *printer = new PRINTER__{device};
  return TRUE;
}

BOOL ClosePrinter(HPRINTER printer) {
  if (!printer) return FALSE;
  delete printer;
  return TRUE;
}

LONG DocumentProperties(HWND, HPRINTER printer, const wchar_t* device, DEVMODEW* out, const DEVMODEW* in, DWORD mode) {
  if (!printer) return -1;
  // A device name passed in takes precedence over the one the handle was opened with.
  const std::wstring name = device ? std::wstring(device) : printer->device;
  const size_t size = ui::Printers().DevModeSize(name);
  if (size < sizeof(DEVMODEW)) return -1;
  // Mode 0 asks only for the size. Callers allocate that many bytes and call again, and the merge
  // below relies on it by writing the full size to out.
  if (mode == 0) return static_cast<LONG>(size);
  if (!(mode & DM_OUT_BUFFER) || !out) return -1;
  // Without an input block the answer is the printer's own device mode, unmerged.
  if (!(mode & DM_IN_BUFFER) || !in) return ui::Printers().GetDevMode(name, *out) ? IDOK : -1;
  // The input may be the output block, and may be shorter than the driver's: take a copy of what it
  // holds by its own sizes first.
  std::vector<unsigned char> asked(size, 0);
  // With a driver size of 400 and an input of 220 plus 100 extra bytes, 320 are copied and the
  // last 80 stay 0. The minimum also stops a longer input from overrunning the copy.
  std::memcpy(asked.data(), in, std::min<size_t>(size, size_t(in->dmSize) + in->dmDriverExtra));
  std::memcpy(out, asked.data(), size);
  return ui::Printers().MergeDevMode(name, *out) ? IDOK : -1;
}

namespace {

// Level-2 records laid out as the spooler lays them: the records first, then each one's device mode
// (GetPrinterW only) and names.
class PrinterInfoLayout {
 public:
  // Each printer is paired with the size of its device mode; 0 means the record gets none.
  explicit PrinterInfoLayout(std::vector<std::pair<DeviceNames, size_t>> printers) : m_printers(std::move(printers)) {}

  size_t Size() const {
    size_t size = m_printers.size() * sizeof(PRINTER_INFO_2W);
    for (const auto& [names, devModeSize] : m_printers)
      size += Aligned(devModeSize) + (names.device.size() + names.driver.size() + names.port.size() + 3) * sizeof(wchar_t);
    return size;
  }

  void Write(BYTE* buffer) const {
    // Clears the members not filled below, so pDevMode stays null for a printer without a device
    // mode.
    std::memset(buffer, 0, Size());
    auto* records = reinterpret_cast<PRINTER_INFO_2W*>(buffer);
    BYTE* at = buffer + m_printers.size() * sizeof(PRINTER_INFO_2W);
    for (size_t i = 0; i < m_printers.size(); ++i) {
      const auto& [names, devModeSize] = m_printers[i];
      if (devModeSize > 0) {
        records[i].pDevMode = reinterpret_cast<DEVMODEW*>(at);
        ui::Printers().GetDevMode(names.device, *records[i].pDevMode);
        at += Aligned(devModeSize);
      }
      // The pointers lead into this same buffer, so the records are valid only while it lives and
      // stays where it is.
      records[i].pPrinterName = Put(at, names.device);
      records[i].pDriverName = Put(at, names.driver);
      records[i].pPortName = Put(at, names.port);
    }
  }

 private:
  // Rounds up to a multiple of 8, so 220 becomes 224 and the names after a device mode start
  // aligned.
  static size_t Aligned(size_t n) { return (n + 7) & ~size_t{7}; }
  // Copies the text with its NUL and moves the caller's position past it, so the order of the
  // calls is the order in the buffer.
  static wchar_t* Put(BYTE*& at, const std::wstring& text) {
    auto* start = reinterpret_cast<wchar_t*>(at);
    std::memcpy(start, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
    at += (text.size() + 1) * sizeof(wchar_t);
    return start;
  }

  std::vector<std::pair<DeviceNames, size_t>> m_printers;
};

BOOL Deliver(const PrinterInfoLayout& layout, BYTE* buffer, DWORD size, DWORD* needed) {
  const size_t bytes = layout.Size();
  // Set before the size check, so a first call with a null buffer fails but still tells the caller
  // how much to allocate.
  if (needed) *needed = static_cast<DWORD>(bytes);
  if (!buffer || size < bytes) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  layout.Write(buffer);
  return TRUE;
}

}  // namespace

BOOL EnumPrintersW(DWORD flags, wchar_t*, DWORD level, BYTE* buffer, DWORD size, DWORD* needed, DWORD* returned) {
  if (returned) *returned = 0;
  // Only level 2 with the local flag is supported; other flags beside it are ignored.
  if (level != 2 || !(flags & PRINTER_ENUM_LOCAL)) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::vector<std::pair<DeviceNames, size_t>> printers;
  for (DeviceNames& names : ui::Printers().LocalPrinters()) printers.emplace_back(std::move(names), 0);
  // Counted now because the list is moved into the layout on the next line.
  const size_t count = printers.size();
  if (!Deliver(PrinterInfoLayout(std::move(printers)), buffer, size, needed)) return FALSE;
  if (returned) *returned = static_cast<DWORD>(count);
  return TRUE;
}

BOOL GetPrinterW(HPRINTER printer, DWORD level, BYTE* buffer, DWORD size, DWORD* needed) {
  if (!printer || level != 2) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  // The handle may have outlived its printer, so the name is looked up again.
  const std::optional<DeviceNames> names = ui::Printers().FindPrinter(printer->device);
  if (!names) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return FALSE;
  }
  const size_t devModeSize = ui::Printers().DevModeSize(printer->device);
  // A size too small for a DEVMODEW is passed as 0, which leaves pDevMode null instead of pointing
  // at a partial block.
  return Deliver(PrinterInfoLayout({{*names, devModeSize >= sizeof(DEVMODEW) ? devModeSize : 0}}), buffer, size, needed);
}

BOOL GetDefaultPrinterW(wchar_t* buffer, DWORD* size) {
  if (!size) return FALSE;
  const std::optional<DeviceNames> names = ui::DefaultPrinter();
  if (!names) {
    SetLastError(ERROR_FILE_NOT_FOUND);
    return FALSE;
  }
  // The size goes in as the room and comes out as the need, in characters with the NUL: a printer
  // named "PDF" needs 4. The room is saved before it is overwritten.
  const DWORD room = *size;
  *size = static_cast<DWORD>(names->device.size() + 1);
  if (!buffer || room < *size) {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  std::memcpy(buffer, names->device.c_str(), *size * sizeof(wchar_t));
  return TRUE;
}

// Changes the default for this process alone, through the name that DefaultPrinter tries first; it
// does not call BroadcastSettingChange.
BOOL SetDefaultPrinterW(const wchar_t* device) {
  if (!device || !ui::SetProcessDefaultPrinter(device)) {
    SetLastError(ERROR_INVALID_PRINTER_NAME);
    return FALSE;
  }
  return TRUE;
}
