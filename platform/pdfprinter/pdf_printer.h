// The PDF printer stand-in, installed: one printer listed by the printers service beside the system's,
// whose device contexts print PDF files.
#pragma once

#include "platform/ui/printers.h"

namespace pdfprinter {

// Installs the printer while it lives (one at a time).
class InstalledPdfPrinter : public ui::PrinterService {
 public:
  InstalledPdfPrinter();
  ~InstalledPdfPrinter() override;
  InstalledPdfPrinter(const InstalledPdfPrinter&) = delete;
  InstalledPdfPrinter& operator=(const InstalledPdfPrinter&) = delete;

  std::optional<DeviceNames> DefaultPrinter() override;
  std::vector<DeviceNames> LocalPrinters() override;
  std::optional<DeviceNames> FindPrinter(const std::wstring& device) override;
  size_t DevModeSize(const std::wstring& device) override;
  bool GetDevMode(const std::wstring& device, DEVMODEW& out) override;
  bool MergeDevMode(const std::wstring& device, DEVMODEW& dm) override;
  std::optional<ui::PageMetrics> Metrics(const std::wstring& device, const DEVMODEW* dm) override;
};

}  // namespace pdfprinter
