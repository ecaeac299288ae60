// Printer device contexts made from a printer's names and device mode, measured from the page the
// printers service gives for them; and the printer escapes that ask a device for its sheet.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/gdi/gdi_types.h"
#include "platform/gdi/target.h"
#include "platform/ui/printers.h"

namespace gdi {

// The device capabilities of a printer page: HORZRES by VERTRES is the printable area.
DeviceCaps PrinterCaps(const ui::PageMetrics& page);

// Makes the drawing target of a context on one printer from the device mode it is created with (null:
// the driver's current one); a null target makes CreateDCW fail.
using PrinterTargetMaker = std::function<std::shared_ptr<Target>(const DEVMODEW* dm)>;
// Contexts on that device draw on the maker's targets from now on (a printer that prints by itself, as
// a stand-in printer does); an empty maker gives the device back the measuring target.
void SetPrinterTargetMaker(const std::wstring& device, PrinterTargetMaker maker);

}  // namespace gdi

// A printer context on the device's page with dm's paper and orientation (the driver's current ones
// when dm is null). It measures and maps like the printer; what is drawn on it is kept nowhere, unless
// the device has a target maker. Null for a printer the service does not know. driver and port are not needed here.
HDC CreateDCW(const wchar_t* driver, const wchar_t* device, const wchar_t* port, const DEVMODEW* dm);

inline constexpr int GETPHYSPAGESIZE = 12, GETPRINTINGOFFSET = 13;
// GETPHYSPAGESIZE and GETPRINTINGOFFSET fill out (a POINT) from a printer context and answer 1; other
// escapes, other contexts or a null out answer 0.
int Escape(HDC dc, int escape, int inputBytes, LPCSTR input, LPVOID out);
