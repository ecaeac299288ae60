// The printers service registry, the machine without printers, and the Win32-style calls.
#include "platform/ui/printers.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <vector>

#include "platform/ui/message_box.h"
#include "platform/win/print_flags.h"

namespace ui {
namespace {

class NoPrinters : public PrinterService {
 public:
  std::optional<DeviceNames> DefaultPrinter() override { return std::nullopt; }
  std::optional<DeviceNames> FindPrinter(const std::wstring&) override { return std::nullopt; }
  size_t DevModeSize(const std::wstring&) override { return 0; }
  bool GetDevMode(const std::wstring&, DEVMODEW&) override { return false; }
  bool MergeDevMode(const std::wstring&, DEVMODEW&) override { return false; }
  std::optional<PageMetrics> Metrics(const std::wstring&, const DEVMODEW*) override { return std::nullopt; }
};

PrinterService* g_printers = nullptr;

}  // namespace

void SetPrinterService(PrinterService* service) { g_printers = service; }

PrinterService& Printers() {
  static NoPrinters none;
  return g_printers ? *g_printers : none;
}

bool MakePrinterHandles(const std::wstring& device, HGLOBAL& devMode, HGLOBAL& devNames) {
  devMode = devNames = nullptr;
  const std::optional<DeviceNames> names = Printers().FindPrinter(device);
  const size_t size = Printers().DevModeSize(device);
  if (!names || size < sizeof(DEVMODEW)) return false;
  HGLOBAL mode = GlobalAlloc(GMEM_MOVEABLE | GMEM_ZEROINIT, size);
  bool filled = false;
  {
    GlobalLocked<DEVMODEW> dm(mode);
    filled = dm && Printers().GetDevMode(device, *dm.get());
  }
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
  const std::wstring name = device ? std::wstring(device) : printer->device;
  const size_t size = ui::Printers().DevModeSize(name);
  if (size < sizeof(DEVMODEW)) return -1;
  if (mode == 0) return static_cast<LONG>(size);
  if (!(mode & DM_OUT_BUFFER) || !out) return -1;
  if (!(mode & DM_IN_BUFFER) || !in) return ui::Printers().GetDevMode(name, *out) ? IDOK : -1;
  // The input may be the output block, and may be shorter than the driver's: take a copy of what it
  // holds by its own sizes first.
  std::vector<unsigned char> asked(size, 0);
  std::memcpy(asked.data(), in, std::min<size_t>(size, size_t(in->dmSize) + in->dmDriverExtra));
  std::memcpy(out, asked.data(), size);
  return ui::Printers().MergeDevMode(name, *out) ? IDOK : -1;
}
