// BrowseForFolder: the program's folder picker.
#pragma once

#include "platform/win/types.h"

class CWnd;

// Asks for a folder: title tells the user what to choose, initialFolder (may be null) is shown first and
// caption (may be null or empty) replaces the dialog's own; both are kept to 259 characters. A typed
// folder that does not exist is refused with a message and the picker opens again on it. TRUE with the
// folder in path (MAX_PATH characters) when one was chosen; FALSE, path untouched, on Cancel or for a
// path too long for the buffer.
bool BrowseForFolder(const wchar_t* title, wchar_t* path, CWnd* owner, const wchar_t* initialFolder,
                     const wchar_t* caption);
