// The PDF printer's device context: the application's printer defaults, the PDF device mode set up from
// them, and the one retry through the default printer.
#include "app/mainwnd/pdf_printer_dc.h"

#include <string>

#include "libs/pagequilt/tile_print_preview.h"
#include "platform/gdi/dc.h"
#include "platform/gdi/printer_dc.h"
#include "platform/mfc/win_app.h"
#include "platform/mfc/wnd.h"
#include "platform/pdfprinter/pdf_printer_names.h"
#include "platform/ui/printers.h"
#include "platform/win/dev_names.h"
#include "utility/printers.h"

namespace {

constexpr DWORD kPdfFields = 0x0C1F;  // orientation, paper size, length and width, scale, quality, colour
constexpr SHORT kColor = 2;           // DMCOLOR_COLOR
constexpr float kFallbackDpi = 300;
constexpr float kTenthsPerInch = 254;
constexpr DWORD kDefaultNameRoom = 1024;

// Reused by every call. Handles the print dialog made for it (when the application had none) are
// freed before the next call; the application's own handles are only borrowed.
PRINTDLGW g_printDialog;
bool g_printDialogOwnsHandles = false;
bool g_retryAllowed = true;
HGLOBAL g_pdfDevMode = nullptr;

void ReleaseBorrowedRecord() {
  if (g_printDialogOwnsHandles) {
    GlobalFree(g_printDialog.hDevMode);
    GlobalFree(g_printDialog.hDevNames);
  }
  g_printDialogOwnsHandles = false;
  ZeroPrintDlg(g_printDialog);
}

// The printable area of the application's printer plus half an inch each way, in its own pixels, and its
// resolution; 300 dpi and the paper itself when no measuring context can be made.
struct PrintableArea {
  float width = 0, height = 0;
  float dpiX = kFallbackDpi, dpiY = kFallbackDpi;
};

PrintableArea MeasureApplicationPrinter(const DeviceNames& names, const DEVMODEW& appMode, const DEVMODEW& pdfMode) {
  PrintableArea area;
  CDC measuring;
  if (!measuring.Attach(CreateDCW(names.driver.c_str(), names.device.c_str(), names.port.c_str(), &appMode))) {
    area.width = pdfMode.dmPaperWidth / kTenthsPerInch * kFallbackDpi;
    area.height = pdfMode.dmPaperLength / kTenthsPerInch * kFallbackDpi;
    return area;
  }
  const CRect margins = CTilePrintPreview::UnprintableArea(&measuring);
  const float physicalWidth = static_cast<float>(measuring.GetDeviceCaps(PHYSICALWIDTH));
  const float physicalHeight = static_cast<float>(measuring.GetDeviceCaps(PHYSICALHEIGHT));
  area.dpiX = static_cast<float>(measuring.GetDeviceCaps(LOGPIXELSX));
  area.dpiY = static_cast<float>(measuring.GetDeviceCaps(LOGPIXELSY));
  measuring.DeleteDC();
  area.width = physicalWidth - margins.left - margins.right + area.dpiX / 2;
  area.height = physicalHeight - margins.top - margins.bottom + area.dpiY / 2;
  return area;
}

// Pixels, truncated, back to tenths of a millimetre, truncated.
SHORT ToTenths(float pixels, float dpi) {
  return static_cast<SHORT>(static_cast<float>(static_cast<int>(pixels)) / dpi * kTenthsPerInch);
}

void SetUpPdfDevMode(DEVMODEW& pdf, const DEVMODEW& app, const DeviceNames& appNames) {
  pdf.dmFields = kPdfFields;
  pdf.dmOrientation = app.dmOrientation;
  pdf.dmPaperSize = app.dmPaperSize;
  pdf.dmPaperLength = app.dmPaperLength;
  pdf.dmPaperWidth = app.dmPaperWidth;
  pdf.dmPrintQuality = app.dmPrintQuality;
  pdf.dmScale = app.dmScale;
  pdf.dmColor = kColor;
  const PrintableArea area = MeasureApplicationPrinter(appNames, app, pdf);
  if (area.dpiX <= 0 || area.dpiY <= 0) return;
  pdf.dmPaperLength = ToTenths(area.height, area.dpiY);
  pdf.dmPaperWidth = ToTenths(area.width, area.dpiX);
  if (pdf.dmOrientation == DMORIENT_LANDSCAPE) std::swap(pdf.dmPaperLength, pdf.dmPaperWidth);
  pdf.dmPrintQuality = static_cast<SHORT>(area.dpiX);
}

// The device mode's name, or the full printer name when the device mode's is a cut form of it.
std::wstring DeviceNameFor(const DEVMODEW& pdf) {
  std::wstring name;
  for (size_t i = 0; i < CCHDEVICENAME && pdf.dmDeviceName[i]; ++i) name += static_cast<wchar_t>(pdf.dmDeviceName[i]);
  const std::wstring full = pdfprinter::kPrinterName;
  return full.starts_with(name) ? full : name;
}

void KeepPdfDevMode(const DEVMODEW& pdf) {
  GlobalFree(g_pdfDevMode);
  g_pdfDevMode = GlobalAlloc(GMEM_MOVEABLE, sizeof(DEVMODEW));
  if (GlobalLocked<DEVMODEW> copy(g_pdfDevMode); copy) *copy.get() = pdf;
}

}  // namespace

