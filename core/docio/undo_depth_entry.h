// The entry point through which a host limits how many transactions the undo journal keeps.
#pragma once

// The depth becomes the journal's maximum number of undoable transactions.
extern "C" void SetDLLMaxUndoDepth(int depth);
