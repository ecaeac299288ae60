// Printers for tests: each of a chosen resolution, paper and hard margins, with a default printer the
// test can change or remove. Installs itself while it lives.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/printers.h"
#include "platform/win/print_flags.h"

namespace ui {

class ScriptedPrinters : public PrinterService {
 public:
  struct Printer {
    std::wstring device, driver = L"Scripted Driver", port = L"LPT1:";
    int dpiX = 300, dpiY = 300;
    SHORT paperSize = DMPAPER_LETTER;      // the driver's paper; a custom one (0 or 256) uses the two below
    SHORT paperLength = 0, paperWidth = 0;  // tenths of a millimetre, for a custom paper only
    SHORT orientation = DMORIENT_PORTRAIT;
    // Hard margins of the sheet in printer pixels, in portrait (landscape turns them with the sheet).
    int marginLeft = 0, marginTop = 0, marginRight = 0, marginBottom = 0;
    WORD driverVersion = 0x100;
    WORD driverExtra = 16;  // the driver's own bytes after the public part
  };

  ScriptedPrinters() { SetPrinterService(this); }
  ~ScriptedPrinters() override {
    SetPrinterService(nullptr);
    ClearProcessDefaultPrinter();
  }
  ScriptedPrinters(const ScriptedPrinters&) = delete;
  ScriptedPrinters& operator=(const ScriptedPrinters&) = delete;

  // The first printer added becomes the default.
  void Add(Printer printer);
  void Remove(const std::wstring& device);
  // An empty name leaves the machine without a default printer.
  void SetDefault(const std::wstring& device) { m_default = device; }

  std::optional<DeviceNames> DefaultPrinter() override;
  std::vector<DeviceNames> LocalPrinters() override;
  std::optional<DeviceNames> FindPrinter(const std::wstring& device) override;
  size_t DevModeSize(const std::wstring& device) override;
  bool GetDevMode(const std::wstring& device, DEVMODEW& out) override;
  bool MergeDevMode(const std::wstring& device, DEVMODEW& dm) override;
  std::optional<PageMetrics> Metrics(const std::wstring& device, const DEVMODEW* dm) override;

 private:
  const Printer* Find(const std::wstring& device) const;

  std::vector<Printer> m_printers;
  std::wstring m_default;
};

// The paper of a standard size in tenths of a millimetre (portrait); false for a size the drivers do
// not know.
bool StandardPaper(SHORT paperSize, SHORT& length, SHORT& width);

}  // namespace ui
