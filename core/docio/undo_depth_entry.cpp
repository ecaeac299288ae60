// Handing the host's undo depth to the journal.
#include "core/docio/undo_depth_entry.h"

#include <cstdint>

#include "core/foundations/kcx_object.h"

void SetDLLMaxUndoDepth(int depth) { cKCXobject::SetMaxUndoDepth(static_cast<uint32_t>(depth)); }