void GetApplicationPrintDefaults(PRINTDLGW& pd) {
  pd.hDevMode = pd.hDevNames = nullptr;
  pd.lStructSize = sizeof(PRINTDLGW);
  pd.Flags = PD_RETURNDEFAULT;
  CWnd* main = AfxGetMainWnd();
  pd.hwndOwner = main ? main->GetSafeHwnd() : nullptr;
  CTilePrintPreview::GetApplicationDefault(pd.hDevMode, pd.hDevNames);
  if (pd.hDevMode && pd.hDevNames) return;
  pd.hDevMode = pd.hDevNames = nullptr;
  ui::PrintDlg(pd);
}

HDC CreatePdfPrinterDC(void** info) {
  ReleaseBorrowedRecord();
  GetApplicationPrintDefaults(g_printDialog);
  HGLOBAL applicationMode = nullptr, applicationNames = nullptr;
  CTilePrintPreview::GetApplicationDefault(applicationMode, applicationNames);
  g_printDialogOwnsHandles = g_printDialog.hDevMode != applicationMode || g_printDialog.hDevNames != applicationNames;
  if (!g_printDialog.hDevMode || !g_printDialog.hDevNames || !info || !*info) return nullptr;
  GlobalLocked<DEVMODEW> app(g_printDialog.hDevMode);
  DeviceNames names;
  if (!app.Holds(sizeof(DEVMODEW)) || !ReadDevNames(g_printDialog.hDevNames, names)) return nullptr;
  if (!FindInstalledPrinter(pdfprinter::kPrinterName, L"novaPDF 8", *info)) return nullptr;
  DEVMODEW* pdf = static_cast<PRINTER_INFO_2W*>(*info)->pDevMode;
  if (!pdf) return nullptr;
  SetUpPdfDevMode(*pdf, *app.get(), names);
  HDC dc = CreateDCW(nullptr, DeviceNameFor(*pdf).c_str(), nullptr, pdf);
  if (dc) KeepPdfDevMode(*pdf);
  return dc;
}

HDC GetPdfPrinterDC(void** info) {
  HDC dc = CreatePdfPrinterDC(info);
  if (!dc && g_retryAllowed) {
    wchar_t previous[kDefaultNameRoom] = {};
    DWORD room = kDefaultNameRoom;
    const bool known = GetDefaultPrinterName(previous, &room);
    SetDefaultPrinterName(pdfprinter::kPrinterName);
    if (known) SetDefaultPrinterName(previous);
    dc = CreatePdfPrinterDC(info);
  }
  g_retryAllowed = false;
  return dc;
}

HGLOBAL GetPdfPrinterDevMode() { return g_pdfDevMode; }
