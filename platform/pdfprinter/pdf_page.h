// The PDF printer's device mode and the page it gives: the driver's defaults, its merge rules, and the
// sheet and resolution of a device mode.
#pragma once

#include "platform/ui/printers.h"
#include "platform/win/devmode.h"

namespace pdfprinter {

// The driver's device mode: Letter, portrait, 600 dpi, colour.
DEVMODEW DefaultDevMode();
// The fields dm's dmFields names and the driver accepts over the driver's defaults, the block
// completed; paper length and width, when both are given, say the sheet whatever the paper size says.
DEVMODEW MergedDevMode(const DEVMODEW& dm);

// The sheet as printed, in tenths of a millimetre (landscape turned), and the resolution.
struct Page {
  int widthTenths = 0, heightTenths = 0;
  int dpiX = 0, dpiY = 0;
};
// Of a merged device mode.
Page PageOf(const DEVMODEW& dm);
// A PDF has no hard margins: the whole sheet is printable.
ui::PageMetrics MetricsOf(const Page& page);

}  // namespace pdfprinter
