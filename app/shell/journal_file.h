// The file name of this instance's undo journal in the temporary data folder.
#pragma once

#include "platform/win/cstring.h"

// The first "undoredo_NNNN.tlj" of the temporary data folder that no running instance holds; journals
// of ended instances found after it are deleted up to the first missing number. A running instance
// holds its journal with an exclusive lock (the journal's own open takes one for the life of the run):
// a name whose lock cannot be taken is live and is neither opened, truncated nor deleted. The chosen
// file is held while the others are looked at and is gone again when this returns, for the journal's
// open to create. When no file could be made, the name last tried (the journal's open then fails on it).
CString GetJournalFilePath();
