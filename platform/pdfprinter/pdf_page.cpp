// The stand-in driver's device-mode rules.
#include "platform/pdfprinter/pdf_page.h"

#include <algorithm>
#include <cstring>
#include <iterator>

#include "platform/pdfprinter/pdf_printer_names.h"
#include "platform/ui/scripted_printers.h"
#include "platform/win/print_flags.h"

namespace pdfprinter {
namespace {

// Builds the driver's complete device mode, lays over it the fields a caller's device mode both
// names and fills acceptably, and turns the result into a sheet and pixel metrics. MergedDevMode
// starts from DefaultDevMode, so a refused field silently keeps its default. PageOf reads its
// fields without looking at dmFields, so it needs a merged or default device mode; MetricsOf works
// on the Page that comes out.
constexpr DWORD kDriverFields = DM_ORIENTATION | DM_PAPERSIZE | DM_PAPERLENGTH | DM_PAPERWIDTH | DM_SCALE | DM_COPIES |
                                DM_PRINTQUALITY | DM_COLOR | DM_YRESOLUTION;
constexpr SHORT kDefaultDpi = 600;
// Resolutions outside these make no sense for a PDF; a device mode asking for one keeps the default.
constexpr SHORT kLowestDpi = 72, kHighestDpi = 4800;
constexpr SHORT kColor = 2;  // DMCOLOR_COLOR

// The named qualities of a device mode, such as DMRES_HIGH (-4), are negative, so they fail here
// and leave the default resolution.
bool Accepted(SHORT dpi) { return dpi >= kLowestDpi && dpi <= kHighestDpi; }

}  // namespace

DEVMODEW DefaultDevMode() {
  DEVMODEW dm{};
  const std::wstring_view name(kPrinterName);
  // At most CCHDEVICENAME - 1 characters are copied, and the zeroed block supplies the terminator.
  // The 36-character printer name is cut to 31, so dmDeviceName does not equal kPrinterName.
  for (size_t i = 0; i < name.size() && i + 1 < CCHDEVICENAME; ++i) dm.dmDeviceName[i] = static_cast<char16_t>(name[i]);
  dm.dmSpecVersion = DM_SPECVERSION;
  dm.dmDriverVersion = 0x800;
  dm.dmSize = sizeof(DEVMODEW);
  dm.dmFields = kDriverFields;
  dm.dmOrientation = DMORIENT_PORTRAIT;
  dm.dmPaperSize = DMPAPER_LETTER;
  ui::StandardPaper(DMPAPER_LETTER, dm.dmPaperLength, dm.dmPaperWidth);
  dm.dmScale = 100;
  dm.dmCopies = 1;
  dm.dmPrintQuality = dm.dmYResolution = kDefaultDpi;
  dm.dmColor = kColor;
  return dm;
}

DEVMODEW MergedDevMode(const DEVMODEW& in) {
  DEVMODEW dm = DefaultDevMode();
  const DWORD asked = in.dmFields;
  if (asked & DM_ORIENTATION && (in.dmOrientation == DMORIENT_PORTRAIT || in.dmOrientation == DMORIENT_LANDSCAPE))
    dm.dmOrientation = in.dmOrientation;
  SHORT length = 0, width = 0;
  if ((asked & (DM_PAPERLENGTH | DM_PAPERWIDTH)) == (DM_PAPERLENGTH | DM_PAPERWIDTH) && in.dmPaperLength > 0 &&
      in.dmPaperWidth > 0) {
    // The caller's paper code survives only if its standard size equals the given one; Letter's
    // code with a sheet of 1000 by 1500 becomes DMPAPER_USER.
    dm.dmPaperSize = asked & DM_PAPERSIZE && ui::StandardPaper(in.dmPaperSize, length, width) &&
                             length == in.dmPaperLength && width == in.dmPaperWidth
                         ? in.dmPaperSize
                         : DMPAPER_USER;
    dm.dmPaperLength = in.dmPaperLength;
    dm.dmPaperWidth = in.dmPaperWidth;
  } else if (asked & DM_PAPERSIZE && ui::StandardPaper(in.dmPaperSize, length, width)) {
    dm.dmPaperSize = in.dmPaperSize;
    dm.dmPaperLength = length;
    dm.dmPaperWidth = width;
  }
  if (asked & DM_SCALE && in.dmScale > 0) dm.dmScale = in.dmScale;
  if (asked & DM_COPIES && in.dmCopies > 0) dm.dmCopies = in.dmCopies;
  // Print quality sets both axes, so it must come before the vertical resolution: 300 alone gives
  // 300 x 300, with a vertical 1200 it gives 300 x 1200.
  if (asked & DM_PRINTQUALITY && Accepted(in.dmPrintQuality)) dm.dmPrintQuality = dm.dmYResolution = in.dmPrintQuality;
  if (asked & DM_YRESOLUTION && Accepted(in.dmYResolution)) dm.dmYResolution = in.dmYResolution;
  if (asked & DM_COLOR && (in.dmColor == 1 || in.dmColor == kColor)) dm.dmColor = in.dmColor;
  return dm;
}

Page PageOf(const DEVMODEW& dm) {
  Page page{dm.dmPaperWidth, dm.dmPaperLength, dm.dmPrintQuality, dm.dmYResolution};
  if (dm.dmOrientation == DMORIENT_LANDSCAPE) std::swap(page.widthTenths, page.heightTenths);
  return page;
}

ui::PageMetrics MetricsOf(const Page& page) {
  ui::PageMetrics m;
  m.dpiX = page.dpiX;
  m.dpiY = page.dpiY;
  // Whole pixels, truncated, as drivers report them.
  m.physicalWidth = m.printableWidth = static_cast<int>(static_cast<long long>(page.widthTenths) * page.dpiX / 254);
  // An inch is 254 tenths of a millimetre: a height of 2970 at 600 dpi is 7015.7, so 7015 pixels.
  m.physicalHeight = m.printableHeight = static_cast<int>(static_cast<long long>(page.heightTenths) * page.dpiY / 254);
  return m;
}

}  // namespace pdfprinter
