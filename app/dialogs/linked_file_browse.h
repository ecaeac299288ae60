// The file dialog the linked-file editors browse with, starting in and remembering the attachments folder.
#pragma once

#include "platform/win/cstring.h"
#include "platform/win/handles.h"

// The attachments folder kept in the program's INI file; empty before the first choice.
CString GetAttachmentsFolder();
// Runs the file dialog from the folder; after a choice the chosen file's folder becomes the attachments
// folder. The chosen path, or empty on Cancel.
CString BrowseForLinkedFile(HWND owner, const CString& startFolder);
