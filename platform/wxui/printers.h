// The printers service on the toolkit's printing: the printer the toolkit prints on by default, its
// paper and orientation as a device mode, and the page-setup and print dialogs on device handles.
#pragma once

#include <wx/cmndata.h>

#include "platform/ui/page_setup_dialog.h"
#include "platform/ui/printers.h"

namespace wxui {

// Device modes to and from the toolkit's print data: orientation, paper (through the paper table; a
// paper the toolkit does not know goes by its own size, in tenths of a millimetre), and copies.
void DevModeToPrintData(const DEVMODEW& dm, wxPrintData& data);
void PrintDataToDevMode(const wxPrintData& data, DEVMODEW& dm);
// New DEVMODE and DEVNAMES blocks of the print data's printer, replacing (and freeing) the old ones.
bool PrintDataToHandles(const wxPrintData& data, HGLOBAL& devMode, HGLOBAL& devNames);
// The print data of a device mode block (the toolkit's defaults for what the block does not hold).
wxPrintData PrintDataOf(HGLOBAL devMode);

// The toolkit knows one printer, its default: its device name is the toolkit's printer name (or
// "Default Printer"). Pages are measured at 600 dpi with a quarter-inch hard margin, which is what the
// toolkit's printing leaves alone on the printers it drives.
class WxPrinters : public ui::PrinterService {
 public:
  std::optional<DeviceNames> DefaultPrinter() override;
  std::vector<DeviceNames> LocalPrinters() override;
  std::optional<DeviceNames> FindPrinter(const std::wstring& device) override;
  size_t DevModeSize(const std::wstring& device) override;
  bool GetDevMode(const std::wstring& device, DEVMODEW& out) override;
  bool MergeDevMode(const std::wstring& device, DEVMODEW& dm) override;
  std::optional<ui::PageMetrics> Metrics(const std::wstring& device, const DEVMODEW* dm) override;
};

// The toolkit's page-setup dialog on the device handles and margins (thousandths of an inch, or
// hundredths of a millimetre with PSD_INHUNDREDTHSOFMILLIMETERS).
class WxPageSetupDialog : public ui::PageSetupDialogService {
 public:
  bool PageSetupDlg(PAGESETUPDLGW& psd) override;
};

}  // namespace wxui
