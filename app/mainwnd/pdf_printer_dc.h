// The PDF printer's device context, set up like the application's printer: the same paper, orientation,
// scale and resolution, colour on, and a sheet as large as the application printer's printable area
// plus half an inch.
#pragma once

#include "platform/gdi/gdi_types.h"
#include "platform/ui/print_dialog.h"

// Fills pd with the application's printer handles, or, when it has none, with the default printer's
// without showing a dialog (the handles the dialog makes then belong to pd's owner).
void GetApplicationPrintDefaults(PRINTDLGW& pd);

// *info points to a zeroed block of kPrinterInfoCapacity bytes that receives the PDF printer's level-2
// information, whose device mode is set up in place and used for the context. Null when the
// application has no printer, the PDF printer is not installed or the context cannot be made.
HDC CreatePdfPrinterDC(void** info);
// CreatePdfPrinterDC; the first call of the process that fails tries once more with the PDF printer made
// the process's default printer for the time of the retry.
HDC GetPdfPrinterDC(void** info);

// A copy of the device mode of the last PDF context made, for a print dialog that prints on it; owned
// here, null before the first context.
HGLOBAL GetPdfPrinterDevMode();
