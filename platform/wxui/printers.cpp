// The toolkit's printer as the printers service, the device-mode mapping and the page-setup dialog.
#include "platform/wxui/printers.h"

#include <algorithm>
#include <cstring>

#include <wx/app.h>
#include <wx/paper.h>
#include <wx/printdlg.h>

#include "platform/win/print_flags.h"
#include "platform/wxui/paper_ids.h"

namespace wxui {
namespace {

// Presents the toolkit's default printer as a Win32 printer, with device modes, device names and
// page metrics. wxPrintData is the common form: DevModeToPrintData reads a device mode into it,
// PrintDataToDevMode writes a full one from it, and the handle functions wrap these two for global
// memory blocks. The WxPrinters methods that take a device name first check it with FindPrinter.
// WxPageSetupDialog uses the same conversions around the toolkit's dialog and adds margins and
// paper size in the caller's unit.
constexpr int kDpi = 600;
// A quarter inch at 600 dpi is 150 device units.
constexpr int kHardMargin = kDpi / 4;
constexpr wchar_t kDriver[] = L"wxWidgets";

std::wstring PrinterName(const wxPrintData& data) {
  const std::wstring name = data.GetPrinterName().ToStdWstring();
  return name.empty() ? std::wstring(L"Default Printer") : name;
}

// Stops one short of the field's size, so a long name is cut and the last element stays zero as
// terminator.
void PutName(char16_t (&field)[CCHDEVICENAME], const std::wstring& name) {
  std::fill(std::begin(field), std::end(field), u'\0');
  for (size_t i = 0; i < name.size() && i + 1 < CCHDEVICENAME; ++i) field[i] = static_cast<char16_t>(name[i]);
}

// US Letter, in tenths of a millimetre.
const wxSize kLetterTenths(2159, 2794);

// The toolkit's print data names no paper until a print dialog fills it in (its size then reads -1 by
// -1): such a page is a Letter page, as the program's fallback printable area is.
wxSize PaperTenths(const wxPrintData& data) {
  // The database answers in tenths of a millimetre; the pointer is tested because the toolkit may
  // not have set it up.
  const wxSize known = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->GetSize(data.GetPaperId()) : wxSize();
  if (known.x > 0 && known.y > 0) return known;
  const wxSize custom = data.GetPaperSize() * 10;  // the custom size is in millimetres
  return custom.x > 0 && custom.y > 0 ? custom : kLetterTenths;
}

}  // namespace

void DevModeToPrintData(const DEVMODEW& dm, wxPrintData& data) {
  // Only members whose bit is set in dmFields are read; for the rest, data keeps what it had.
  if (dm.dmFields & DM_ORIENTATION) data.SetOrientation(dm.dmOrientation == DMORIENT_LANDSCAPE ? wxLANDSCAPE : wxPORTRAIT);
  // A paper number the table knows wins over explicit measurements. Otherwise both must be flagged
  // and positive, and if they are not, the paper in data stays.
  const wxPaperSize paper = dm.dmFields & DM_PAPERSIZE ? PaperIdOfDevMode(dm.dmPaperSize) : wxPAPER_NONE;
  if (paper != wxPAPER_NONE) {
    data.SetPaperId(paper);
  } else if ((dm.dmFields & (DM_PAPERLENGTH | DM_PAPERWIDTH)) == (DM_PAPERLENGTH | DM_PAPERWIDTH) && dm.dmPaperLength > 0 &&
             dm.dmPaperWidth > 0) {
    // Clears any earlier paper id, which PaperTenths would otherwise look up before the custom
    // size.
    data.SetPaperId(wxPAPER_NONE);
    // Tenths to whole millimetres: 2100 by 2970 becomes 210 by 297.
    data.SetPaperSize(wxSize(dm.dmPaperWidth / 10, dm.dmPaperLength / 10));
  }
  if (dm.dmFields & DM_COPIES && dm.dmCopies > 0) data.SetNoCopies(dm.dmCopies);
}

void PrintDataToDevMode(const wxPrintData& data, DEVMODEW& dm) {
  // Everything in dm is lost here, so a caller converting in place must read it first, as
  // MergeDevMode does.
  std::memset(&dm, 0, sizeof dm);
  PutName(dm.dmDeviceName, PrinterName(data));
  dm.dmSpecVersion = DM_SPECVERSION;
  dm.dmSize = sizeof(DEVMODEW);
  dm.dmFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_COPIES;
  dm.dmOrientation = data.GetOrientation() == wxLANDSCAPE ? DMORIENT_LANDSCAPE : DMORIENT_PORTRAIT;
  const SHORT paper = DevModePaperOf(data.GetPaperId());
  dm.dmPaperSize = paper != 0 ? paper : DMPAPER_USER;
  const wxSize tenths = PaperTenths(data);
  // Width and length are those of the upright sheet, even for landscape; dmOrientation alone
  // carries the turn.
  dm.dmPaperWidth = static_cast<SHORT>(tenths.x);
  dm.dmPaperLength = static_cast<SHORT>(tenths.y);
  dm.dmCopies = static_cast<SHORT>(data.GetNoCopies());
}

bool PrintDataToHandles(const wxPrintData& data, HGLOBAL& devMode, HGLOBAL& devNames) {
  // Both new blocks are made before an old one is freed, so on failure the caller's handles still
  // hold their old values.
  HGLOBAL mode = GlobalAlloc(GHND, sizeof(DEVMODEW));
  HGLOBAL names = MakeDevNames({kDriver, PrinterName(data), L""});
  GlobalLocked<DEVMODEW> dm(mode);
  if (!dm || !names) {
    GlobalFree(mode);
    GlobalFree(names);
    return false;
  }
  PrintDataToDevMode(data, *dm.get());
  if (devMode != mode) GlobalFree(devMode);
  if (devNames != names) GlobalFree(devNames);
  devMode = mode;
  devNames = names;
  return true;
}

wxPrintData PrintDataOf(HGLOBAL devMode) {
  wxPrintData data;
  // A block that fails the size check is not read, and the toolkit's defaults are returned.
  if (GlobalLocked<DEVMODEW> dm(devMode); dm.Holds(sizeof(DEVMODEW))) DevModeToPrintData(*dm.get(), data);
  return data;
}

std::optional<DeviceNames> WxPrinters::DefaultPrinter() { return DeviceNames{kDriver, PrinterName(wxPrintData()), L""}; }

// The dereference relies on DefaultPrinter returning a value on every call.
std::vector<DeviceNames> WxPrinters::LocalPrinters() { return {*DefaultPrinter()}; }

std::optional<DeviceNames> WxPrinters::FindPrinter(const std::wstring& device) {
  const std::optional<DeviceNames> only = DefaultPrinter();
  // The name must match exactly, including case.
  if (only && only->device == device) return only;
  return std::nullopt;
}

size_t WxPrinters::DevModeSize(const std::wstring& device) { return FindPrinter(device) ? sizeof(DEVMODEW) : 0; }

bool WxPrinters::GetDevMode(const std::wstring& device, DEVMODEW& out) {
  if (!FindPrinter(device)) return false;
  PrintDataToDevMode(wxPrintData(), out);
  return true;
}

// A round trip through wxPrintData: flagged orientation, paper and copies survive, unflagged ones
// take the toolkit's defaults, and the other members come back zeroed or rewritten.
bool WxPrinters::MergeDevMode(const std::wstring& device, DEVMODEW& dm) {
  if (!FindPrinter(device)) return false;
  wxPrintData data;
  DevModeToPrintData(dm, data);
  PrintDataToDevMode(data, dm);
  return true;
}

std::optional<ui::PageMetrics> WxPrinters::Metrics(const std::wstring& device, const DEVMODEW* dm) {
  if (!FindPrinter(device)) return std::nullopt;
  wxPrintData data;
  if (dm) DevModeToPrintData(*dm, data);
  wxSize tenths = PaperTenths(data);
  // PaperTenths gives the upright sheet, so landscape swaps the sides before measuring.
  if (data.GetOrientation() == wxLANDSCAPE) tenths = wxSize(tenths.y, tenths.x);
  ui::PageMetrics m;
  m.dpiX = m.dpiY = kDpi;
  // 254 tenths of a millimetre make an inch: Letter's 2159 by 2794 gives 5100 by 6600 units, and
  // 4800 by 6300 printable after 150 is taken off each side.
  m.physicalWidth = static_cast<int>(static_cast<long long>(tenths.x) * kDpi / 254);
  m.physicalHeight = static_cast<int>(static_cast<long long>(tenths.y) * kDpi / 254);
  m.offsetX = m.offsetY = kHardMargin;
  m.printableWidth = std::max(0, m.physicalWidth - 2 * kHardMargin);
  m.printableHeight = std::max(0, m.physicalHeight - 2 * kHardMargin);
  return m;
}

bool WxPageSetupDialog::PageSetupDlg(PAGESETUPDLGW& psd) {
  wxPageSetupDialogData data(PrintDataOf(psd.hDevMode));
  // The toolkit's margins are millimetres.
  const bool metric = (psd.Flags & PSD_INHUNDREDTHSOFMILLIMETERS) != 0;
  // Rounds thousandths of an inch to whole millimetres: 1000 gives 25.4 and so 25, which fromMm
  // turns into 984.
  const auto toMm = [metric](LONG v) { return metric ? v / 100 : static_cast<int>(v * 0.0254 + 0.5); };
  const auto fromMm = [metric](int mm) { return metric ? LONG(mm * 100) : static_cast<LONG>(mm / 0.0254 + 0.5); };
  if (psd.Flags & PSD_MARGINS) {
    data.SetMarginTopLeft(wxPoint(toMm(psd.rtMargin.left), toMm(psd.rtMargin.top)));
    data.SetMarginBottomRight(wxPoint(toMm(psd.rtMargin.right), toMm(psd.rtMargin.bottom)));
  }
  wxPageSetupDialog dialog(wxTheApp ? wxTheApp->GetTopWindow() : nullptr, &data);
  if (dialog.ShowModal() != wxID_OK) {
    // By the common-dialog convention, error 0 with a false result means the user cancelled.
    ui::SetCommDlgError(0);
    return false;
  }
  const wxPageSetupDialogData& chosen = dialog.GetPageSetupDialogData();
  if (!PrintDataToHandles(chosen.GetPrintData(), psd.hDevMode, psd.hDevNames)) return false;
  const wxPoint topLeft = chosen.GetMarginTopLeft(), bottomRight = chosen.GetMarginBottomRight();
  psd.rtMargin = {fromMm(topLeft.x), fromMm(topLeft.y), fromMm(bottomRight.x), fromMm(bottomRight.y)};
  const wxSize paper = chosen.GetPaperSize();  // millimetres
  psd.ptPaperSize = {fromMm(paper.x), fromMm(paper.y)};
  return true;
}

}  // namespace wxui
