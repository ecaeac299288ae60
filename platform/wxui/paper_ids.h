// The driver's paper numbers of a device mode against the toolkit's paper ids,
// which number the same papers in another order.
#pragma once

#include <wx/defs.h>

#include "platform/win/types.h"

namespace wxui {

// The toolkit's paper for a driver paper number; wxPAPER_NONE for a number the
// toolkit has no paper for (the caller then gives the page's own size).
wxPaperSize PaperIdOfDevMode(SHORT dmPaperSize);
// The driver paper number for a toolkit paper; 0 for a paper the device mode
// cannot name.
SHORT DevModePaperOf(wxPaperSize paper);

}  // namespace wxui
